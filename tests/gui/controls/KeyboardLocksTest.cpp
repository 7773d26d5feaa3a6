// The keyboard lock states: the X server's named indicators, and the keyboards' lamps that
// stand in where there is no X server.

#include "gui/controls/KeyboardLocks.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <vector>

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

// The X server numbers its indicators by the keyboard layout; only their names say which is
// which. Atoms here are made up: Num Lock 101, Caps Lock 102, Scroll Lock 103, others 200+.
TEST(KeyboardLocks, XIndicatorsAreFoundByTheirNames) {
    constexpr std::array<std::uint32_t, 3> kLocks = {101, 102, 103};
    struct Case {
        const char* what;
        std::uint32_t lit;
        std::uint32_t named;
        std::vector<std::uint32_t> names;
        int locks;
    };
    const Case cases[] = {
        {"the usual layout, Caps Lock on", 0b0001, 0b0111, {102, 101, 103}, kCapsLock},
        {"the usual layout, all on",
         0b0111,
         0b0111,
         {102, 101, 103},
         kNumLock | kCapsLock | kScrollLock},
        {"unnamed indicators are skipped", 0b1000'0010, 0b1000'0101, {200, 102, 101}, kNumLock},
        {"a lit indicator of another name is no lock", 0b0011, 0b0011, {200, 201}, 0},
        {"a name the server does not know matches nothing", 0b0001, 0b0001, {0}, 0},
        {"fewer names than named bits stops at the last", 0b0110, 0b0111, {102}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LockBitsOfIndicators(c.lit, c.named, c.names, kLocks), c.locks) << c.what;
    EXPECT_EQ(LockBitsOfIndicators(0b0001, 0b0001, std::vector<std::uint32_t>{0}, {0, 0, 0}), 0)
        << "a server without the three names lights no lock";
}

TEST(KeyboardLocks, WithoutAnXServerTheLampsAreRead) {
    // The tests run on the offscreen platform, which has no X server to ask.
    EXPECT_FALSE(ReadX11KeyboardLocks().has_value());
    EXPECT_EQ(CurrentKeyboardLocks(), ReadKeyboardLocks());
}
