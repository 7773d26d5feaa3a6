#include "layout/LineBreak.h"

#include "FixedMeasure.h"

#include <gtest/gtest.h>
#include <QString>

using namespace vellix;

TEST(LineBreak, WidthsAreSummedAndRoundedOnce) {
    const test::FixedMeasure measure(2.5);
    EXPECT_EQ(measure.TextWidth(u"a"), 2);   // 2.5 -> 2
    // Rounding each character first would give 3 x 2 = 6.
    EXPECT_EQ(measure.TextWidth(u"abc"), 8); // 7.5 -> 8
    EXPECT_EQ(measure.TextWidth(u""), 0);
    // The test is "narrower than": a prefix of exactly the width does not fit.
    const test::FixedMeasure seven(7);
    EXPECT_EQ(seven.FittingPrefix(u"abcdef", 35), 4);
    EXPECT_EQ(seven.FittingPrefix(u"abcdef", 36), 5);
    EXPECT_EQ(seven.FittingPrefix(u"abc", 1000), 3);
    // Even the empty prefix, 0 wide, is not narrower than 0, so the answer is -1 and not 0.
    EXPECT_EQ(seven.FittingPrefix(u"abc", 0), -1);
    EXPECT_FALSE(seven.Fits(u"abcde", 35));
    EXPECT_TRUE(seven.Fits(u"abcd", 35));
}

TEST(LineBreak, ARunIsAsWideAsItsText) {
    // Summed one by one like any text (a product need not end in the same last bit): the
    // bracket indents measure runs of blanks so.
    for (const double advance : {0.1, 2.5, 7.3}) {
        const test::FixedMeasure measure(advance);
        for (int n = 0; n <= 200; ++n)
            EXPECT_EQ(measure.RunWidth(u' ', n), measure.TextWidth(QString(n, u' ')))
                << advance << " x " << n;
    }
}

TEST(LineBreak, FindBreak) {
    const test::FixedMeasure measure(10);
    // brk counts the characters that stay on the row. At width 140, 13 characters fit, but the
    // break falls at 12, behind "b".
    const struct {
        const char* line;
        int maxWidth;
        int brk;
        const char* why;
    } cases[] = {
        // 11 characters fit (110 < 120): the blank behind the comma ends the row.
        {"x = Foo(a, b) + Bar(c)", 120, 11, "after the blank that follows the comma"},
        {"x = Foo(a, b) + Bar(c)", 140, 12, "between b and the closing parenthesis"},
        {"result = Compute(value)", 170, 16, "between an identifier and its parenthesis"},
        {"a = b", 1000, 3,
         "the blank at 2 leaves a non-word character next, so the character pass takes L-2"},
        {"abcdefghijklmnopqrstuvwxyz", 100, 1, "one long word: no boundary"},
        {"ab ==================== cd", 100, 9, "a run of = signs is split by characters"},
        {"ab ========", 40, 3, "the character pass finds the same place"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindBreak(QString(c.line), c.maxWidth, measure), c.brk) << c.why;
}

TEST(LineBreak, LongLineCostsWhatFits) {
    // A counting measure proves the search stops at the first prefix that is too wide.
    struct Counting : TAdvanceMeasure {
        mutable long calls = 0;
        double Advance(char16_t) const override {
            ++calls;
            return 7;
        }
    } measure;
    const QString line = QString(100000, 'x') + " tail";
    // At 7 units each, 99 characters fit and the 100th reaches 700, so a search that stops there
    // stays far below the 100000 characters of the line.
    EXPECT_EQ(FindBreak(line, 700, measure), 1);
    EXPECT_LT(measure.calls, 200);
}
