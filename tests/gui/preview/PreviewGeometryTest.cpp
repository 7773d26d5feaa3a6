// The preview's arithmetic: what the zoom entries draw at, how a page fits a cell, the
// cells of the grid and of every zoom mode, the frame's width and the status panels.

#include "gui/preview/PreviewGeometry.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

// Letter pages at 96 pixels per inch, and a page box of the size a maximised window has.
const QSize kLandscape(1056, 816);
const QSize kPortrait(816, 1056);

// The table keeps the order of the list, since a case is matched to an entry by its index alone.
// The later tests pass bare indexes into the same list (0 is "200%", 2 is "100%", 4 is "50%", 6 is
// "10%", 7 to 9 the three fit modes), so moving an entry means changing them too. The labels
// "200%" and "150%" are drawn at 130 and 115, and a fit mode carries percentage 0.
TEST(ZoomPercent, GivesEachEntryItsDrawingPercentageOrFitMode) {
    const struct {
        const char* entry;
        TZoomChoice zoom;
    } cases[] = {
        {"200%", {TZoomFit::None, 130}},
        {"150%", {TZoomFit::None, 115}},
        {"100%", {TZoomFit::None, 100}},
        {"75%", {TZoomFit::None, 75}},
        {"50%", {TZoomFit::None, 50}},
        {"25%", {TZoomFit::None, 25}},
        {"10%", {TZoomFit::None, 10}},
        {"Page Width", {TZoomFit::PageWidth, 0}},
        {"Whole Page", {TZoomFit::WholePage, 0}},
        {"Two Pages", {TZoomFit::TwoPages, 0}},
    };
    // Fatal on purpose: with more entries than cases, the loop below would read past the end of
    // the table.
    ASSERT_EQ(ZoomEntries().size(), static_cast<qsizetype>(std::size(cases)));
    for (int i = 0; i < ZoomEntries().size(); ++i) {
        EXPECT_EQ(ZoomEntries()[i], QString::fromLatin1(cases[i].entry));
        EXPECT_EQ(ZoomPercent(i), cases[i].zoom) << cases[i].entry;
    }
}

// Index -1 stands for text typed instead of an entry picked. Blanks and a percent sign are
// tolerated, and a whole number is then held between 10 and 200, so "-20" counts as a number and
// gives 10, while "12.5%" does not and gives 50. A typed "500%" stops at a true 200, unlike the
// "200%" entry, which draws at 130.
TEST(ZoomPercent, TakesATypedWholeNumberWithinTheListsRangeAndFiftyForAnythingElse) {
    const struct {
        const char* typed;
        int percent;
    } cases[] = {
        {"80", 80}, {"80%", 80}, {" 65 % ", 65}, {"500%", 200}, {"3", 10},
        {"", 50},   {"abc", 50}, {"12.5%", 50},  {"%", 50},     {"-20", 10},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZoomPercent(-1, QString::fromLatin1(c.typed)),
                  (TZoomChoice{TZoomFit::None, c.percent}))
            << c.typed;
}

// The first resolution goes with the width and the second with the height, whichever way the page
// lies: landscape at 120 by 101 is 11 x 120 = 1320 across and 8.5 x 101 = 858.5, cut to 858, down.
// Unequal resolutions would show the two being swapped.
TEST(PageSizeAt100, IsTheLetterPageAtTheScreensResolutionRoundedHalvesToEven) {
    EXPECT_EQ(PageSizeAt100(true, 96, 96), kLandscape);
    EXPECT_EQ(PageSizeAt100(false, 96, 96), kPortrait);
    // 8.5 x 101 = 858.5 goes to the even 858.
    EXPECT_EQ(PageSizeAt100(false, 101, 120), QSize(858, 1320));
    EXPECT_EQ(PageSizeAt100(true, 120, 101), QSize(1320, 858));
}

TEST(PageSizeAt100, FollowsThePaper) {
    const struct {
        TPaper paper;
        bool landscape;
        int dpi;
        QSize size;
    } cases[] = {
        {TPaper::A4, true, 96, {1123, 794}},     {TPaper::A4, false, 96, {794, 1123}},
        {TPaper::Legal, false, 96, {816, 1344}}, {TPaper::A3, true, 96, {1587, 1123}},
        {TPaper::A4, false, 120, {992, 1403}},   {TPaper::Letter, true, 96, kLandscape},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PageSizeAt100(c.landscape, c.dpi, c.dpi, c.paper), c.size)
            << PaperName(c.paper).toStdString() << " " << c.landscape << " " << c.dpi;
}

// EX and EY are the whole space left over, not the margin on one side; CellRect halves them later.
// For the 1000 x 408 cell the height ratio is 408 / 816 = 0.5, so the page is 528 wide and 1000 -
// 528 = 472 remains.
TEST(FitPage, CentresAcrossWhenTheHeightLimitsAndDownWhenTheWidthDoes) {
    const struct {
        int W, H;
        QSize page;
        TFitResult fit;
    } cases[] = {
        // A wide cell: the height limits; the excess is across, the percentage the height's.
        {1000, 408, kLandscape, {472, 0, 50.0}},
        // A tall cell: the width limits.
        {528, 800, kLandscape, {0, 392, 50.0}},
        // A cell of the page's own shape has no excess.
        {528, 408, kLandscape, {0, 0, 50.0}},
        {408, 1000, kPortrait, {0, 472, 50.0}},
    };
    for (const auto& c : cases) {
        const TFitResult fit = FitPage(c.W, c.H, c.page.width(), c.page.height());
        EXPECT_EQ(fit.EX, c.fit.EX) << c.W << "x" << c.H;
        EXPECT_EQ(fit.EY, c.fit.EY) << c.W << "x" << c.H;
        EXPECT_DOUBLE_EQ(fit.Percent, c.fit.Percent) << c.W << "x" << c.H;
    }
}

// Halves go to the even number, so 62.5 reads 62%, and a single digit is padded with a leading
// blank to two places. Three digits are kept whole.
TEST(ZoomText, FormatsThePercentageInTwoPlacesWithoutDecimals) {
    const struct {
        double percent;
        const char* text;
    } cases[] = {{50, "50%"}, {49.6, "50%"}, {130, "130%"}, {5, " 5%"}, {62.5, "62%"}};
    for (const auto& c : cases)
        EXPECT_EQ(ZoomText(c.percent), QString::fromLatin1(c.text)) << c.percent;
}

// The excess comes from the rounded page size: in the 1 x 1 case the page is 955 x 816 / 1056 =
// 738 high, leaving 745 - 738 = 7. The percentage is 955 / 1056 = 90.4, shown as 90%. The zoom
// argument is left at its default because both counts are above zero.
TEST(LayoutGrid, DividesTheBoxIntoEqualCellsAndFitsThePageIntoThem) {
    const struct {
        int rows, cols;
        QSize box;
        int W, H, EX, EY;
        const char* zoom;
    } cases[] = {
        // (1000 - 30 - 15) / 1 and (800 - 40 - 15) / 1: the width limits, just.
        {1, 1, {1000, 800}, 955, 745, 0, 7, "90%"},
        // (1000 - 30 - 30) / 2 and (800 - 40 - 30) / 2.
        {2, 2, {1000, 800}, 470, 365, 0, 2, "45%"},
        // 3 x 3 in a small box: (600 - 30 - 45) / 3 = 175, (500 - 40 - 45) / 3 = 138.33.
        {3, 3, {600, 500}, 175, 138, 0, 3, "17%"},
        {1, 3, {1200, 600}, 375, 545, 0, 255, "36%"},
    };
    for (const auto& c : cases) {
        const TPreviewGrid grid = LayoutGrid(c.rows, c.cols, {}, c.box, kLandscape);
        EXPECT_EQ(grid.Rows, c.rows);
        EXPECT_EQ(grid.Cols, c.cols);
        EXPECT_EQ(grid.W, c.W) << c.rows << "x" << c.cols;
        EXPECT_EQ(grid.H, c.H) << c.rows << "x" << c.cols;
        EXPECT_EQ(grid.EX, c.EX) << c.rows << "x" << c.cols;
        EXPECT_EQ(grid.EY, c.EY) << c.rows << "x" << c.cols;
        EXPECT_EQ(grid.ZoomText.value_or(QString()), QString::fromLatin1(c.zoom));
    }
}

// One zero is enough, and the other count is then ignored: 3 rows by 0 columns still gives a
// single cell, sized by the zoom choice.
TEST(LayoutGrid, TurnsToZoomModeWhenEitherBoxHoldsZero) {
    const TZoomChoice twoHundred = ZoomPercent(0);
    for (const auto& [rows, cols] : {std::pair{0, 0}, std::pair{0, 2}, std::pair{3, 0}}) {
        const TPreviewGrid grid = LayoutGrid(rows, cols, twoHundred, {1000, 800}, kLandscape);
        EXPECT_EQ(grid.Rows, 1);
        EXPECT_EQ(grid.Cols, 1);
        EXPECT_EQ(grid.W, 1373) << "130 percent of 1056";
    }
}

// Columns are the whole part of (box width - 15) / (15 + page width), and at least one. "100%" in
// 1800 gives 1785 / 1071 = 1.67, hence one; "10%" in 1000 gives 985 / 121 = 8.1, hence eight. The
// last case has width for three, but its 408 high page exceeds the 400 high box.
TEST(LayoutGrid, DrawsAPercentageAtItsSizeAndAddsColumnsWhileTheyFit) {
    const struct {
        int entry;
        QSize box;
        int W, H, cols;
        bool fitted;
    } cases[] = {
        // "200%" draws at 130: wider than half the box, one column, no fit.
        {0, {1000, 800}, 1373, 1061, 1, false},
        // "100%" on a box narrower than two pages.
        {2, {1800, 900}, 1056, 816, 1, false},
        // "50%" (528 x 408): (1800 - 15) / (15 + 528) = 3.28 columns.
        {4, {1800, 900}, 528, 408, 3, true},
        // "10%": many small columns; taller than the box makes it one.
        {6, {1000, 800}, 106, 82, 8, true},
        {4, {1800, 400}, 528, 408, 1, false},
    };
    for (const auto& c : cases) {
        const TPreviewGrid grid = LayoutGrid(0, 0, ZoomPercent(c.entry), c.box, kLandscape);
        EXPECT_EQ(grid.Rows, 1);
        EXPECT_EQ(grid.Cols, c.cols) << ZoomEntries()[c.entry].toStdString();
        EXPECT_EQ(grid.W, c.W) << ZoomEntries()[c.entry].toStdString();
        EXPECT_EQ(grid.H, c.H) << ZoomEntries()[c.entry].toStdString();
        // In these cases a zoom text comes back just where columns were added; with a single
        // column it stays empty.
        EXPECT_EQ(grid.ZoomText.has_value(), c.fitted) << ZoomEntries()[c.entry].toStdString();
    }
}

// Page Width takes off only the 30 at the sides, 1000 - 30 = 970, and lets the height follow, so
// no excess remains. Whole Page gives the same cell as a 1 x 1 grid. Two Pages is a 1 x 2 grid:
// (700 - 30 - 30) / 2 = 320 across, 1100 - 40 - 15 = 1045 down, and a page 247 high leaves 798.
TEST(LayoutGrid, FitsTheWholePageOrTwoPagesOrThePageWidthIntoTheBox) {
    const QSize box(1000, 800);
    const TPreviewGrid width = LayoutGrid(0, 0, ZoomPercent(7), box, kLandscape);
    EXPECT_EQ(width.W, 970);
    EXPECT_EQ(width.H, 750) << "970 x 816 / 1056 = 749.5, halves to even";
    EXPECT_EQ(width.EX, 0);
    EXPECT_EQ(width.EY, 0);
    EXPECT_EQ(width.ZoomText.value_or(QString()), QStringLiteral("92%"));

    const TPreviewGrid whole = LayoutGrid(0, 0, ZoomPercent(8), box, kLandscape);
    EXPECT_EQ(whole.Cols, 1);
    EXPECT_EQ(whole.W, 955);
    EXPECT_EQ(whole.H, 745);
    EXPECT_EQ(whole.ZoomText.value_or(QString()), QStringLiteral("90%"));

    const TPreviewGrid two = LayoutGrid(0, 0, ZoomPercent(9), QSize(700, 1100), kLandscape);
    EXPECT_EQ(two.Rows, 1);
    EXPECT_EQ(two.Cols, 2);
    EXPECT_EQ(two.W, 320);
    EXPECT_EQ(two.H, 1045);
    EXPECT_EQ(two.EX, 0);
    EXPECT_EQ(two.EY, 798) << "the width limits: centred down the cell";
    EXPECT_EQ(two.ZoomText.value_or(QString()), QStringLiteral("30%"))
        << "the width ratio, 320 / 1056";
}

// Cells follow each other at a pitch of W and H, with the gap of 15 taken from inside the cell:
// the second column starts at 15 + 470 + 15 (half of EX) = 500, and the width is 470 - 15 - 30 =
// 425.
TEST(CellRect, PlacesEachCellAfterTheGapAndCentresThePageByHalfTheExcess) {
    TPreviewGrid grid;
    grid.Rows = 2;
    grid.Cols = 2;
    grid.W = 470;
    grid.H = 365;
    grid.EX = 30;
    grid.EY = 0;
    EXPECT_EQ(CellRect(grid, 1, 1), QRect(30, 20, 425, 350));
    EXPECT_EQ(CellRect(grid, 1, 2), QRect(500, 20, 425, 350));
    EXPECT_EQ(CellRect(grid, 2, 1), QRect(30, 385, 425, 350));
    grid.EX = 0;
    // The rounded half comes off twice, so the height is 365 - 15 - 2 x 2 = 346, not 345.
    grid.EY = 5; // half of 5 is 2.5, which rounds to 2
    EXPECT_EQ(CellRect(grid, 2, 2), QRect(485, 387, 455, 346));
}

// The shadow is 14 x width / PW with the fraction dropped: 1041 gives 13.8 and so 13, and 75 gives
// 0.99 and so none. A page width of zero yields 0 rather than a division.
TEST(ShadowWidth, IsFourteenPixelsAtFullSizeCutTowardZero) {
    const struct {
        int width, PW, shadow;
    } cases[] = {{1056, 1056, 14}, {1041, 1056, 13}, {528, 1056, 7}, {75, 1056, 0}, {100, 0, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(ShadowWidth(c.width, c.PW), c.shadow) << c.width;
}

// The second panel starts at 600 - 70 - 3 = 527 and the first at 527 - 90 - 5 = 432. A bar too
// narrow for both is not clamped, so the first left turns negative.
TEST(StatusPanelLefts, KeepsBothPanelsAtTheRightEnd) {
    EXPECT_EQ(StatusPanelLefts(600, 90, 70), (TStatusLefts{432, 527}));
    EXPECT_EQ(StatusPanelLefts(100, 90, 70), (TStatusLefts{-68, 27}));
}

} // namespace
