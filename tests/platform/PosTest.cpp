#include "platform/text/Pos.h"

#include <gtest/gtest.h>

using namespace vellix;

TEST(Pos, OneBasedZeroAbsent) {
    EXPECT_EQ(Pos(u"Sub ", u"Sub Main"), 1);
    EXPECT_EQ(Pos(u"Sub ", u"Public Sub Main"), 8);
    EXPECT_EQ(Pos(u"sub ", u"Sub Main"), 0);
    EXPECT_EQ(Pos(u"", u"anything"), 0);
    EXPECT_EQ(Pos(u"x", u""), 0);
}

TEST(Pos, WindowHoldsTheWholeNeedle) {
    // "Property " at 8 ends at 16, beyond a window of 14.
    EXPECT_EQ(PosInWindow(u"Property ", u"Public Property Get X ()", 14), 0);
    EXPECT_EQ(PosInWindow(u"Property ", u"Public Property Get X ()", 16), 8);
    EXPECT_EQ(PosInWindow(u"Sub ", u"Sub", 20), 0);
    EXPECT_EQ(PosInWindow(u"Sub ", u"Sub X", 0), 0);
}
