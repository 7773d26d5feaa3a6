/*
 * Checks the geometry behind arcs, lines and outlines, in coordinates where y grows downwards.
 * Angles are in degrees, counter-clockwise from three o'clock, and strokes one unit wide are
 * placed by their centre line.
 */
#include "platform/drawing/ShapeGeometry.h"

#include <gtest/gtest.h>

using namespace vellix;

TEST(ShapeGeometry, ArcAnglesFollowTheRadialOnCirclesAndEllipses) {
    const struct {
        const char* name;
        QRectF box;
        QPointF radial;
        double degrees;
    } cases[] = {
        {"three o'clock", QRectF(0, 0, 100, 100), QPointF(200, 50), 0},
        {"twelve o'clock", QRectF(0, 0, 100, 100), QPointF(50, -10), 90},
        {"nine o'clock", QRectF(0, 0, 100, 100), QPointF(0, 50), 180},
        {"six o'clock", QRectF(0, 0, 100, 100), QPointF(50, 100), -90},
        {"corner of a circle's box", QRectF(0, 0, 100, 100), QPointF(100, 0), 45},
        // On a flat ellipse the radial through the box corner meets it at the parametric
        // angle of 45 degrees.
        {"corner of a flat ellipse", QRectF(0, 0, 200, 100), QPointF(200, 0), 45},
        {"the centre itself", QRectF(0, 0, 100, 100), QPointF(50, 50), 0},
    };
    // For the flat ellipse the radial lies (100, -50) from the centre; divided by the half axes
    // 100 and 50 that is (1, -1), hence 45 degrees, where the undivided offset would give about
    // 26.6.
    for (const auto& c : cases)
        EXPECT_NEAR(ArcAngle(c.box, c.radial), c.degrees, 1e-9) << c.name;
}

TEST(ShapeGeometry, SweepsRunCounterClockwiseAndEqualEndsMakeAFullTurn) {
    EXPECT_DOUBLE_EQ(ArcSweep(0, 90), 90);
    // From 90 on to 0 the difference is -90, and a full turn added makes 270.
    EXPECT_DOUBLE_EQ(ArcSweep(90, 0), 270);
    EXPECT_DOUBLE_EQ(ArcSweep(-90, 180), 270);
    EXPECT_DOUBLE_EQ(ArcSweep(45, 45), 360);
}

TEST(ShapeGeometry, LineCentresStopHalfAUnitShortOfTheEnd) {
    EXPECT_EQ(LineCentre({10, 10}, {20, 10}), QLineF(10, 10.5, 20, 10.5));
    // Leftwards the line runs from 21 to 11, covering the units 20 down to 11; the end's own unit
    // at 10 stays undrawn, just as 20 does rightwards.
    EXPECT_EQ(LineCentre({20, 10}, {10, 10}), QLineF(21, 10.5, 11, 10.5));
    EXPECT_EQ(LineCentre({5, 0}, {5, 8}), QLineF(5.5, 0, 5.5, 8));
    EXPECT_TRUE(LineCentre({3, 3}, {3, 3}).isNull());
}

TEST(ShapeGeometry, OutlinesLieHalfAUnitInsideTheShape) {
    // The edges come as 30, 80 and 10, 20, and the box still has its top left corner at the
    // smaller values.
    EXPECT_EQ(ShapeBox(30, 80, 10, 20), QRectF(10, 20, 20, 60));
    EXPECT_EQ(OutlineBox(QRectF(10, 20, 20, 60)), QRectF(10.5, 20.5, 19, 59));
    // An empty box keeps size 0 instead of shrinking to -1.
    EXPECT_EQ(OutlineBox(QRectF(10, 20, 0, 0)), QRectF(10.5, 20.5, 0, 0));
}
