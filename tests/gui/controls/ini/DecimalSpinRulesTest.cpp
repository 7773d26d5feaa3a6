// The decimal spin edit's arithmetic: range check, text, reading, key filter and height.

#include "gui/controls/ini/DecimalSpinRules.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

TEST(DecimalSpinRules, TheRangeCheckPullsValuesToTheBoundsAndDisablesTheArrowPointingOut) {
    struct Case {
        float value;
        float result;
        TSpinArrows arrows;
    };
    // The arrows are given as up, then down, and are judged by the pulled value. 2.0000002 and
    // 0.39999968 are what sixteen float steps of 0.1 reach from the opposite bound, so they must
    // count as lying on the bound.
    const Case cases[] = {
        {5.0f, 2.0f, {false, true}},       {2.0f, 2.0f, {false, true}},
        {2.0000002f, 2.0f, {false, true}}, {1.0f, 1.0f, {true, true}},
        {0.4f, 0.4f, {true, false}},       {0.39999968f, 0.4f, {true, false}},
        {-3.0f, 0.4f, {true, false}},
    };
    for (const Case& c : cases) {
        const TRangeCheck checked = CheckRange(c.value, 0.4f, 2.0f);
        EXPECT_EQ(checked.Value, c.result) << c.value;
        // Stops the test here if there are no arrow states, since the next line dereferences them.
        ASSERT_TRUE(checked.Arrows.has_value());
        EXPECT_EQ(*checked.Arrows, c.arrows) << c.value;
    }
}

TEST(DecimalSpinRules, EqualBoundsKeepAnyValueAndLeaveTheArrowsAlone) {
    for (const float value : {-7.5f, 0.0f, 1e6f}) {
        const TRangeCheck checked = CheckRange(value, 0.0f, 0.0f);
        EXPECT_EQ(checked.Value, value);
        // No arrow states is a third answer besides on and off: the caller leaves the buttons as
        // they are.
        EXPECT_FALSE(checked.Arrows.has_value());
    }
}

TEST(DecimalSpinRules, TheTextHasExactlyThePrecisionsDecimalsAPointASpaceAndTheUnits) {
    struct Case {
        float value;
        int precision;
        const char* units;
        const char* text;
    };
    // With no decimals the point goes too, giving "12 pt"; with no units the space stays, giving
    // "1.0 ".
    const Case cases[] = {
        {0.5f, 2, "In", "0.50 In"},  {2.0f, 2, "In", "2.00 In"}, {1.0f, 1, "", "1.0 "},
        {1.26f, 2, "In", "1.26 In"}, {12.0f, 0, "pt", "12 pt"},  {-0.25f, 3, "cm", "-0.250 cm"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatDecimal(c.value, c.precision, QString::fromUtf8(c.units)),
                  QString::fromUtf8(c.text));
}

TEST(DecimalSpinRules, ATextIsReadUpToTheFirstCharacterThatCannotContinueTheNumber) {
    struct Case {
        const char* text;
        std::optional<float> value;
    };
    // "1.2.3" ends at its second point and gives 1.2. "1e" falls back to 1 because its exponent
    // has no digits, while "1e1" is 10. Spaces may stand before the sign but not after it. "inf",
    // "nan" and the overflowing "1e999" count as unreadable, so no value that is not finite
    // reaches the control.
    const Case cases[] = {
        {"1.25 In", 1.25f},      {"1.5", 1.5f},         {"abc", std::nullopt},
        {"", std::nullopt},      {"In", std::nullopt},  {"1.2.3", 1.2f},
        {"2abc", 2.0f},          {"  0.3", 0.3f},       {"+1", 1.0f},
        {"-0.5", -0.5f},         {".5", 0.5f},          {"3.", 3.0f},
        {"1e1", 10.0f},          {"1e", 1.0f},          {"-", std::nullopt},
        {"+ 1", std::nullopt},   {"inf", std::nullopt}, {"nan", std::nullopt},
        {"1e999", std::nullopt}, {"1.5 cm In", 1.5f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadDecimal(QString::fromUtf8(c.text), QStringLiteral("In"), u'.'), c.value)
            << c.text;
}

TEST(DecimalSpinRules, TheSystemsDecimalSeparatorIsReadBesideThePoint) {
    EXPECT_EQ(ReadDecimal(QStringLiteral("1,5 In"), QStringLiteral("In"), u','), 1.5f);
    EXPECT_EQ(ReadDecimal(QStringLiteral("1.5 In"), QStringLiteral("In"), u','), 1.5f);
    // With a point as the separator the comma ends the number, so "1,5" is read as 1.
    EXPECT_EQ(ReadDecimal(QStringLiteral("1,5 In"), QStringLiteral("In"), u'.'), 1.0f);
}

TEST(DecimalSpinRules, TypedCharactersAreFilteredByWhetherTheEditorIsEnabled) {
    struct Case {
        char16_t c;
        bool enabled;
        bool disabled;
    };
    // The filter is narrower than the reader: 'e' cannot be typed, though "1e1" can be read.
    // Backspace, character 8, needs an enabled editor, while characters 1 and 27 pass in either
    // state. The last case is a digit to Unicode but not one of 0 to 9, and is refused.
    const Case cases[] = {
        {u'0', true, false},  {u'9', true, false},     {u'+', true, false},
        {u'-', true, false},  {u'.', true, false},     {u',', true, false},
        {u'a', false, false}, {u'e', false, false},    {u' ', false, false},
        {8, true, false},     {13, false, false},      {1, true, true},
        {27, true, true},     {u'\x7f', false, false}, {u'\u0663', false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAcceptedKeyChar(QChar(c.c), true, u','), c.enabled) << int(c.c);
        EXPECT_EQ(IsAcceptedKeyChar(QChar(c.c), false, u','), c.disabled) << int(c.c);
    }
}

TEST(DecimalSpinRules, TheLeastHeightAddsAQuarterOfTheSmallerFontAndTheBorders) {
    // The quarter is an integer division of the smaller of the first two arguments: 13 / 4 gives 3
    // here, 11 / 4 gives 2 below. The third argument counts four times, hence 4 and then 8.
    EXPECT_EQ(DecimalSpinMinHeight(16, 13, 1), 16 + 3 + 4 + 2);
    EXPECT_EQ(DecimalSpinMinHeight(11, 13, 1), 11 + 2 + 4 + 2);
    EXPECT_EQ(DecimalSpinMinHeight(13, 13, 2), 13 + 3 + 8 + 2);
}

TEST(DecimalSpinRules, TheArrowsSitInsideTheFrameAtTheRightEdgeOverTheFullHeight) {
    // 100 - 2 - 15 puts the left edge at 83, and the frame above and below leaves 24 - 4 = 20 for
    // the height.
    EXPECT_EQ(SpinButtonRect(QSize(100, 24), 2), QRect(83, 2, 15, 20));
    EXPECT_EQ(SpinButtonRect(QSize(60, 30), 0), QRect(45, 0, 15, 30));
}
