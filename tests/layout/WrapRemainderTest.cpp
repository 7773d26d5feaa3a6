// The remainder of a wrapped line: each row is decided on a window of it, which must hold
// everything the decision looks at, and advancing must give back the line's text exactly.

#include "layout/WrapRemainder.h"

#include "FixedMeasure.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

// Ten units a character, but nothing for control characters, as the real measure does.
struct ControlsAreZero : TAdvanceMeasure {
    double Advance(char16_t c) const override { return c < 32 ? 0 : 10; }
};

} // namespace

TEST(WrapRemainder, WindowHoldsTheFitAndWhatFollowsIt) {
    const QString source(100000, u'x');
    const TWrapRemainder remainder(source);
    const test::FixedMeasure measure(10);
    // Nine characters are narrower than 100; the window must show the tenth and `beyond` more.
    const QString window = remainder.Window(0, measure, 100, 5);
    EXPECT_GE(window.size(), 9 + 1 + 5);
    EXPECT_LT(window.size(), 1000) << "a row must not copy the rest of a long line";
    EXPECT_TRUE(source.startsWith(window));
    // `least` wins when it asks for more.
    EXPECT_GE(remainder.Window(3000, measure, 100, 5).size(), 3000);
}

TEST(WrapRemainder, WindowIsWholeWhenTheRestIsShort) {
    const QString source = QStringLiteral("short line");
    const TWrapRemainder remainder(source);
    EXPECT_EQ(remainder.Window(0, test::FixedMeasure(10), 40, 2), source);
    EXPECT_EQ(remainder.Whole(), source);
}

TEST(WrapRemainder, ZeroWidthRunsWidenTheWindowPastThem) {
    const QString source = QString(5000, QChar(1)) + QString(5000, u'y');
    const TWrapRemainder remainder(source);
    const ControlsAreZero measure;
    const QString window = remainder.Window(0, measure, 100, 2);
    // All 5000 control characters fit, then nine letters; the window shows what follows.
    EXPECT_GE(window.size(), 5000 + 9 + 1 + 2);
    EXPECT_TRUE(source.startsWith(window));
}

TEST(WrapRemainder, AdvancingCarriesTheFrontBeforeTheRest) {
    const QString source = QStringLiteral("abcdefghij");
    TWrapRemainder remainder(source);
    remainder.Advance(3, QStringLiteral(">>"));
    EXPECT_EQ(remainder.Whole(), ">>defghij");
    EXPECT_EQ(remainder.Size(), 9);
    // A break inside the front keeps the front's own remaining text.
    remainder.Advance(1, QStringLiteral(".."));
    EXPECT_EQ(remainder.Whole(), "..>defghij");
    remainder.Advance(5, QStringLiteral("-"));
    EXPECT_EQ(remainder.Whole(), "-fghij");
    remainder.Advance(100, QString());
    EXPECT_EQ(remainder.Whole(), "");
}
