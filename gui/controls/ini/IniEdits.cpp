/*
 * Translates between a widget's font plus its palette text colour and a single TFont value.
 */
#include "gui/controls/ini/IniEdits.h"

#include "platform/Rounding.h"

#include <QPalette>

namespace vellix {

TINIEdit::TINIEdit(QWidget* parent) : QLineEdit(parent) {}

void TINIEdit::SetFontSectionName(const QString& section) {
    fontSectionName_ = CutText(section, kMaxNameLength);
}

TFont TINIEdit::EditFont() const {
    const QFont& qt = font();
    TFont result;
    result.Name = qt.family();
    int pixels = qt.pixelSize();
    // Qt reports a pixel size of -1 for a font set in points; 12 points then become 12 * 96 / 72 =
    // 16 pixels.
    if (pixels <= 0)
        pixels = static_cast<int>(Round(qt.pointSizeF() * TFont::kScreenPixelsPerInch / 72.0));
    result.SetHeight(-pixels);
    result.Style.Bold = qt.bold();
    result.Style.Italic = qt.italic();
    result.Style.Underline = qt.underline();
    result.Style.StrikeOut = qt.strikeOut();
    result.Color = FromQColor(palette().color(QPalette::Text));
    return result;
}

void TINIEdit::SetEditFont(const TFont& font) {
    setFont(font.ToQFont());
    // Starts from the current palette so that the edit's other colours stay as they are.
    QPalette colours = palette();
    colours.setColor(QPalette::Text, ToQColor(font.Color));
    setPalette(colours);
}

TINIMaskEdit::TINIMaskEdit(QWidget* parent) : QLineEdit(parent) {}

} // namespace vellix
