// The clock panel's cells and where their text goes.

#include "gui/controls/PanelClockCells.h"

#include "gui/controls/KeyboardLocks.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

QRect Cell(int left, int right, int height) {
    // The right edge is exclusive, as in the layout arithmetic: Cell(0, 86, 17) is 86 wide and
    // covers columns 0 to 85. QRect::right() would give 85, so the two should not be mixed.
    return QRect(left, 0, right - left, height);
}

std::vector<TClockCellKind> Kinds(const std::vector<TClockCell>& cells) {
    // Keeps the order of the cells, so a comparison shows both which cells are present and how
    // they follow one another, whatever their rectangles.
    std::vector<TClockCellKind> kinds;
    for (const TClockCell& cell : cells)
        kinds.push_back(cell.Kind);
    return kinds;
}

} // namespace

TEST(ClockModeCells, TheMainWindowsPanelHasTheTimeAndThreeLockCells) {
    // After the panel's rectangle come the clock width, the gap between cells and the bevel width,
    // then the time text and the lock bits.
    const auto cells = ClockModeCells(QRect(0, 0, 192, 17), 86, 1, 1, "10:42:07", kCapsLock);
    // The size is asserted, not just expected, because the lines below index the vector and must
    // not run on a shorter one.
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], (TClockCell{TClockCellKind::Time, Cell(0, 86, 17), "10:42:07", false}));
    // (192 - 87 - 3) / 3 = 34 each; the last reaches the right edge less the gap.
    EXPECT_EQ(cells[1], (TClockCell{TClockCellKind::NumLock, Cell(87, 121, 17), "", false}));
    EXPECT_EQ(cells[2], (TClockCell{TClockCellKind::CapsLock, Cell(122, 156, 17), "CAPS", false}));
    EXPECT_EQ(cells[3], (TClockCell{TClockCellKind::ScrollLock, Cell(157, 191, 17), "", false}));
}

TEST(ClockModeCells, EachLockThatIsOnShowsItsName) {
    struct Case {
        int locks;
        QString num, caps, scroll;
    };
    const Case cases[] = {
        {0, "", "", ""},
        {kNumLock, "NUM", "", ""},
        {kCapsLock, "", "CAPS", ""},
        {kScrollLock, "", "", "SCRL"},
        {kNumLock | kCapsLock | kScrollLock, "NUM", "CAPS", "SCRL"},
    };
    for (const Case& c : cases) {
        // The time text has no bearing on the lock cells, so a single letter is enough.
        const auto cells = ClockModeCells(QRect(0, 0, 219, 16), 96, 1, 1, "t", c.locks);
        ASSERT_EQ(cells.size(), 4u);
        EXPECT_EQ(cells[1].Text, c.num) << c.locks;
        EXPECT_EQ(cells[2].Text, c.caps) << c.locks;
        EXPECT_EQ(cells[3].Text, c.scroll) << c.locks;
    }
}

TEST(ClockModeCells, ANewPanelSharesWhatIsLeftAfterTheClock) {
    const auto cells = ClockModeCells(QRect(0, 0, 219, 16), 96, 1, 1, "t", 0);
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].Rect, Cell(0, 96, 16));
    // The division drops a remainder: 119 / 3 is 39. The last cell takes up the slack and runs
    // from 177 to 218, 41 wide.
    EXPECT_EQ(cells[1].Rect, Cell(97, 136, 16)); // (219 - 97 - 3) / 3 = 39
    EXPECT_EQ(cells[2].Rect, Cell(137, 176, 16));
    EXPECT_EQ(cells[3].Rect, Cell(177, 218, 16));
}

TEST(ClockModeCells, ALockCellNoWiderThanTwiceTheBevelIsNotDrawn) {
    // 17 pixels after the clock: two cells of 4 and the last of 6 with a 2-pixel bevel.
    const auto cells = ClockModeCells(QRect(0, 0, 104, 16), 86, 1, 2, "t", kNumLock);
    // With the clock and its gap taking 87, (104 - 87 - 3) / 3 is 4, which is not more than twice
    // the bevel of 2. Num Lock is on, yet its cell is left out as well; the last cell is 6 wide
    // and stays.
    EXPECT_EQ(Kinds(cells),
              (std::vector<TClockCellKind>{TClockCellKind::Time, TClockCellKind::ScrollLock}));
    // The two cells left out still take up their room: they would lie at 87 to 91 and 92 to 96, so
    // this one starts at 97.
    EXPECT_EQ(cells[1].Rect, Cell(97, 103, 16));
}

TEST(ClockModeCells, APanelAsWideAsTheClockShowsOnlyTheTime) {
    // Nothing remains to the right of the clock, so even a lock that is on gets no cell.
    const auto cells = ClockModeCells(QRect(0, 0, 86, 17), 86, 1, 1, "t", kCapsLock);
    EXPECT_EQ(Kinds(cells), (std::vector<TClockCellKind>{TClockCellKind::Time}));
    EXPECT_EQ(cells[0].Rect, Cell(0, 86, 17));
}

TEST(ClockModeCells, TheTimeCellIsCutToAPanelNarrowerThanTheClock) {
    // The clock asks for 86 but the panel ends at 50, so the time cell ends there too. The loop
    // below checks that whatever else is returned has no negative width.
    const auto cells = ClockModeCells(QRect(0, 0, 50, 17), 86, 1, 1, "t", 0);
    ASSERT_FALSE(cells.empty());
    EXPECT_EQ(cells[0].Rect, Cell(0, 50, 17));
    for (const TClockCell& cell : cells)
        EXPECT_GE(cell.Rect.width(), 0);
}

TEST(ResourceModeCells, ThreeFiguresShareThePanel) {
    // Three cells and three gaps share the width: (192 - 3) / 3 = 63, with a gap after the last
    // cell as well. The cells follow the order of the fields: Gdi, System, User.
    const auto cells = ResourceModeCells(QRect(0, 0, 192, 17), 1, TFreeResources{85, 62, 97}, 20);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0], (TClockCell{TClockCellKind::Gdi, Cell(0, 63, 17), "GDI:85%", false}));
    EXPECT_EQ(cells[1], (TClockCell{TClockCellKind::System, Cell(64, 127, 17), "SYS:62%", false}));
    EXPECT_EQ(cells[2], (TClockCell{TClockCellKind::User, Cell(128, 191, 17), "USR:97%", false}));
}

TEST(ResourceModeCells, AFigureBelowTheAlertLevelIsMarked) {
    struct Case {
        int figure, level;
        bool alert;
    };
    // The test is strictly "below", so 20 against 20 is no alert. A level of 0 leaves even a
    // figure of 0 unmarked, and a level of 100 marks 99.
    const Case cases[] = {{15, 20, true}, {20, 20, false}, {19, 20, true},
                          {0, 0, false},  {99, 100, true}, {0, 1, true}};
    for (const Case& c : cases) {
        // Only the first figure varies; it is the one shown in cells[0].
        const auto cells =
            ResourceModeCells(QRect(0, 0, 192, 17), 1, TFreeResources{c.figure, 50, 50}, c.level);
        EXPECT_EQ(cells[0].Alert, c.alert) << c.figure << " against " << c.level;
    }
}

TEST(ResourceModeCells, AreDrawnOnAPanelOfAnyWidth) {
    // (5 - 3) / 3 leaves no width at all, yet the three cells are kept, unlike lock cells that are
    // too narrow. A default TFreeResources holds zeros, hence the "0%".
    const auto cells = ResourceModeCells(QRect(0, 0, 5, 16), 1, TFreeResources{}, 20);
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].Text, "GDI:0%");
    for (const TClockCell& cell : cells)
        EXPECT_GE(cell.Rect.width(), 0);
}

TEST(CellInside, TakesTheFrameOff) {
    EXPECT_EQ(CellInside(QRect(87, 0, 34, 17), TPanelBevel::bvLowered, 1), QRect(88, 1, 32, 15));
    EXPECT_EQ(CellInside(QRect(87, 0, 34, 17), TPanelBevel::bvRaised, 2), QRect(89, 2, 30, 13));
    // Without a bevel there is no frame to take off, so the bevel width of 2 is ignored.
    EXPECT_EQ(CellInside(QRect(87, 0, 34, 17), TPanelBevel::bvNone, 2), QRect(87, 0, 34, 17));
    // 3 less a bevel of 2 on each side would be -1; the width is held at 0 while the left edge
    // still moves in to 2.
    EXPECT_EQ(CellInside(QRect(0, 0, 3, 17), TPanelBevel::bvLowered, 2), QRect(2, 2, 0, 13));
}

TEST(CellTextOrigin, CentresTheTextButKeepsAPixelFromTheEdge) {
    struct Case {
        QRect inside;
        QSize text;
        QPoint expected;
    };
    // Half of the spare room goes before the text, but at least one pixel: (84 - 40) / 2 = 22 from
    // the left edge 1 gives 23. A text of 40 in a cell of 32 would start 4 pixels too early and is
    // put at 88 + 1 instead.
    const Case cases[] = {
        {QRect(1, 1, 84, 15), QSize(40, 13), QPoint(23, 2)},
        {QRect(1, 1, 84, 15), QSize(41, 13), QPoint(22, 2)},  // 21.5 rounded down
        {QRect(88, 1, 32, 15), QSize(40, 20), QPoint(89, 2)}, // wider and higher than the cell
        {QRect(88, 1, 32, 15), QSize(32, 15), QPoint(89, 2)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CellTextOrigin(c.inside, c.text), c.expected)
            << c.text.width() << "x" << c.text.height();
}
