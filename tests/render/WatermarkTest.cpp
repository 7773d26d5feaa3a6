#include "render/Watermark.h"

#include <gtest/gtest.h>

using namespace vellix;

TEST(Watermark, PlacementAlongTheDiagonal) {
    const struct {
        const char* name;
        int w, h, l, b, pageHeight, textWidth, textHeight, fontHeight;
        int angle, x, y;
    } cases[] = {
        // Two pages on a landscape sheet with half-inch margins.
        {"landscape sheet", 986, 744, 35, 36, 816, 170, 46, 41, 37, 230, 496},
        // D = 1000 exactly: M = 400, sin 37 x 400 = 240.7.
        {"3-4-5 area", 800, 600, 0, 0, 816, 200, 40, 41, 37, 368, 401},
        // A text longer than the diagonal takes 1000 as its margin.
        {"text longer than the diagonal", 300, 400, 50, 20, 1056, 600, 40, 41, 53, 1649, -337},
        // A square area: 45 degrees; M = 303.5 rounds to the even 304.
        {"square", 500, 500, 10, 10, 600, 100, 40, 41, 45, 284, 337},
        // Placed below the page: pulled back to the bottom margin.
        {"below the page", 100, 5, 0, 30, 100, 10, 10, 41, 3, 0, 70},
        {"no width stands upright", 0, 500, 10, 10, 600, 100, 40, 41, 90, 579, 352},
    };
    for (const auto& c : cases) {
        const TWatermarkPlacement place = PlaceWatermark(c.w, c.h, c.l, c.b, c.pageHeight,
                                                         c.textWidth, c.textHeight, c.fontHeight);
        EXPECT_EQ(place.Angle, c.angle) << c.name;
        EXPECT_EQ(place.X, c.x) << c.name;
        EXPECT_EQ(place.Y, c.y) << c.name;
    }
}

TEST(Watermark, FontIsThreeSeventhsOfAnInchOfGreyOnEveryDevice) {
    const TFont font = WatermarkFont();
    EXPECT_EQ(font.Height(), 41); // Round(3 x 96 / 7), a cell height
    EXPECT_EQ(font.Color, 0xC0C0C0u);
    EXPECT_FALSE(font.Style.Bold || font.Style.Italic || font.Style.Underline ||
                 font.Style.StrikeOut);
}
