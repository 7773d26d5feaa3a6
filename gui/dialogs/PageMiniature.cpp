/*
 * Turns an orientation and four margins into recorded drawing commands, without touching a pixel.
 * MiniatureSheet gives the extent that RecordMiniature draws on, while MiniaturePlace gives the
 * pixel rectangle separately, for the caller to scale the recording into.
 */
#include "gui/dialogs/PageMiniature.h"

#include "platform/drawing/Graphics.h"
#include "platform/Rounding.h"
#include "render/VirtCanvas.h"

namespace vellix {

namespace {
// Hundredths of an inch of a Letter sheet.
constexpr int kSheetWidth = 850;
constexpr int kSheetHeight = 1100;
// The ruled lines' spacing, and their inset from the text area's sides and ends.
constexpr int kHalfInch = 50;
} // namespace

// Rounding is needed because a float seldom holds a decimal exactly: 0.7f lies just under 0.7, so
// a bare cast would give 69 instead of 70.
int InchesToHundredths(float inches) {
    return static_cast<int>(Round(static_cast<double>(inches) * 100.0));
}

QRect MiniaturePlace(bool portrait) {
    return portrait ? QRect(40, 24, 143, 185) : QRect(18, 40, 185, 143);
}

TSize MiniatureSheet(bool portrait) {
    return portrait ? TSize{kSheetWidth, kSheetHeight} : TSize{kSheetHeight, kSheetWidth};
}

void RecordMiniature(TVirtCanvas& canvas, bool portrait, const TMarginsHundredths& margins,
                     const TFont& font, const TPen& pen, const TBrush& brush) {
    const TSize sheet = MiniatureSheet(portrait);
    const int width = sheet.Width;
    const int height = sheet.Height;
    canvas.InitObject(width, height, &font, pen, &brush);
    canvas.SetPageRect(TRect{0, 0, width, height});
    canvas.Rectangle(0, 0, width, height);
    canvas.Rectangle(margins.Left, margins.Top, width - margins.Right, height - margins.Bottom);
    // With margins of 100 on a portrait sheet, y runs 150, 200 and so on to 900, since 950 fails
    // the strict test. Margins that leave no room record no line.
    for (int y = margins.Top + kHalfInch; y < height - margins.Bottom - kHalfInch; y += kHalfInch) {
        canvas.MoveTo(margins.Left + kHalfInch, y);
        canvas.LineTo(width - margins.Right - kHalfInch, y);
    }
}

} // namespace vellix
