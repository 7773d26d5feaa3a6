/*
 * Works out how a diagonal watermark looks and where it goes: its font, the angle of the area's
 * diagonal in whole degrees, and a position held to the page's limits.
 */
#include "render/Watermark.h"

#include "platform/Rounding.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>

namespace vellix {

TFont WatermarkFont() {
    TFont font;
    font.Name = QStringLiteral("arial");
    font.Color = kWatermarkColor;
    font.SetHeight(static_cast<int>(Round(3.0 * TFont::kScreenPixelsPerInch / 7.0)));
    return font;
}

int WatermarkAngle(int width, int height) {
    // The angle of the area's diagonal; an area of no width stands upright.
    double radians = 0;
    // Width 300 and height 400 give 53 degrees; no width gives 90 or -90 by the height's sign.
    if (width != 0)
        radians = std::atan(static_cast<double>(height) / width);
    else if (height != 0)
        radians = height > 0 ? std::numbers::pi / 2 : -std::numbers::pi / 2;
    return static_cast<int>(Round(radians * 180 / std::numbers::pi));
}

TWatermarkPlacement PlaceWatermark(int width, int height, int leftMargin, int bottomMargin,
                                   int pageHeight, int textWidth, int textHeight, int fontHeight) {
    // Squares need 64 bits: 50000 squared overflows an int.
    const std::int64_t w = width;
    const std::int64_t h = height;
    const int diagonal = static_cast<int>(Round(std::sqrt(static_cast<double>(w * w + h * h))));
    TWatermarkPlacement place;
    place.Angle = WatermarkAngle(width, height);
    // Half of what the text leaves of the diagonal: 1000 less 400 gives 300.
    const int margin =
        diagonal > textWidth ? static_cast<int>(Round((diagonal - textWidth) / 2.0)) : 1000;
    const double sine = std::sin(place.Angle * std::numbers::pi / 180);
    const int font = std::abs(fontHeight);
    int y = static_cast<int>(Round(height - sine * margin)) - textHeight + bottomMargin;
    // Uses y before the font shift below, so the order matters.
    const int x =
        static_cast<int>(Round(place.Angle / 45.0 * (pageHeight - y - 2 * bottomMargin) - font));
    y += 2 * font;
    // Past the page's bottom, y falls back to the bottom margin.
    place.Y = y > pageHeight ? pageHeight - bottomMargin : y;
    place.X = x < leftMargin ? leftMargin : x;
    return place;
}

} // namespace vellix
