// The clock panel: its modes, hints, timer and what it paints, with readers the test sets.

#include "gui/controls/PanelClock.h"

#include "gui/controls/KeyboardLocks.h"
#include "gui/PaintCounter.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>

using namespace vellix;

namespace {

using test::PaintCounter;

// A panel whose time, locks and figures are whatever the test says.
struct ClockPanel : ::testing::Test {
    TPanelClock panel;
    QString time = QStringLiteral("10:42:07");
    int locks = 0;
    TFreeResources figures{85, 62, 97};

    // The readers capture the fixture, so a test changes what the panel will read by assigning a
    // field. The panel does not notice until it reads again, at a timer tick, a paint or a switch
    // of mode.
    ClockPanel() {
        panel.SetTimeReader([this] { return time; });
        panel.SetLockReader([this] { return locks; });
        panel.SetResourceReader([this] { return figures; });
    }

    // Sends a full click through the event handlers, as opposed to calling Click() directly.
    // sendEvent() delivers at once, so the result can be checked on the next line.
    void Release(Qt::MouseButton button) {
        const QPointF at(10, 5);
        QMouseEvent press(QEvent::MouseButtonPress, at, panel.mapToGlobal(at), button, button,
                          Qt::NoModifier);
        // The button that caused the event is named, but the set of buttons still held is empty,
        // because it has just been let go.
        QMouseEvent release(QEvent::MouseButtonRelease, at, panel.mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&panel, &press);
        QCoreApplication::sendEvent(&panel, &release);
    }

    // Whether any pixel of the cell is pure red, the alert font's colour.
    bool HasRedText(const QImage& image, const QRect& cell) {
        // QRect's bottom() and right() are the last row and column inside the rectangle, hence the
        // <= in both loops.
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Limits are used in place of an exact match because smoothed letters mix their
                // colour with the background.
                if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
            }
        return false;
    }
};

} // namespace

TEST_F(ClockPanel, ANewPanelShowsTheClock) {
    // A second panel is made here because the fixture's own already has the test's readers
    // installed.
    TPanelClock fresh;
    EXPECT_EQ(fresh.size(), QSize(219, 16));
    EXPECT_EQ(fresh.PanelMode(), TPanelMode::pmClock);
    EXPECT_EQ(fresh.Hint(), QStringLiteral("Click to see system resources"));
    EXPECT_EQ(fresh.Hint2(), QStringLiteral("Click to see clock"));
    EXPECT_EQ(fresh.ClockWidth(), 96);
    EXPECT_EQ(fresh.Space(), 1);
    EXPECT_EQ(fresh.Bevel(), TPanelBevel::bvLowered);
    EXPECT_EQ(fresh.BevelWidth(), 1);
    EXPECT_EQ(fresh.AlertLevel(), 20);
    EXPECT_TRUE(fresh.AlertMatchFont());
    EXPECT_TRUE(fresh.AllowClick());
}

TEST_F(ClockPanel, ClickingSwitchesModesAndSwapsTheHints) {
    Release(Qt::LeftButton);
    EXPECT_EQ(panel.PanelMode(), TPanelMode::pmResources);
    EXPECT_EQ(panel.Hint(), QStringLiteral("Click to see clock"));
    EXPECT_EQ(panel.Hint2(), QStringLiteral("Click to see system resources"));
    // The second click has to restore everything: Hint() describes what a click does in the
    // present mode, and Hint2() holds the text for the other one.
    Release(Qt::LeftButton);
    EXPECT_EQ(panel.PanelMode(), TPanelMode::pmClock);
    EXPECT_EQ(panel.Hint(), QStringLiteral("Click to see system resources"));
}

TEST_F(ClockPanel, TheRightButtonDoesNotSwitch) {
    Release(Qt::RightButton);
    EXPECT_EQ(panel.PanelMode(), TPanelMode::pmClock);
}

TEST_F(ClockPanel, AClickGoesOnToTheClickEventWhetherOrNotItSwitches) {
    int clicks = 0;
    QObject::connect(&panel, &TPanelClock::Clicked, [&] { ++clicks; });
    panel.Click();
    EXPECT_EQ(clicks, 1);
    // The first click has already moved the panel to the resources. With clicking disallowed the
    // second one leaves it there but still emits Clicked, so the count goes to 2.
    panel.SetAllowClick(false);
    panel.Click();
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(panel.PanelMode(), TPanelMode::pmResources);
}

TEST_F(ClockPanel, WritingTheSameModeKeepsTheHints) {
    // Swapping the hints on every write, even one that changes nothing, would leave the clock mode
    // with the hint meant for the resources.
    panel.SetPanelMode(TPanelMode::pmClock);
    EXPECT_EQ(panel.Hint(), QStringLiteral("Click to see system resources"));
}

TEST_F(ClockPanel, SwitchingReadsTheNewModeAtOnce) {
    // Neither a tick nor a paint comes before Cells(), so the figures must be read during the
    // switch itself.
    panel.SetPanelMode(TPanelMode::pmResources);
    const auto cells = panel.Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_EQ(cells[0].Text, "GDI:85%");
    EXPECT_EQ(cells[1].Text, "SYS:62%");
    EXPECT_EQ(cells[2].Text, "USR:97%");
}

TEST_F(ClockPanel, WithCapsLockOnItShowsTheTimeAnEmptyCellCapsAndAnEmptyCell) {
    locks = kCapsLock;
    // The tick picks up the lock that was just switched on.
    panel.TimerTick();
    panel.grab(); // a paint takes the time it shows
    const auto cells = panel.Cells();
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0].Text, "10:42:07");
    EXPECT_EQ(cells[1].Text, "");
    EXPECT_EQ(cells[2].Text, "CAPS");
    EXPECT_EQ(cells[3].Text, "");
}

TEST_F(ClockPanel, TheTimerRepaintsOnlyWhenTheClockOrTheLocksChange) {
    panel.show();
    // Lets the first paint pass before counting starts. It also gives the panel a shown time for
    // the first tick to compare against.
    QCoreApplication::processEvents();
    PaintCounter paints(panel);
    // Time and locks are the same as at that paint, so the tick has nothing to redraw.
    panel.TimerTick();
    EXPECT_EQ(paints.count, 0);
    time = QStringLiteral("10:42:08");
    panel.TimerTick();
    EXPECT_EQ(paints.count, 1);
    locks = kNumLock;
    panel.TimerTick();
    EXPECT_EQ(paints.count, 2);
    // A further tick with the lock still on stays quiet, which shows that the new lock state was
    // remembered and not just noticed.
    panel.TimerTick();
    EXPECT_EQ(paints.count, 2);
}

TEST_F(ClockPanel, TheTimerRepaintsOnlyWhenAFigureChanges) {
    panel.show();
    // The switch and its paint are over before the counter is made, so only the ticks are counted.
    panel.SetPanelMode(TPanelMode::pmResources);
    QCoreApplication::processEvents();
    PaintCounter paints(panel);
    panel.TimerTick();
    EXPECT_EQ(paints.count, 0);
    // A change of one percent in a single figure is enough to cause a repaint.
    figures.User = 96;
    panel.TimerTick();
    EXPECT_EQ(paints.count, 1);
}

TEST_F(ClockPanel, ASwitchRepaintsEvenWhenTheSystemGivesNoFigures) {
    // All-zero figures equal a default TFreeResources, so a switch that repainted only on changed
    // figures could find nothing new.
    figures = TFreeResources{};
    panel.show();
    QCoreApplication::processEvents();
    PaintCounter paints(panel);
    panel.SetPanelMode(TPanelMode::pmResources);
    EXPECT_EQ(paints.count, 1) << "the panel would go on showing the clock";
}

TEST_F(ClockPanel, TheTimerRunsOnlyWhileThePanelIsShown) {
    // The panel starts hidden. show() and hide() take effect on the timer at once, without the
    // event loop having to run.
    EXPECT_FALSE(panel.IsTicking());
    panel.show();
    EXPECT_TRUE(panel.IsTicking());
    panel.hide();
    EXPECT_FALSE(panel.IsTicking());
}

TEST_F(ClockPanel, IsNeverNarrowerThanTheClock) {
    // The clock width of a new panel is 96, and a smaller request is raised to it.
    panel.resize(50, 16);
    EXPECT_EQ(panel.width(), 96);
    // Raising the clock width pushes the panel's own width up straight away, with no resize() by
    // the caller.
    panel.SetClockWidth(150);
    EXPECT_EQ(panel.width(), 150);
    panel.SetClockWidth(86);
    panel.resize(192, 17);
    EXPECT_EQ(panel.size(), QSize(192, 17));
}

TEST_F(ClockPanel, TheAlertLevelStaysWithinZeroToHundred) {
    // Values outside the range are clamped to the nearer end, not refused.
    panel.SetAlertLevel(150);
    EXPECT_EQ(panel.AlertLevel(), 100);
    panel.SetAlertLevel(-5);
    EXPECT_EQ(panel.AlertLevel(), 0);
}

TEST_F(ClockPanel, AnAlertFontOfItsOwnStopsFollowingThePanelsFont) {
    QFont big(QStringLiteral("Liberation Serif"));
    big.setPixelSize(14);
    // Giving a font also ends the matching, so the caller does not have to switch that off first.
    panel.SetAlertFont(big, Qt::magenta);
    EXPECT_FALSE(panel.AlertMatchFont());
    EXPECT_EQ(panel.AlertFont(), big);
    EXPECT_EQ(panel.AlertColor(), QColor(Qt::magenta));

    // Turning the matching back on replaces both halves of the earlier choice: the font becomes
    // the panel's again and the colour returns to red.
    panel.SetAlertMatchFont(true);
    EXPECT_EQ(panel.AlertFont(), panel.font());
    EXPECT_EQ(panel.AlertColor(), QColor(Qt::red));
}

TEST_F(ClockPanel, AFigureBelowTheAlertLevelIsDrawnInRed) {
    // A named font with a fixed pixel size keeps the drawn text, and so the pixels searched below,
    // independent of the desktop's settings.
    QFont arial(QStringLiteral("Liberation Sans"));
    arial.setPixelSize(11);
    panel.setFont(arial);
    panel.resize(192, 17);
    // The alert level is the default of 20. The figures are set before the switch because the
    // switch reads them.
    figures = TFreeResources{15, 20, 20};
    panel.SetPanelMode(TPanelMode::pmResources);
    const QImage image = panel.grab().toImage();
    // The cells come from the same state as the picture, so their rectangles can be used as
    // regions of the image.
    const auto cells = panel.Cells();
    ASSERT_EQ(cells.size(), 3u);
    EXPECT_TRUE(HasRedText(image, cells[0].Rect)) << "15 is below 20";
    EXPECT_FALSE(HasRedText(image, cells[1].Rect)) << "20 is not below 20";
}
