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
    TWrapRemainder remainder(source);
    const test::FixedMeasure measure(10);
    int fit = 0;
    // Nine characters are narrower than 100; the window must show the tenth and `beyond` more.
    const QString window = remainder.Window(0, measure, 100, 5, fit).toString();
    EXPECT_GE(window.size(), 9 + 1 + 5);
    EXPECT_LT(window.size(), 1000) << "a row must not copy the rest of a long line";
    EXPECT_TRUE(source.startsWith(window));
    EXPECT_EQ(fit, 9);
    // `least` wins when it asks for more.
    EXPECT_GE(remainder.Window(3000, measure, 100, 5, fit).size(), 3000);
}

TEST(WrapRemainder, WindowIsWholeWhenTheRestIsShort) {
    const QString source = QStringLiteral("short line");
    TWrapRemainder remainder(source);
    int fit = 0;
    EXPECT_EQ(remainder.Window(0, test::FixedMeasure(10), 40, 2, fit), source);
    EXPECT_EQ(fit, 3) << "the fit of the whole rest comes with it";
    EXPECT_EQ(remainder.Window(0, test::FixedMeasure(10), 1000, 2, fit), source);
    EXPECT_EQ(fit, source.size());
    EXPECT_EQ(remainder.Whole(), source);
}

TEST(WrapRemainder, ZeroWidthRunsWidenTheWindowPastThem) {
    const QString source = QString(5000, QChar(1)) + QString(5000, u'y');
    TWrapRemainder remainder(source);
    const ControlsAreZero measure;
    int fit = 0;
    const QString window = remainder.Window(0, measure, 100, 2, fit).toString();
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

TEST(WrapRemainder, WindowsShowTheCarriedFrontBeforeTheRest) {
    // A window put together from the front and the source, then one of the front alone and
    // one of the source alone, each as the remainder holds it at that moment.
    const QString source = QString(300, u'a') + QString(300, u'b');
    TWrapRemainder remainder(source);
    const test::FixedMeasure measure(10);
    int fit = 0;
    remainder.Advance(250, QStringLiteral("  >"));
    QString window = remainder.Window(0, measure, 100, 2, fit).toString();
    EXPECT_EQ(window, QStringLiteral("  >") + source.mid(250, window.size() - 3));
    EXPECT_EQ(fit, 9);
    remainder.Advance(1, QString(400, u'-'));
    window = remainder.Window(0, measure, 100, 2, fit).toString();
    EXPECT_TRUE(QString(400, u'-').startsWith(window.left(400)));
    EXPECT_EQ(window.mid(400), QStringLiteral(" >") + source.mid(250, window.size() - 402));
    remainder.Advance(402, QString());
    EXPECT_EQ(remainder.Window(1000, measure, 100, 2, fit), source.mid(250));
}
