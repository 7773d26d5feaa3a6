// The help: F1 in every window and dialog opens that window's own topic (pressed as a user
// presses it, through the application's key handling), the help window's Back, Forward,
// Contents and Escape, and the topics themselves: every one there, every link leading to a
// topic, and the clock panel told as it is.

#include "gui/controls/PanelClockCells.h"
#include "gui/dialogs/about/AboutBox.h"
#include "gui/dialogs/FontSetupDialog.h"
#include "gui/dialogs/PageSetupDialog.h"
#include "gui/dialogs/PrintOptionsDialog.h"
#include "gui/navigator/FrmVBPrintJ.h"
#include "gui/preview/FrmPreview.h"
#include "gui/shell/FrmPrintStatus.h"
#include "gui/shell/HelpKeys.h"
#include "gui/shell/HelpWindow.h"
#include "gui/shell/LastUsedMenu.h"
#include "gui/shell/MainWindow.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>

using namespace vellix;

namespace {

// The contexts F1 asked for, in order.
struct HelpKeysProbe {
    // Declared before the keys that fill it, so it is there first and goes last. The lambda holds
    // this object's address, so a probe must stay where it was made and not be copied or moved.
    std::vector<int> asked;
    THelpKeys keys{[this](int context) { asked.push_back(context); }};
};

// Key events follow the active window, so a test has to wait for that before it presses anything.
// A failure here is recorded, but the test carries on.
void ShowActive(QWidget& window) {
    window.show();
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
}

// Presses F1 on the widget that has the keyboard in `window`.
void PressF1(QWidget& window) {
    // A window in which no widget has the focus gets the key itself, so windows without a focused
    // control can be tested in the same way.
    QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(focus, Qt::Key_F1);
}

// Searches all top-level widgets, because a help window opened by a shortcut is not handed to the
// test and could belong to another window.
bool AnyHelpWindowShown() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<THelpWindow*>(top) && top->isVisible()) return true;
    return false;
}

// Reads a page from the resources built into the program. A page that is not there gives an empty
// string, which the callers have to check for, as an empty text also contains no broken links.
QString Topic(const QString& page) {
    QFile file(QStringLiteral(":/help/") + page);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

struct WindowCase {
    const char* name;
    // A function and not a finished widget, because the parameters are made when the tests are
    // registered, while a widget may be built only once there is a QApplication. The settings path
    // is passed in so that no test touches the user's own file; windows without settings ignore
    // it.
    std::function<std::unique_ptr<QWidget>(const QString& settings)> make;
    int context;
};

// GoogleTest finds this by its name and prints the window's name for a failing case; without it
// the message would show the raw bytes of the struct.
void PrintTo(const WindowCase& c, std::ostream* os) {
    *os << c.name;
}

class HelpForTheWindowInUse : public ::testing::TestWithParam<WindowCase> {};

} // namespace

// Runs once for each window in the table below. The window is created last and so destroyed first,
// while the key handling and the settings folder are still there.
TEST_P(HelpForTheWindowInUse, F1OpensItsOwnTopic) {
    test::ScratchDir dir;
    HelpKeysProbe probe;
    std::unique_ptr<QWidget> window = GetParam().make(dir.Path("Vellix.INI"));
    ShowActive(*window);
    PressF1(*window);
    // Compares the whole list, so a key press that asked twice, or asked for a second topic as
    // well, fails just like one that asked for nothing.
    EXPECT_EQ(probe.asked, std::vector<int>{GetParam().context});
    EXPECT_FALSE(AnyHelpWindowShown()) << "no shortcut of the window's own answered as well";
    EXPECT_NE(THelpWindow::TopicPage(GetParam().context), "contents.html")
        << "the context names a topic of its own";
}

// A new window or dialog is covered by adding a case here with its topic. The open dialog has none
// of its own and is expected to give the main window's.
INSTANTIATE_TEST_SUITE_P(
    Windows, HelpForTheWindowInUse,
    ::testing::Values(
        WindowCase{"MainWindow",
                   [](const QString& settings) { return std::make_unique<TfrmMain>(settings); },
                   HelpContext::MainWindow},
        WindowCase{"Navigator",
                   [](const QString&) { return std::make_unique<TFrmVBPrintJ>(); },
                   HelpContext::Navigator},
        WindowCase{"Preview", [](const QString&) { return std::make_unique<TfrmPreview>(); },
                   HelpContext::Preview},
        WindowCase{"PrintStatus",
                   [](const QString&) { return std::make_unique<TfrmPrintStatus>(); },
                   HelpContext::Printing},
        WindowCase{"FormattingOptions",
                   [](const QString& settings) {
                       return std::make_unique<TdlgPrintOptions>(settings);
                   },
                   HelpContext::Options},
        WindowCase{"PageSetup",
                   [](const QString& settings) { return std::make_unique<TDlgPageSetup>(settings); },
                   HelpContext::PageSetup},
        WindowCase{"Fonts",
                   [](const QString& settings) { return std::make_unique<TdlgFontSetup>(settings); },
                   HelpContext::Fonts},
        WindowCase{"AboutBox", [](const QString&) { return std::make_unique<TAboutBox>(); },
                   HelpContext::About},
        WindowCase{"OpenDialog",
                   [](const QString&) {
                       auto dialog = std::make_unique<QFileDialog>();
                       // A native file dialog belongs to the system and would not receive the
                       // test's key events; Qt's own dialog is an ordinary widget that does.
                       dialog->setOption(QFileDialog::DontUseNativeDialog);
                       return dialog;
                   },
                   HelpContext::MainWindow}));

// The lookup climbs from a widget to its parents until one has a topic, so a plain child of the
// print dialog gets the dialog's. A widget without such a parent, or no widget at all, ends at the
// contents.
TEST(HelpKeys, ThePrintDialogAndWhatItOpensHaveThePrintingTopic) {
    QPrinter printer;
    QPrintDialog dialog(&printer);
    EXPECT_EQ(HelpContextOf(&dialog), HelpContext::Printing);
    QWidget inside(&dialog);
    EXPECT_EQ(HelpContextOf(&inside), HelpContext::Printing) << "found through the parents";
    EXPECT_EQ(HelpContextOf(nullptr), HelpContext::Contents);
    QWidget stray;
    EXPECT_EQ(HelpContextOf(&stray), HelpContext::Contents);
}

// Looks up each item by its exact text, ampersand included, in all the window's menus, and
// highlights it without opening the menu. The topic thus depends on the active item and not on the
// menu around it.
TEST(HelpKeys, AnOpenMenuGivesTheTopicOfItsHighlightedItem) {
    test::ScratchDir dir;
    TfrmMain window(dir.Path("Vellix.INI"));
    const struct {
        const char* item;
        int context;
    } cases[] = {{"Load &Clipboard Text", HelpContext::Clipboard},
                 {"&Add-On Clipboard Text", HelpContext::Clipboard},
                 {"&Print...", HelpContext::Printing},
                 {"Print Pre&view...", HelpContext::Preview},
                 {"&Recent Files", HelpContext::RecentFiles},
                 {"&Fonts...", HelpContext::Fonts},
                 {"&Page Setup...", HelpContext::PageSetup},
                 {"&Visual...", HelpContext::Options},
                 {"&About", HelpContext::About},
                 {"&Contents...", HelpContext::Contents},
                 {"E&xit", HelpContext::MainWindow}};
    // Disabled items cannot be highlighted; these are enabled once a job is built.
    window.Print1->setEnabled(true);
    window.PrintPreview1->setEnabled(true);
    const QList<QMenu*> menus = window.findChildren<QMenu*>();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        bool found = false;
        for (QMenu* menu : menus)
            for (QAction* action : menu->actions())
                if (action->text() == QLatin1String(c.item)) {
                    menu->setActiveAction(action);
                    EXPECT_EQ(HelpContextOf(menu), c.context);
                    found = true;
                }
        // Without this a renamed item would match nothing and its case would pass unchecked.
        EXPECT_TRUE(found);
    }
    // The recent files' own entries, each named by its file.
    window.LUM1->Add(dir.Path("Ledger.vbp"));
    QMenu* recent = window.RecentFiles1->menu();
    ASSERT_FALSE(recent->actions().isEmpty());
    // The settings folder is empty, so the list holds just the file added above. Taking the last
    // action passes over a separator at the top of the submenu.
    recent->setActiveAction(recent->actions().last());
    EXPECT_EQ(HelpContextOf(recent), HelpContext::RecentFiles);
}

// While a menu is open the keys go to the menu and not to the window below it. The topic therefore
// has to be read from the highlighted item before the menu closes and the highlight is lost.
TEST(HelpKeys, F1OnAnOpenMenuClosesItAndAsksForItsItemsTopic) {
    test::ScratchDir dir;
    HelpKeysProbe probe;
    TfrmMain window(dir.Path("Vellix.INI"));
    ShowActive(window);
    QMenu* options = nullptr;
    for (QAction* top : window.menuBar()->actions())
        if (top->text() == QStringLiteral("&Options")) options = top->menu();
    ASSERT_NE(options, nullptr);
    // popup() returns at once, whereas exec() would wait for the menu to close and the key below
    // could not be sent.
    options->popup(window.mapToGlobal(QPoint(10, 10)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(options));
    options->setActiveAction(window.LoadClipboard1);
    QTest::keyClick(options, Qt::Key_F1);
    EXPECT_EQ(probe.asked, std::vector<int>{HelpContext::Clipboard});
    EXPECT_FALSE(options->isVisible());
}

TEST(HelpKeys, WithTheKeysInstalledTheMainWindowShowsItsTopicNotTheContents) {
    test::ScratchDir dir;
    TfrmMain window(dir.Path("Vellix.INI"));
    // Made after the window and so destroyed before it, as the lambda keeps a reference to the
    // window. If F1 also reached a shortcut of the window's own, the page shown could be the
    // contents and not main.html.
    const THelpKeys keys([&window](int context) { window.Help().ShowTopic(context); });
    ShowActive(window);
    PressF1(window);
    EXPECT_EQ(window.Help().ShownPage(), "main.html");
    EXPECT_TRUE(window.Help().isVisible());
    window.Help().close();
}

// Escape is sent once to the text and once to a button, since each handles keys in its own way and
// either could swallow it. The second round also shows that a closed help window can be shown
// again.
TEST(HelpWindow, EscapeClosesIt) {
    THelpWindow help;
    help.ShowTopic(HelpContext::Navigator);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    QTest::keyClick(help.Browser(), Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    help.ShowTopic(HelpContext::Preview);
    QTest::keyClick(help.cmdContents, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible()) << "wherever the focus is in it";
}

TEST(HelpWindow, BackAndForwardStepThroughTheTopicsSeen) {
    THelpWindow help;
    EXPECT_FALSE(help.cmdBack->isEnabled());
    EXPECT_FALSE(help.cmdForward->isEnabled());
    help.ShowTopic(HelpContext::MainWindow);
    help.ShowTopic(HelpContext::Navigator);
    help.ShowTopic(HelpContext::Navigator); // asked for twice: one step
    help.ShowTopic(HelpContext::Preview);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&help));
    EXPECT_TRUE(help.cmdBack->isEnabled());
    EXPECT_FALSE(help.cmdForward->isEnabled());
    QTest::mouseClick(help.cmdBack, Qt::LeftButton);
    EXPECT_EQ(help.ShownPage(), "navigator.html");
    QTest::mouseClick(help.cmdBack, Qt::LeftButton);
    EXPECT_EQ(help.ShownPage(), "main.html");
    EXPECT_FALSE(help.cmdBack->isEnabled());
    EXPECT_TRUE(help.cmdForward->isEnabled());
    QTest::mouseClick(help.cmdForward, Qt::LeftButton);
    EXPECT_EQ(help.ShownPage(), "navigator.html");
    // The keys, from wherever the focus is.
    QTest::keyClick(help.cmdForward, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(help.ShownPage(), "preview.html");
    QTest::keyClick(help.Browser(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(help.ShownPage(), "navigator.html");
    // Opening the contents is a step like any other, so Back returns from it to the topic that was
    // open.
    QTest::mouseClick(help.cmdContents, Qt::LeftButton);
    EXPECT_EQ(help.ShownPage(), "contents.html");
    QTest::mouseClick(help.cmdBack, Qt::LeftButton);
    EXPECT_EQ(help.ShownPage(), "navigator.html");
    EXPECT_EQ(help.windowTitle(), "Vellix Help: The print job navigator");
}

TEST(HelpTopics, EveryTopicIsThereWithATitleAndEveryLinkLeadsToATopic) {
    const QStringList pages = THelpWindow::TopicPages();
    // A fixed count, so that a page dropped from the list is noticed; adding or removing a topic
    // means changing this number too.
    EXPECT_EQ(pages.size(), 12);
    // Captures all that stands between the quotes, and the whole of it has to be a page name. A
    // link to the web, or one with an anchor such as main.html#top, therefore fails.
    const QRegularExpression link(QStringLiteral("href=\"([^\"]*)\""));
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString html = Topic(page);
        ASSERT_FALSE(html.isEmpty());
        EXPECT_TRUE(html.contains(QStringLiteral("<title>")));
        for (const QRegularExpressionMatch& m : link.globalMatch(html))
            EXPECT_TRUE(pages.contains(m.captured(1))) << m.captured(1).toStdString();
        if (page != QStringLiteral("contents.html")) {
            EXPECT_TRUE(html.contains(QStringLiteral("href=\"contents.html\"")));
        }
    }
    // The contents lead to every topic.
    for (const QString& page : pages)
        if (page != QStringLiteral("contents.html")) {
            // The name is searched for together with its quotes, so it has to be the complete link
            // and not the tail of a longer name.
            EXPECT_TRUE(Topic(QStringLiteral("contents.html")).contains(u'"' + page + u'"'))
                << page.toStdString();
        }
}

TEST(HelpTopics, TheClockPanelIsToldAsItShowsItself) {
    const QString main = Topic(QStringLiteral("main.html"));
    // The labels come from the code that fills the panel, so a label renamed there fails here
    // until the help page follows.
    for (const TClockCell& cell : ResourceModeCells(QRect(0, 0, 300, 20), 2, {}, 0)) {
        // Takes the part before the first colon, as the value after it changes: a cell reading
        // "Label: 42" would be looked up as "Label".
        const QString label = cell.Text.section(u':', 0, 0);
        EXPECT_TRUE(main.contains(QStringLiteral("<b>") + label + QStringLiteral("</b>")))
            << label.toStdString();
    }
    for (const char* lock : {"NUM", "CAPS", "SCRL"})
        EXPECT_TRUE(main.contains(QLatin1String(lock))) << lock;
    EXPECT_FALSE(main.contains(QStringLiteral("free memory"), Qt::CaseInsensitive));
}
