#pragma once
// Text extents of one font in its own pixel units — page units for the fonts of a page,
// which are 96 per inch. A width is the sum of the characters' unhinted design advances,
// rounded once; the text is drawn with the same font settings (no hinting, no kerning, no
// shaping), so a line measured here is exactly as wide on a 96-dpi picture as on a
// 1200-dpi PDF. Heights are ascent + descent, rounded.

#include "platform/drawing/AdvanceMeasure.h"
#include "platform/drawing/Graphics.h"

#include <array>
#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QStringView>

namespace vellix {

// The Qt font that both measures and draws a TFont.
QFont DrawingFont(const TFont& font);

class TTextMetrics final : public TAdvanceMeasure {
public:
    // The shared metrics of a font (by face, height and style; colour does not matter).
    // Valid for the life of the process.
    static const TTextMetrics& For(const TFont& font);

    explicit TTextMetrics(const TFont& font);
    // Shared by reference only: the base class points into this object's own table.
    TTextMetrics(const TTextMetrics&) = delete;
    TTextMetrics& operator=(const TTextMetrics&) = delete;

    // The advance of one character, fractional.
    double Advance(char16_t c) const override;
    // The height of the text cell, whatever the text.
    int TextHeight() const { return cellHeight_; }
    // Distance from the top of the cell to the baseline, fractional.
    double Ascent() const { return ascent_; }

private:
    double Measure(char16_t c) const;

    QFontMetricsF metrics_;
    int cellHeight_ = 0;
    // Asked for with every text drawn; Qt works it out afresh each time.
    double ascent_ = 0;
    mutable std::array<double, kLatinSize> latinAdvances_;
    mutable QHash<char16_t, double> other_;
};

inline int MeasureTextWidth(const TFont& font, QStringView text) {
    return TTextMetrics::For(font).TextWidth(text);
}

inline int MeasureTextHeight(const TFont& font) {
    return TTextMetrics::For(font).TextHeight();
}

} // namespace vellix
