// The program's own controls as a screen reader reads them: the gauge as a progress bar with
// its value, the clock panel with its cells, the status text, and the main window's tool
// buttons with their captions, hints and states.

#include "AccessibleSupport.h"
#include "gui/controls/accessible/AccessibleNotebook.h"
#include "gui/controls/Gauge.h"
#include "gui/controls/ini/SettingsFileFixture.h"
#include "gui/controls/KeyboardLocks.h"
#include "gui/controls/MenuBitBtn.h"
#include "gui/controls/PanelClock.h"
#include "gui/controls/StatusLabel.h"
#include "gui/dialogs/PageSetupDialog.h"
#include "gui/dialogs/PrintOptionsDialog.h"
#include "gui/dialogs/TemplateEdit.h"
#include "gui/shell/FrmPrintStatus.h"
#include "gui/shell/MainWindow.h"

#include <gtest/gtest.h>
#include <QAccessibleValueInterface>
#include <QTabWidget>

using namespace vellix;
using test::Accessible;
using test::Description;
using test::Name;

// Reads the interfaces of the program's own widgets and compares them with what the widgets hold.
// Tests set a widget up, get its interface through Accessible, then read names, descriptions,
// roles and states from it. Several change the widget afterwards and read the same interface
// again, so the texts have to follow the widget rather than be fixed when the interface is made.
// The clock tests share a fixture whose readers return fixed values, and presses go through the
// action interface, as a screen reader sends them.
TEST(AccessibleGauge, IsAProgressBarWhoseValueIsThePercentageShown) {
    const struct {
        int min, max, progress;
        // The share of the range covered, counted from its minimum: 10..20 at 15 is 5 of 10, so
        // 50, and 0..200 at 50 is 25. For 5..5 the range is zero, which leaves nothing to divide
        // by, and 0 is expected.
        int percent;
    } cases[] = {
        {0, 100, 0, 0},   {0, 100, 45, 45}, {0, 100, 100, 100},
        {0, 200, 50, 25}, {10, 20, 15, 50}, // a range of its own, read as a percentage
        {5, 5, 5, 0},                       // an empty range shows an empty gauge
    };
    for (const auto& c : cases) {
        TcGauge gauge;
        gauge.SetMinValue(c.min);
        gauge.SetMaxValue(c.max);
        // Set after both bounds, so that 15 reaches a gauge that already runs from 10 to 20.
        gauge.SetProgress(c.progress);
        QAccessibleInterface* iface = Accessible(&gauge);
        ASSERT_NE(iface, nullptr);
        EXPECT_EQ(iface->role(), QAccessible::ProgressBar);
        EXPECT_EQ(Name(iface), QStringLiteral("Progress"));
        QAccessibleValueInterface* value = iface->valueInterface();
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->currentValue().toInt(), c.percent) << c.min << ".." << c.max;
        // The bounds are those of the percentage, not of the gauge: 10..20 also reports 0 and 100,
        // or a current value of 50 would lie outside them.
        EXPECT_EQ(value->minimumValue().toInt(), 0);
        EXPECT_EQ(value->maximumValue().toInt(), 100);
        EXPECT_EQ(iface->text(QAccessible::Value), QStringLiteral("%1%").arg(c.percent));
        // A screen reader cannot move the work along.
        value->setCurrentValue(80);
        // No row has a progress of 80, so a write taken as given would show here.
        EXPECT_EQ(gauge.Progress(), c.progress);
    }
}

TEST(AccessibleGauge, ThePrintStatusWindowsTwoGaugesAreToldApart) {
    TfrmPrintStatus window;
    QStringList names;
    for (TcGauge* gauge : window.findChildren<TcGauge*>())
        names << Name(Accessible(gauge));
    // findChildren follows the order of the widget tree, so sorting keeps the test independent of
    // how the window is laid out. The comparison also fixes the number of gauges at two.
    names.sort();
    EXPECT_EQ(names, (QStringList{"Job progress", "Page progress"}));
}

namespace {

struct ClockPanelCells : ::testing::Test {
    TPanelClock panel;
    TFreeResources figures{85, 15, 97};

    ClockPanelCells() {
        // The readers go in before the tick and the paint below, so that both find the fixed
        // values.
        panel.SetTimeReader([] { return QStringLiteral("10:42:07"); });
        panel.SetLockReader([] { return kCapsLock; });
        // Reads the member at each call, so a test that changes figures changes what the panel is
        // given next.
        panel.SetResourceReader([this] { return figures; });
        panel.TimerTick();
        panel.grab(); // a paint takes the time it shows
    }

    // Each child's name and description, in order.
    std::vector<std::pair<QString, QString>> Children() {
        std::vector<std::pair<QString, QString>> children;
        QAccessibleInterface* iface = Accessible(&panel);
        for (int i = 0; i < iface->childCount(); ++i) {
            QAccessibleInterface* cell = iface->child(i);
            // ASSERT_NE cannot be used in a function that returns a value, so a missing cell is
            // recorded as a failure here and skipped on the next line before it is dereferenced.
            EXPECT_NE(cell, nullptr);
            if (!cell) continue;
            EXPECT_EQ(cell->role(), QAccessible::StaticText);
            EXPECT_EQ(cell->parent(), iface);
            // child and indexOfChild must be inverses, since a screen reader goes down by index
            // and finds its place again from the cell.
            EXPECT_EQ(iface->indexOfChild(cell), i);
            // An accessible rectangle is in screen coordinates, so the panel's own rectangle is
            // moved there before the two are compared.
            EXPECT_TRUE(QRect(panel.mapToGlobal(QPoint(0, 0)), panel.size()).contains(cell->rect()))
                << i;
            children.emplace_back(Name(cell), Description(cell));
        }
        return children;
    }
};

using Cells = std::vector<std::pair<QString, QString>>;

} // namespace

TEST_F(ClockPanelCells, TheClockReadsAsTheTimeAndTheLockStates) {
    QAccessibleInterface* iface = Accessible(&panel);
    EXPECT_EQ(Name(iface), QStringLiteral("Clock"));
    EXPECT_EQ(Description(iface), QStringLiteral("Click to see system resources"));
    // Only Caps Lock is reported as on. A lock that is off keeps its cell with an empty name, so
    // its state can be learned from the description alone.
    EXPECT_EQ(Children(), (Cells{{"10:42:07", "Time"},
                                 {"", "Num Lock is off"},
                                 {"CAPS", "Caps Lock is on"},
                                 {"", "Scroll Lock is off"}}));
}

TEST_F(ClockPanelCells, PressingSwitchesToTheResourceFiguresAndBack) {
    QAccessibleInterface* iface = Accessible(&panel);
    QAccessibleActionInterface* actions = iface->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(panel.PanelMode(), TPanelMode::pmResources);
    EXPECT_EQ(Name(iface), QStringLiteral("System resources"));
    EXPECT_EQ(Description(iface), QStringLiteral("Click to see clock"));
    // The three figures are the fixture's 85, 15 and 97, in that order.
    EXPECT_EQ(Children(), (Cells{{"GDI:85%", "Free graphics resources"},
                                 {"SYS:15%", "Free system resources"},
                                 {"USR:97%", "Free user resources"}}));
    // The fourth cell of the clock is gone, not left behind with stale text.
    EXPECT_EQ(iface->child(3), nullptr);
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(panel.PanelMode(), TPanelMode::pmClock);
    // Back from three cells to four, through the interface obtained before either press.
    EXPECT_EQ(iface->childCount(), 4);

    panel.SetAllowClick(false);
    // The list of actions is asked for anew, so a panel that no longer takes clicks stops offering
    // the press at once.
    EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

TEST_F(ClockPanelCells, ACellIsFoundUnderItsPoint) {
    QAccessibleInterface* iface = Accessible(&panel);
    const std::vector<TClockCell> cells = panel.Cells();
    // Index 2 is the Caps Lock cell, after the time and Num Lock. Its rectangle is in panel
    // coordinates, while childAt expects a point on the screen.
    const QPoint inCaps = panel.mapToGlobal(cells[2].Rect.center());
    EXPECT_EQ(Name(iface->childAt(inCaps.x(), inCaps.y())), QStringLiteral("CAPS"));
}

TEST(AccessibleStatusLabel, ReadsItsTextAsItsName) {
    TStatusLabel label;
    label.SetStatus(QStringLiteral("Analyzing the Project"));
    QAccessibleInterface* iface = Accessible(&label);
    EXPECT_EQ(iface->role(), QAccessible::StaticText);
    EXPECT_EQ(Name(iface), QStringLiteral("Analyzing the Project"));
    EXPECT_EQ(Description(iface), QStringLiteral("Status"));
    label.SetStatus(QStringLiteral("Task Complete"));
    // The name follows the new text, while the description "Status" is a fixed one that says what
    // the text is.
    EXPECT_EQ(Name(iface), QStringLiteral("Task Complete"));
}

TEST(AccessibleMainWindow, EveryToolButtonReadsItsCaptionHintAndState) {
    // Declared before the window, so it is destroyed after it and the settings file outlasts its
    // user.
    test::SettingsFile file;
    TfrmMain window(file.Path());
    const struct {
        TMenuBitBtn* button;
        const char* caption;
        const char* hint;
        // No file has been opened in this test, so the last three commands start disabled.
        bool enabled; // at start
    } cases[] = {
        {window.cmdOpen, "Open", "Open File", true},
        {window.MenuBitBtn1, "Page", "Page Setup", true},
        {window.MenuBitBtn2, "Fonts", "Font Selector Guide", true},
        {window.MenuBitBtn3, "Options", "Formatting Options", true},
        {window.cmdVBProj, "Subs", "VB Functions Selection", false},
        {window.cmdPreview, "Preview", "Document Preview", false},
        {window.cmdPrint, "Print", "Print", false},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* iface = Accessible(c.button);
        ASSERT_NE(iface, nullptr) << c.caption;
        EXPECT_EQ(iface->role(), QAccessible::Button) << c.caption;
        EXPECT_EQ(Name(iface), QString::fromLatin1(c.caption));
        EXPECT_EQ(Description(iface), QString::fromLatin1(c.hint));
        EXPECT_EQ(iface->state().disabled, !c.enabled) << c.caption;
        // Expected of the disabled buttons too: the state tells whether the button takes part in
        // Tab order, and disabled is reported apart from it.
        EXPECT_TRUE(iface->state().focusable) << c.caption << ": Tab reaches it";
        ASSERT_NE(iface->actionInterface(), nullptr);
        // A command that cannot run now offers nothing to press.
        EXPECT_EQ(iface->actionInterface()->actionNames().contains(
                      QAccessibleActionInterface::pressAction()),
                  c.enabled)
            << c.caption;
    }
    // The gauge, the status text and the clock are in the window's tree under their names.
    EXPECT_EQ(Name(Accessible(window.G1)), QStringLiteral("Progress"));
    EXPECT_EQ(Name(Accessible(window.lblStatus)),
              QStringLiteral("Choose a single file or a VB project to open."));
    EXPECT_EQ(Name(Accessible(window.PanelClock1)), QStringLiteral("Clock"));
}

TEST(AccessibleNotebook, IsNamedAfterThePageShown) {
    test::SettingsFile file;
    TdlgPrintOptions dialog(file.Path());
    QAccessibleInterface* iface = Accessible(dialog.TabbedNotebook1);
    EXPECT_EQ(iface->role(), QAccessible::PageTabList);
    EXPECT_EQ(Name(iface), QStringLiteral("Brackets"));
    EXPECT_EQ(Description(iface), QStringLiteral("Page 1 of 5"));
    // Indexes count from 0 and the description from 1, so index 3 reads as "Page 4 of 5".
    dialog.TabbedNotebook1->setCurrentIndex(3);
    EXPECT_EQ(Name(iface), QStringLiteral("Project Information"));
    EXPECT_EQ(Description(iface), QStringLiteral("Page 4 of 5"));
}

TEST(AccessibleNotebook, ACaptionIsReadWithoutItsMnemonic) {
    // A single ampersand is dropped and the letter after it kept; a pair becomes one ampersand. In
    // "&&&Both" the first two give "&" and the third marks the B, so "&Both" is left. An ampersand
    // at the very end has no letter to mark and is dropped, but the space before it stays.
    const struct {
        const char* caption;
        const char* read;
    } cases[] = {
        {"&Brackets", "Brackets"},           {"Firs&t Indent Level", "First Indent Level"},
        {"Ledger && Sons", "Ledger & Sons"}, {"&&&Both", "&Both"},
        {"Trailing &", "Trailing "},         {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WithoutMnemonic(QString::fromLatin1(c.caption)), QString::fromLatin1(c.read))
            << c.caption;
}

TEST(AccessibleVariablePanel, IsAButtonThatAddsItsVariableToTheTemplateLastEdited) {
    test::SettingsFile file;
    TDlgPageSetup dialog(file.Path());
    dialog.txtPageFooter->setText(QStringLiteral("Page "));
    // Emitted by hand because the dialog is not shown here. It makes the footer the template last
    // edited, which is where the panels add their variables.
    emit dialog.txtPageFooter->FocusEntered();
    const struct {
        TVariablePanel* panel;
        const char* name;
        // The whole footer after the press, not just the part added. The rows build on each other:
        // "Page " becomes "Page %p", then "Page %p%d", so their order matters.
        const char* adds;
    } cases[] = {
        {dialog.Panel3, "%p - Page Number", "Page %p"},
        {dialog.Panel2, "%d - Date & Time", "Page %p%d"},
    };
    for (const auto& c : cases) {
        QAccessibleInterface* iface = Accessible(c.panel);
        EXPECT_EQ(iface->role(), QAccessible::Button);
        EXPECT_EQ(Name(iface), QString::fromLatin1(c.name));
        EXPECT_FALSE(Description(iface).isEmpty());
        // Only the variable at the start of the panel's name goes into the footer, not the
        // explanation after the dash.
        iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        EXPECT_EQ(dialog.txtPageFooter->text(), QString::fromLatin1(c.adds)) << c.name;
    }
}
