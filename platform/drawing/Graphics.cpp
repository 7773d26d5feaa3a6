#include "platform/drawing/Graphics.h"

#include "platform/Rounding.h"

#include <algorithm>
#include <cmath>
#include <QFontMetricsF>

namespace vellix {

namespace {
constexpr int kLargestPixelSize = 16384;
} // namespace

QColor ToQColor(TColor color) {
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

TColor FromQColor(const QColor& color) {
    return static_cast<TColor>(color.red()) | (static_cast<TColor>(color.green()) << 8) |
           (static_cast<TColor>(color.blue()) << 16);
}

TFont::TFont() {
    SetSize(10);
}

TFont::TFont(const QString& name, int points) : Name(name) {
    SetSize(points);
}

int TFont::Size() const {
    if (PixelsPerInch <= 0) return 0;
    return static_cast<int>(Round(-static_cast<double>(height_) * 72.0 / PixelsPerInch));
}

void TFont::SetSize(int points) {
    height_ = -static_cast<int>(Round(static_cast<double>(points) * PixelsPerInch / 72.0));
}

QFont TFont::ToQFont() const {
    QFont font(Name);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferOutline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setBold(Style.Bold);
    font.setItalic(Style.Italic);
    font.setUnderline(Style.Underline);
    font.setStrikeOut(Style.StrikeOut);
    int pixels = std::abs(height_);
    if (height_ > 0) {
        // A cell height: scale the character height so ascent + descent come to it.
        QFont probe = font;
        probe.setPixelSize(100);
        const QFontMetricsF metrics(probe);
        const double cell = metrics.ascent() + metrics.descent();
        if (cell > 0) pixels = static_cast<int>(Round(height_ * 100.0 / cell));
    }
    // Qt's metrics break down above 16384 pixels (the ascent turns negative) and a glyph
    // drawn that large asks for a picture of gigabytes. A 16-bit font size reaches 43690
    // pixels, far more than any page holds, so the largest fonts are all drawn at the limit.
    font.setPixelSize(std::clamp(pixels, 1, kLargestPixelSize));
    return font;
}

} // namespace vellix
