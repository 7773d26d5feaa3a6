/*
 * Works out where the page setup's miniature stands and records its drawing. MiniaturePlace gives
 * the rectangle in pixels, while MiniatureSheet and RecordMiniature work in hundredths of an inch,
 * the unit of the margins. Both take their proportions from PaperInches, so the shapes agree for
 * either orientation.
 */
#include "gui/dialogs/PageMiniature.h"

#include "platform/drawing/Graphics.h"
#include "platform/Rounding.h"
#include "render/VirtCanvas.h"

#include <QPoint>
#include <QSize>

namespace vellix {

namespace {
// The ruled lines' spacing, and their inset from the text area's sides and ends.
constexpr int kHalfInch = 50;
// The miniature's long side, in pixels, and the centre of either place in the group box.
constexpr int kLongSide = 185;
constexpr QPoint kPortraitCentre(40 + 143 / 2, 24 + kLongSide / 2);
constexpr QPoint kLandscapeCentre(18 + kLongSide / 2, 40 + 143 / 2);
} // namespace

int InchesToHundredths(float inches) {
    // Rounding matters because a float such as 0.29 times 100 comes out just under 29, which the
    // cast alone would cut to 28.
    return static_cast<int>(Round(static_cast<double>(inches) * 100.0));
}

QRect MiniaturePlace(bool portrait, TPaper paper) {
    const QSizeF inches = PaperInches(paper, false);
    const int shortSide = static_cast<int>(Round(kLongSide * inches.width() / inches.height()));
    const QSize size = portrait ? QSize(shortSide, kLongSide) : QSize(kLongSide, shortSide);
    const QPoint centre = portrait ? kPortraitCentre : kLandscapeCentre;
    // For 8.5 by 11 inch paper the short side is 143, so the upright page starts at 111 - 71 = 40
    // and 116 - 92 = 24.
    return {centre.x() - (size.width() - 1) / 2, centre.y() - (size.height() - 1) / 2, size.width(),
            size.height()};
}

TSize MiniatureSheet(bool portrait, TPaper paper) {
    const QSizeF inches = PaperInches(paper, !portrait);
    return {static_cast<int>(Round(inches.width() * 100)),
            static_cast<int>(Round(inches.height() * 100))};
}

void RecordMiniature(TVirtCanvas& canvas, bool portrait, const TMarginsHundredths& margins,
                     const TFont& font, const TPen& pen, const TBrush& brush, TPaper paper) {
    const TSize sheet = MiniatureSheet(portrait, paper);
    const int width = sheet.Width;
    const int height = sheet.Height;
    canvas.InitObject(width, height, &font, pen, &brush);
    canvas.SetPageRect(TRect{0, 0, width, height});
    canvas.Rectangle(0, 0, width, height);
    canvas.Rectangle(margins.Left, margins.Top, width - margins.Right, height - margins.Bottom);
    // On a sheet 1100 high with margins of 100, lines run from 150 to 900; the strict test leaves
    // out 950. Margins that leave no room give no lines.
    for (int y = margins.Top + kHalfInch; y < height - margins.Bottom - kHalfInch; y += kHalfInch) {
        canvas.MoveTo(margins.Left + kHalfInch, y);
        canvas.LineTo(width - margins.Right - kHalfInch, y);
    }
}

} // namespace vellix
