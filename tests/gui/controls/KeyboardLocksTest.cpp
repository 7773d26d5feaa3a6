// The keyboard lock states, read off the keyboards' lamps.

#include "gui/controls/KeyboardLocks.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

// Lays a lamp out as Linux does under its LED class: a folder per lamp, with the brightness as
// text in a file inside it.
void Lamp(const test::ScratchDir& leds, const QString& name, const QByteArray& brightness) {
    leds.WriteFile(name + QStringLiteral("/brightness"), brightness);
}

} // namespace

TEST(KeyboardLocks, ALitLampTurnsItsLockOn) {
    test::ScratchDir leds;
    Lamp(leds, "input3::numlock", "0\n");
    Lamp(leds, "input3::capslock", "1\n");
    Lamp(leds, "input3::scrolllock", "0\n");
    EXPECT_EQ(ReadKeyboardLocks(leds.Path("")), kCapsLock);
}

TEST(KeyboardLocks, AnyKeyboardWithTheLampLitCounts) {
    test::ScratchDir leds;
    Lamp(leds, "input3::numlock", "0\n");
    // Any brightness above zero counts as lit, not just 1. The dark Num Lock lamp on input3 does
    // not cancel this one, and the value below is read without a closing newline.
    Lamp(leds, "input7::numlock", "255\n");
    Lamp(leds, "input7::scrolllock", "1");
    EXPECT_EQ(ReadKeyboardLocks(leds.Path("")), kNumLock | kScrollLock);
}

TEST(KeyboardLocks, OtherLampsAndUnreadableOnesAreOff) {
    test::ScratchDir leds;
    Lamp(leds, "phy0-led", "1\n");
    Lamp(leds, "input3::kana", "1\n");
    // Text that is not a number counts as dark.
    Lamp(leds, "input3::capslock", "bright\n");
    leds.WriteFile("input4::numlock/max_brightness", "1\n"); // no brightness file
    EXPECT_EQ(ReadKeyboardLocks(leds.Path("")), 0);
}

TEST(KeyboardLocks, NoLampsMeansEveryLockOff) {
    test::ScratchDir leds;
    // A folder that does not exist gives 0 instead of an error.
    EXPECT_EQ(ReadKeyboardLocks(leds.Path("none-here")), 0);
}
