// The page setup miniature's arithmetic: where it goes, what it records, and how margins in
// inches become hundredths.

#include "gui/dialogs/PageMiniature.h"

#include "render/VirtCanvas.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace vellix;

namespace {

// Checks the small sheet picture by reading back what was drawn instead of looking at pixels.
// Record draws a miniature into a TVirtCanvas, walks its records and sorts them into rectangles
// and horizontal lines; LineRows and Every50 turn those into row lists that compare with one
// EXPECT_EQ. The other tests ask the placement, sheet size and rounding functions directly.
// Drawing coordinates are hundredths of an inch, whereas MiniaturePlace gives the rectangle the
// picture takes in the preview box.
struct Line {
    int x1, x2, y;
    friend bool operator==(const Line&, const Line&) = default;
};

// Each list keeps drawing order, which the tests rely on when they take front() or back(); the
// order between rectangles and lines is lost.
struct Recorded {
    std::vector<TRect> rectangles;
    std::vector<Line> lines;
};

// Margins are given as left, top, right, bottom. The checks inside are EXPECT and ADD_FAILURE
// because gtest's ASSERT macros cannot be used in a function that returns a value.
Recorded Record(bool portrait, const TMarginsHundredths& margins) {
    TVirtCanvas canvas;
    RecordMiniature(canvas, portrait, margins, TFont(), TPen(), TBrush());
    Recorded recorded;
    int fromX = 0;
    int fromY = 0;
    for (int i = 0; i < canvas.Count(); ++i) {
        const TRecordView record = canvas.View(i);
        switch (record.Kind) {
        case TRecordKind::Rectangle:
            recorded.rectangles.push_back({record.X1, record.Y1, record.X2, record.Y2});
            break;
        case TRecordKind::MoveTo:
            fromX = record.X1;
            fromY = record.Y1;
            break;
        // A LineTo holds just its end point, so the start comes from the MoveTo before it. The
        // start is not moved on afterwards: a second LineTo in a row would be recorded from the
        // old point.
        case TRecordKind::LineTo:
            EXPECT_EQ(record.Y1, fromY) << "the lines run across";
            recorded.lines.push_back({fromX, record.X1, record.Y1});
            break;
        default:
            ADD_FAILURE() << "unexpected record " << static_cast<int>(record.Kind);
        }
    }
    EXPECT_EQ(canvas.PageRect(), (TRect{0, 0, canvas.Width(), canvas.Height()}));
    return recorded;
}

std::vector<int> LineRows(const Recorded& recorded) {
    std::vector<int> rows;
    for (const Line& line : recorded.lines)
        rows.push_back(line.y);
    return rows;
}

// Both ends are included: Every50(250, 550) gives seven rows.
std::vector<int> Every50(int from, int to) {
    std::vector<int> rows;
    for (int y = from; y <= to; y += 50)
        rows.push_back(y);
    return rows;
}

} // namespace

TEST(PageMiniature, APortraitSheetWithHalfInchMarginsHasEighteenLines) {
    const Recorded recorded = Record(true, {50, 50, 50, 50});
    // The sheet comes first, then the text area inside the margins: 850 - 50 = 800 and 1100 - 50 =
    // 1050.
    EXPECT_EQ(recorded.rectangles, (std::vector<TRect>{{0, 0, 850, 1100}, {50, 50, 800, 1050}}));
    EXPECT_EQ(LineRows(recorded), Every50(100, 950));
    for (const Line& line : recorded.lines) {
        EXPECT_EQ(line.x1, 100);
        EXPECT_EQ(line.x2, 750);
    }
}

TEST(PageMiniature, ALandscapeSheetWithTwoInchTopAndBottomHasItsLinesBetween250And550) {
    const Recorded recorded = Record(false, {50, 200, 50, 200});
    EXPECT_EQ(recorded.rectangles.front(), (TRect{0, 0, 1100, 850}));
    // The text area runs from 200 to 650. Lines start 50 below its top, and one at 600 would be
    // just 50 above its bottom, so 550 is the last.
    EXPECT_EQ(LineRows(recorded), Every50(250, 550));
    EXPECT_EQ(recorded.lines.front(), (Line{100, 1000, 250}));
}

TEST(PageMiniature, TheLastLineStaysHalfAnInchAboveTheBottomMargin) {
    // 1100 - 100 - 50 = 950: a line there would touch the inset, so the last is at 900.
    EXPECT_EQ(LineRows(Record(true, {50, 50, 50, 100})).back(), 900);
}

TEST(PageMiniature, ThePictureSitsInThePreviewBoxByOrientation) {
    EXPECT_EQ(MiniaturePlace(true), QRect(40, 24, 143, 185));
    EXPECT_EQ(MiniaturePlace(false), QRect(18, 40, 185, 143));
    EXPECT_EQ(MiniatureSheet(true), (TSize{850, 1100}));
    EXPECT_EQ(MiniatureSheet(false), (TSize{1100, 850}));
}

TEST(PageMiniature, EveryPaperInHundredthsOfAnInchItsLongSideOf185AtTheSameCentre) {
    const struct {
        TPaper paper;
        TSize portrait;
        // The long side is fixed at 185 and the short one follows by proportion: for Legal 850 /
        // 1400 * 185 = 112.3, hence 112.
        int shortSide;
    } cases[] = {
        {TPaper::Letter, {850, 1100}, 143},
        {TPaper::A4, {827, 1169}, 131},
        {TPaper::Legal, {850, 1400}, 112},
        {TPaper::A3, {1169, 1654}, 131},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PaperName(c.paper).toStdString());
        EXPECT_EQ(MiniatureSheet(true, c.paper), c.portrait);
        EXPECT_EQ(MiniatureSheet(false, c.paper), (TSize{c.portrait.Height, c.portrait.Width}));
        const QRect upright = MiniaturePlace(true, c.paper);
        const QRect across = MiniaturePlace(false, c.paper);
        EXPECT_EQ(upright.size(), QSize(c.shortSide, 185));
        EXPECT_EQ(across.size(), QSize(185, c.shortSide));
        // One unit of slack, since an even side such as 112 and an odd one such as 143 cannot
        // share an exact centre in whole numbers.
        EXPECT_LE(std::abs(upright.center().x() - MiniaturePlace(true).center().x()), 1);
        EXPECT_LE(std::abs(across.center().y() - MiniaturePlace(false).center().y()), 1);
        // The text area is the sheet less its margins, whatever the paper.
        TVirtCanvas canvas;
        RecordMiniature(canvas, true, {50, 50, 50, 50}, TFont(), TPen(), TBrush(), c.paper);
        EXPECT_EQ(canvas.PageRect(), (TRect{0, 0, c.portrait.Width, c.portrait.Height}));
    }
}

TEST(PageMiniature, InchesBecomeHundredthsRoundedHalfToEven) {
    // 1.125, 0.375 and 1.375 are exact in binary, so they are true ties: 112.5 goes down to 112,
    // but 37.5 and 137.5 go up to 38 and 138.
    const std::pair<float, int> cases[] = {{1.125f, 112}, {1.26f, 126}, {0.5f, 50},
                                           {0.4f, 40},    {2.0f, 200},  {0.7000001f, 70},
                                           {0.375f, 38},  {1.375f, 138}};
    for (const auto& [inches, hundredths] : cases)
        EXPECT_EQ(InchesToHundredths(inches), hundredths) << inches;
}
