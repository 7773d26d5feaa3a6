#pragma once
// The miniature of a sheet that the page setup dialog shows beside its notebook, as
// functions a test can call without a display: where the picture goes, and what is recorded
// for it. The recording is in hundredths of an inch on a sheet of the paper (Letter: 850 by
// 1100 portrait, 1100 by 850 landscape; A4 827 by 1169): the sheet's edge, the text area
// inside the margins and a ruled line every half inch, inset half an inch from the text
// area's sides. The picture is the whole recording scaled into it, and has the paper's
// proportions.

#include "platform/drawing/Geometry.h"
#include "platform/drawing/Paper.h"

#include <QRect>

namespace vellix {

class TFont;
class TVirtCanvas;
struct TBrush;
struct TPen;

// Margins in hundredths of an inch.
struct TMarginsHundredths {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    friend bool operator==(const TMarginsHundredths&, const TMarginsHundredths&) = default;
};

// Inches as hundredths, rounded to the nearest with halves to the even neighbour (1.125 is
// 112), as the settings file keeps margins.
int InchesToHundredths(float inches);

// The picture's place inside the "Preview" group box, in pixels: for Letter 143 by 185 at
// (40, 24) for a portrait sheet, 185 by 143 at (18, 40) for a landscape one. Another paper
// keeps the long side of 185 and the same centre, its short side in its own proportion.
QRect MiniaturePlace(bool portrait, TPaper paper = TPaper::Letter);

// The sheet's size in hundredths of an inch.
TSize MiniatureSheet(bool portrait, TPaper paper = TPaper::Letter);

// Starts the canvas afresh with the sheet's size and the style given, sets its page
// rectangle to the whole sheet and records the sheet.
void RecordMiniature(TVirtCanvas& canvas, bool portrait, const TMarginsHundredths& margins,
                     const TFont& font, const TPen& pen, const TBrush& brush,
                     TPaper paper = TPaper::Letter);

} // namespace vellix
