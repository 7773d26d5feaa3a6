#pragma once
// Where the watermark goes: a grey text along the diagonal of the area inside the page's
// margins, rising from bottom left to top right. Page units throughout.

#include "platform/drawing/Graphics.h"

namespace vellix {

constexpr TColor kWatermarkColor = 0xC0C0C0;

// The watermark font. Its cell is 3/7 inch high on every device: sizing it from the
// device's resolution made a printed watermark several times the size of the previewed
// one, so the page's resolution is used for the preview and the printer alike.
TFont WatermarkFont();

struct TWatermarkPlacement {
    int Angle = 0; // degrees counter-clockwise from the horizontal
    int X = 0;     // top-left corner of the text cell, before rotation
    int Y = 0;
};

// The angle, in whole degrees, of the diagonal of an area `width` by `height`.
int WatermarkAngle(int width, int height);

// The area is `width` by `height` inside the margins; `textWidth` and `textHeight` are the
// text's extents and `fontHeight` the height of the watermark font.
TWatermarkPlacement PlaceWatermark(int width, int height, int leftMargin, int bottomMargin,
                                   int pageHeight, int textWidth, int textHeight, int fontHeight);

} // namespace vellix
