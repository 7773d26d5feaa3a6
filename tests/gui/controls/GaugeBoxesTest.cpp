// The gauge's arithmetic: how far, how many boxes, where they lie and in which colour.

#include "gui/controls/GaugeBoxes.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

using namespace vellix;

// Progress is measured from min, not from zero: in -100..100 a progress of 0 lies 100 steps into a
// span of 200, which gives 50.
TEST(GaugePercentDone, IsTheTruncatedShareOfTheRange) {
    struct Case {
        std::int32_t min, max, progress;
        int expected;
    };
    // The whole 32-bit range has a span of 4294967295, which no longer fits a signed 32-bit
    // integer. The subtraction therefore needs a wider type as well as the product; the step at 0
    // is 2147483648 of that span, so 50.
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    const Case cases[] = {
        {0, 100, 0, 0},       {0, 100, 50, 50},
        {0, 100, 100, 100},   {0, 3, 1, 33},
        {0, 3, 2, 66},                                               // truncated, not rounded
        {-100, 100, 0, 50},   {10, 10, 10, 0},                       // an empty range shows nothing
        {0, 0, 0, 0},         {0, 2'000'000'000, 1'000'000'000, 50}, // the product passes 32 bits
        {0, kMax, kMax, 100}, {std::numeric_limits<std::int32_t>::min(), kMax, 0, 50},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GaugePercentDone(c.min, c.max, c.progress), c.expected)
            << c.min << ".." << c.max << " at " << c.progress;
}

TEST(GaugeBoxCount, FitsWholeBoxesInsideTheFrame) {
    struct Case {
        int width, boxWidth, expected;
    };
    // For a positive box width these counts agree with (width - 4) / boxWidth, truncated and not
    // below zero. 14 wide leaves 10, exactly one box of 10; 13 leaves 9 and so none; 465 leaves
    // 461, which holds 92 boxes of 5.
    const Case cases[] = {
        {100, 10, 9},  // a new gauge
        {465, 5, 92},  // the main window's
        {337, 15, 22}, // the print job's
        {337, 5, 66},  // the printed page's
        {14, 10, 1},    {13, 10, 0}, {3, 10, 0},
        {0, 10, 0},     {100, 0, 0}, {100, -5, 0}, // a box width that cannot divide gives no boxes
        {1204, 4, 300},                            // more boxes than eight bits count
    };
    for (const Case& c : cases)
        EXPECT_EQ(GaugeBoxCount(c.width, c.boxWidth), c.expected)
            << c.width << " wide, boxes of " << c.boxWidth;
}

TEST(GaugeFilledBoxes, TruncatesAndNeverPassesTheCount) {
    struct Case {
        int percent, count, expected;
    };
    // The share is percent * count / 100 in whole numbers: 12% of 9 is 108 / 100, so 1, and 99% of
    // 9 is 891 / 100, so 8. The last box appears only at 100.
    const Case cases[] = {
        {50, 9, 4}, // 4.5 boxes show as 4
        {100, 9, 9}, {99, 9, 8},  {0, 9, 0},       {1, 9, 0},
        {12, 9, 1},  {100, 0, 0}, {100, 300, 300}, {50, 300, 150},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GaugeFilledBoxes(c.percent, c.count), c.expected)
            << c.percent << "% of " << c.count;
}

TEST(GaugeBoxRect, IsOnePixelNarrowerThanThePitchWithTheGapOnTheLeft) {
    struct Case {
        int index, boxWidth, height;
        QRect expected;
    };
    // The left edge is index * pitch + 1 and the width is pitch - 1, so box 8 of pitch 10 starts
    // at 81 and ends before 90. The height is the gauge's less 5, held at zero: 24 gives 19, while
    // 5 and 2 both give 0.
    const Case cases[] = {
        {0, 10, 24, QRect(1, 1, 9, 19)},
        {1, 10, 24, QRect(11, 1, 9, 19)},
        {8, 10, 24, QRect(81, 1, 9, 19)},
        {0, 5, 9, QRect(1, 1, 4, 4)}, // the main window's strip
        {0, 15, 17, QRect(1, 1, 14, 12)},
        {2, 1, 24, QRect(3, 1, 0, 19)}, // a pitch of one leaves only gaps
        {0, 10, 5, QRect(1, 1, 9, 0)},  // too low for boxes
        {0, 10, 2, QRect(1, 1, 9, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GaugeBoxRect(c.index, c.boxWidth, c.height), c.expected)
            << "box " << c.index << " of pitch " << c.boxWidth << " in " << c.height;
}

TEST(GaugeBoxColor, FollowsTheThresholdsOfTheBoxCount) {
    // The fields run base colour, middle colour, middle threshold, end colour, end threshold. 1, 2
    // and 3 serve only as distinct colour values to recognise in the result.
    const TGaugeColors colors{1, 2, 50, 3, 85};
    std::vector<TColor> shown;
    // Boxes are counted from 1 here, unlike the index of GaugeBoxRect, which starts at 0. Box 9 of
    // 9 thus stands for the full 100%.
    for (int box = 1; box <= 9; ++box)
        shown.push_back(GaugeBoxColor(box, 9, colors, true));
    // 5/9 passes the middle threshold, 8/9 the end one.
    EXPECT_EQ(shown, (std::vector<TColor>{1, 1, 1, 1, 2, 2, 2, 3, 3}));
}

TEST(GaugeBoxColor, ABoxExactlyOnAThresholdTakesTheNextColour) {
    // The comparison is "at or above": 5 of 10 is exactly 50 and 17 of 20 exactly 85, while their
    // neighbours at 40 and 80 stay in the colour before.
    const TGaugeColors colors{1, 2, 50, 3, 85};
    EXPECT_EQ(GaugeBoxColor(4, 10, colors, true), 1u);
    EXPECT_EQ(GaugeBoxColor(5, 10, colors, true), 2u);
    EXPECT_EQ(GaugeBoxColor(16, 20, colors, true), 2u);
    EXPECT_EQ(GaugeBoxColor(17, 20, colors, true), 3u);
}

TEST(GaugeBoxColor, ThresholdsAtTheEndsGiveOneColour) {
    // Both thresholds are passed by every box, so this also shows that the end colour wins over
    // the middle one.
    const TGaugeColors allEnd{1, 2, 0, 3, 0};
    // A threshold of 100 is still reached by the last box, because 9 of 9 is exactly 100. Boxes 1
    // to 8 keep the base colour.
    const TGaugeColors allBase{1, 2, 100, 3, 100};
    for (int box = 1; box <= 9; ++box) {
        EXPECT_EQ(GaugeBoxColor(box, 9, allEnd, true), 3u) << box;
        EXPECT_EQ(GaugeBoxColor(box, 9, allBase, true), box == 9 ? 3u : 1u) << box;
    }
}

TEST(GaugeBoxColor, ADisabledGaugeIsGray) {
    const TGaugeColors colors{1, 2, 50, 3, 85};
    for (int box = 1; box <= 9; ++box)
        EXPECT_EQ(GaugeBoxColor(box, 9, colors, false), kGaugeGray) << box;
}

TEST(GaugeBoxes, ANewGaugeAtHalfFillsFourBoxes) {
    // The steps combine here: 100 wide at pitch 10 holds 9 boxes, and 50% of 9 truncates to 4. The
    // last filled box has index 3, so its left edge is 3 * 10 + 1 = 31.
    const auto boxes = GaugeBoxes(QSize(100, 24), 10, 50, TGaugeColors{}, true);
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes.front(), (TGaugeBox{QRect(1, 1, 9, 19), kGaugeNavy}));
    EXPECT_EQ(boxes.back(), (TGaugeBox{QRect(31, 1, 9, 19), kGaugeNavy}));
}

TEST(GaugeBoxes, ThePictureIsOnePixelLargerThanTheInsideOfTheFrame) {
    // The picture is the gauge's size less 1 each way and the inner rectangle less 2, starting at
    // (1, 1). Both stop at zero for a gauge too small to hold them.
    EXPECT_EQ(GaugePictureSize(QSize(100, 24)), QSize(99, 23));
    EXPECT_EQ(GaugeInnerRect(QSize(100, 24)), QRect(1, 1, 98, 22));
    EXPECT_EQ(GaugePictureSize(QSize(0, 0)), QSize(0, 0));
    EXPECT_EQ(GaugeInnerRect(QSize(1, 1)), QRect(1, 1, 0, 0));
}
