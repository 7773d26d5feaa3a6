/*
 * Checks that font sizes in points and heights in pixels convert both ways, that "arial" resolves
 * to Liberation Sans, and that colour numbers hold red in their lowest byte.
 */
#include "platform/drawing/Graphics.h"

#include <gtest/gtest.h>
#include <QFontInfo>

using namespace vellix;

TEST(Graphics, FontHeightFollowsPoints) {
    // Heights are minus points times 96/72, rounded: 10 gives 13.33, so -13.
    const struct {
        int points, height;
    } cases[] = {{10, -13}, {8, -11}, {12, -16}, {9, -12}, {24, -32}, {0, 0}};
    for (const auto& c : cases) {
        TFont font("arial", c.points);
        EXPECT_EQ(font.Height(), c.height) << c.points;
        EXPECT_EQ(font.Size(), c.points) << c.points;
    }
    TFont font;
    font.SetHeight(-14); // 10.5 points: halves go to the even neighbour
    EXPECT_EQ(font.Size(), 10);
}

TEST(Graphics, ArialIsLiberationSans) {
    const QFontInfo info(TFont("arial", 10).ToQFont());
    EXPECT_EQ(info.family(), "Liberation Sans");
    EXPECT_EQ(info.pixelSize(), 13);
}

TEST(Graphics, ColoursAreBlueGreenRed) {
    EXPECT_EQ(ToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(ToQColor(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(FromQColor(QColor(1, 2, 3)), 0x030201u);
}
