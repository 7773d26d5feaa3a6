// The main window as it first shows and as every command leaves it: its fixed size, the
// whole status text and every clock cell at each text the window writes, the titles, and the
// keys a user presses. Run once as it stands and once with QT_SCALE_FACTOR=2.

#include "gui/controls/Gauge.h"
#include "gui/controls/KeyboardLocks.h"
#include "gui/controls/MenuBitBtn.h"
#include "gui/controls/PanelClock.h"
#include "gui/controls/StatusLabel.h"
#include "gui/controls/WindowFrame.h"
#include "gui/ModalAnswers.h"
#include "gui/navigator/FrmVBPrintJ.h"
#include "gui/preview/FrmPreview.h"
#include "gui/shell/ApplicationSetup.h"
#include "gui/shell/FrmPrintStatus.h"
#include "gui/shell/LastUsedMenu.h"
#include "gui/shell/MainWindow.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QCompleter>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <utility>
#include <vector>

using namespace vellix;
using test::AnswerNextModal;

namespace {

// Each status text as it was painted, and whether it showed whole.
class TStatusRecorder : public QObject {
public:
    explicit TStatusRecorder(TStatusLabel* label) : label_(label) {
        label->installEventFilter(this);
    }
    std::vector<std::pair<QString, bool>> Painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == label_ && event->type() == QEvent::Paint &&
            (Painted.empty() || Painted.back().first != label_->text()))
            Painted.emplace_back(label_->text(), label_->IsWhole());
        return false;
    }

private:
    TStatusLabel* label_;
};

class MainWindowLayout : public ::testing::Test {
protected:
    test::ScratchDir dir;
    std::unique_ptr<TfrmMain> window;

    void SetUp() override {
        window = std::make_unique<TfrmMain>(dir.Path("Vellix.INI"));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    // Every clock cell, with all three locks on, lies inside the panel and holds its text
    // whole; the panel itself lies inside the window.
    void ExpectEveryClockCellWhole(const std::string& when) {
        TPanelClock& clock = *window->PanelClock1;
        clock.SetLockReader([] { return kNumLock | kCapsLock | kScrollLock; });
        clock.TimerTick();
        clock.repaint();
        const QRect inWindow(clock.mapTo(window.get(), QPoint(0, 0)), clock.size());
        EXPECT_TRUE(window->rect().contains(inWindow)) << when;
        const std::vector<TClockCell> cells = clock.Cells();
        ASSERT_EQ(cells.size(), 4u) << when;
        const QFontMetrics metrics(clock.font());
        for (const TClockCell& cell : cells) {
            EXPECT_TRUE(clock.rect().contains(cell.Rect)) << when;
            const QRect inside = CellInside(cell.Rect, clock.Bevel(), clock.BevelWidth());
            EXPECT_LE(metrics.horizontalAdvance(cell.Text) + 1, inside.width())
                << when << ": \"" << cell.Text.toStdString() << "\"";
            EXPECT_FALSE(cell.Text.isEmpty()) << when;
        }
    }
};

} // namespace

TEST_F(MainWindowLayout, RunsAtTheScaleFactorTheTestAsksFor) {
    const double asked = qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                             ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                             : 1.0;
    EXPECT_DOUBLE_EQ(window->devicePixelRatioF(), asked);
}

TEST_F(MainWindowLayout, IsASmallFixedWindowThatCannotBeMaximized) {
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    EXPECT_EQ(window->size(), window->minimumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(FixedWindowHints().Functions & (1U << 4), 0u) << "no maximize function";
    EXPECT_EQ(FixedWindowHints().Functions & (1U << 1), 0u) << "no resize function";
    EXPECT_NE(FixedWindowHints().Decorations & (1U << 5), 0u) << "a minimize button";

    // The tool panel, the gauge and the status strip share the panel's width.
    EXPECT_GE(window->Panel1->width(), TfrmMain::kToolPanelSize.width());
    EXPECT_GE(window->Panel1->height(), TfrmMain::kToolPanelSize.height());
    EXPECT_EQ(window->G1->width(), window->Panel1->width());
    EXPECT_EQ(window->G1->height(), 9);
    EXPECT_EQ(window->G1->BoxWidth(), 5);
    EXPECT_EQ(window->G1->BoxColor(), kGaugeMaroon);
    EXPECT_EQ(window->G1->BoxMidColor(), kGaugeMaroon);
    EXPECT_EQ(window->G1->BoxEndColor(), kGaugeMaroon);
    EXPECT_EQ(window->PanelClock1->size(), QSize(192, 17));
    EXPECT_EQ(window->PanelClock1->ClockWidth(), 86);
    EXPECT_EQ(window->PanelClock1->Hint(), "Click to see system resources");
    EXPECT_EQ(window->PanelClock1->Hint2(), "Click to see clock");
    EXPECT_EQ(window->PanelClock1->geometry().right(),
              window->PanelClock1->parentWidget()->width() - 3)
        << "at the strip's right end";
}

TEST_F(MainWindowLayout, EveryStatusTextShowsWholeAndTheWindowKeepsItsSize) {
    const QSize size = window->size();
    ExpectEveryClockCellWhole("at start");
    EXPECT_TRUE(window->lblStatus->IsWhole()) << "at start";
    for (const QString& text : TfrmMain::StatusTexts()) {
        window->lblStatus->SetStatus(text);
        EXPECT_TRUE(window->lblStatus->IsWhole()) << text.toStdString();
        EXPECT_EQ(window->size(), size) << text.toStdString();
        ExpectEveryClockCellWhole(text.toStdString());
    }
    window->PanelClock1->Click(); // the resource figures
    for (const TClockCell& cell : window->PanelClock1->Cells())
        EXPECT_LE(window->PanelClock1->fontMetrics().horizontalAdvance(cell.Text) + 2,
                  cell.Rect.width())
            << cell.Text.toStdString();
}

TEST_F(MainWindowLayout, WhatAProjectAndAFileWriteInTheStatusShowsWhole) {
    const QSize size = window->size();
    const QPoint place = window->pos();
    TStatusRecorder recorder(window->lblStatus);
    AnswerNextModal<TFrmVBPrintJ>([](TFrmVBPrintJ* navigator) {
        navigator->Selection().AddToSelection(1);
        navigator->close();
    });
    window->CurrentFile = test::SourcePath("examples/ledger/Ledger.vbp");
    window->OpenSourceFile();
    window->CurrentFile = test::SourcePath("examples/ledger/modData.bas");
    window->OpenSourceFile();
    ASSERT_GT(recorder.Painted.size(), 5u) << "the stages were painted as they came";
    // A line of the project file may be longer than any window: its middle is left out.
    for (const auto& [text, whole] : recorder.Painted)
        EXPECT_TRUE(whole || text.startsWith("Loading ")) << text.toStdString();
    EXPECT_EQ(window->size(), size) << "a build never resizes the window";
    EXPECT_EQ(window->pos(), place);
}

TEST_F(MainWindowLayout, TitlesAreTheProgramsOwn) {
    SetUpApplication();
    // Qt appends a display name, once one is set, to every title it hands the window system.
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QGuiApplication::applicationName());
    EXPECT_EQ(window->windowTitle(), "Vellix");
    EXPECT_EQ(window->PrintStatus->windowTitle(), "Print Status");
    window->CurrentFile = test::SourcePath("examples/ledger/modData.bas");
    window->OpenSourceFile();
    QString caption;
    AnswerNextModal<TfrmPreview>([&caption](TfrmPreview* preview) {
        caption = preview->windowTitle();
        preview->close();
    });
    window->cmdPreviewClick();
    EXPECT_EQ(caption, window->CurrentFile + "(Preview)");
}

TEST_F(MainWindowLayout, FormattingShowsItsF10AndTheRecentFilesTheirSeparator) {
    const QList<QAction*> options = window->menuBar()->actions()[1]->menu()->actions();
    QAction* formatting = options.front();
    ASSERT_NE(formatting->menu(), nullptr);
    EXPECT_EQ(formatting->text(), "&Formatting");
    EXPECT_EQ(formatting->shortcut(), QKeySequence(Qt::Key_F10));

    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->windowHandle(), Qt::Key_F10);
    EXPECT_EQ(QApplication::activePopupWidget(), formatting->menu()) << "F10 opens it";
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();

    QMenu* recent = window->RecentFiles1->menu();
    window->LUM1->Add(dir.Path("a.bas"));
    window->LUM1->Add(dir.Path("b.bas"));
    recent->popup(QPoint(0, 0));
    ASSERT_NE(window->LUM1->Separator(), nullptr);
    const QRect separator = recent->actionGeometry(window->LUM1->Separator());
    EXPECT_FALSE(separator.isEmpty()) << "the separator above the files takes its place";
    EXPECT_GT(separator.top(), 0) << "apart from the menu's frame, so that it shows";
    recent->close();
}

TEST_F(MainWindowLayout, EnterOnAFocusedToolButtonPressesIt) {
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->cmdOpen->setFocus();
    bool opened = false;
    AnswerNextModal<QFileDialog>([&opened](QFileDialog* od) {
        opened = true;
        od->reject();
    });
    QTest::keyClick(window->windowHandle(), Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&opened] { return opened; }, 5000));
}

TEST_F(MainWindowLayout, TheFirstKeyAfterTheOpenDialogReachesTheWindow) {
    const QString path = test::SourcePath("examples/ledger/modData.bas");
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    // Typed as a user types, with the name completion's list open when Return is pressed in
    // it.
    bool listShown = false;
    AnswerNextModal<QFileDialog>([&](QFileDialog* od) {
        auto* name = od->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setFocus();
        QTest::keyClicks(name, path);
        QCompleter* completer = name->completer();
        // The folder's names come from a thread; on a busy machine they may come after the
        // last key, when the list is no longer asked for by typing, so it is asked for here.
        // Under the sanitizers on a loaded machine they have come after more than five
        // seconds.
        listShown = QTest::qWaitFor(
            [&] {
                if (!completer->popup()->isVisible()) completer->complete();
                return completer->popup()->isVisible();
            },
            30000);
        if (listShown) QTest::keyClick(completer->popup(), Qt::Key_Return);
        if (od->isVisible()) od->reject();
    });
    window->cmdOpenClick();
    ASSERT_TRUE(listShown);
    ASSERT_EQ(window->CurrentFile, path);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);

    bool previewed = false;
    AnswerNextModal<TfrmPreview>([&previewed](TfrmPreview* preview) {
        previewed = true;
        preview->close();
    });
    // The offscreen platform gives the activation back to no one; a window manager would.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window->windowHandle(), Qt::Key_F3);
    EXPECT_TRUE(QTest::qWaitFor([&previewed] { return previewed; }, 5000)) << "F3 previews";
}
