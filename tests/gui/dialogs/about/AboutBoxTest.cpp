// The about box: what it shows from a given machine report, where its controls sit, and how
// it closes and moves, shown modally as the main window shows it.

#include "gui/dialogs/about/AboutBox.h"

#include "gui/dialogs/about/AboutBoxDlg.h"
#include "gui/ModalAnswers.h"

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

using namespace vellix;
using vellix::test::AnswerNextModal;

namespace {

// A fixed report, so that the labels can be compared word for word on any machine. CompanyName is
// left unset, and the box then shows the program's own name. The disk figure is not a whole number
// of millions, so rounding shows in its label.
TSystemReport KnownMachine() {
    TSystemReport report;
    report.UserName = QStringLiteral("Ada Lovelace");
    report.WinVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    report.DosVersion = QStringLiteral("glibc 2.36");
    report.Kernel = QStringLiteral("Linux 6.1.0-18-amd64");
    report.CoProcessor = QStringLiteral("Present");
    report.CPU = QStringLiteral("486 or better");
    report.FreeMemoryBytes = 2500000;
    report.FreeResourcesPercent = 62;
    report.FreeDiskBytes = 41234567890;
    return report;
}

// Each test gets its own component and report. Tests of texts and places look at a box that is
// never shown; tests of keys, mouse and closing go through Execute, which does not return until
// the box has closed.
class AboutBox : public ::testing::Test {
protected:
    TAboutBoxDlg about;
    TSystemReport machine = KnownMachine();

    AboutBox() {
        // The reader copies the report when it is asked and not now, so a test may still change
        // the machine before it calls Fill or Execute.
        about.SetSystemReader([this] { return machine; });
    }

    // Runs Execute, answering the box with `answer` once it is up; the answer must close it.
    void WhenShown(std::function<void(TAboutBox*)> answer) {
        // The answer is handed over first because Execute blocks. Given afterwards, it would come
        // too late, and nothing would close the box.
        AnswerNextModal<TAboutBox>(std::move(answer));
        about.Execute();
    }

    // The event goes straight to the given widget, whatever lies over that point on the screen.
    // The point is in that widget's coordinates, and its global position is worked out afresh from
    // where the window stands now. The held buttons are those down after the event, so a release
    // passes none, and a move names its button only there.
    static void Mouse(QWidget* to, QEvent::Type type, QPoint at, Qt::MouseButton button,
                      Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), QPointF(to->mapToGlobal(at)), button, held,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(to, &event);
    }

    // Sends a press without a release, so the box has to act on the press itself. The event has
    // been handled when sendEvent returns, and the outcome can be checked at once.
    static void Key(QWidget* to, int key) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        QCoreApplication::sendEvent(to, &press);
    }
};

TEST_F(AboutBox, ShowsTheProductAndThisMachinesFigures) {
    TAboutBox box;
    about.Fill(box);
    EXPECT_EQ(box.windowTitle(), QStringLiteral("About The Vellix"));
    EXPECT_EQ(box.ProductName->text(), QStringLiteral("The Vellix"));
    EXPECT_EQ(box.Version->text(), QStringLiteral("1.30"));
    EXPECT_FALSE(box.CopyRight->text().isEmpty());
    EXPECT_FALSE(box.Comments->text().isEmpty());
    EXPECT_EQ(box.UserName->text(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(box.CompanyName->text(), QStringLiteral("The Vellix")) << "the program's own name";
    EXPECT_EQ(box.WinVersion->text(), QStringLiteral("Debian GNU/Linux 12 (bookworm)"));
    EXPECT_EQ(box.DosVersion->text(), QStringLiteral("glibc 2.36"));
    EXPECT_EQ(box.Kernel->text(), QStringLiteral("Linux 6.1.0-18-amd64"));
    EXPECT_EQ(box.CoProcessor->text(), QStringLiteral("Present"));
    EXPECT_EQ(box.CPU->text(), QStringLiteral("486 or better"));
    EXPECT_EQ(box.FreeMemory->text(), QStringLiteral("2500 KB"));
    EXPECT_EQ(box.FreeResources->text(), QStringLiteral("62%"));
    // Millions of bytes with the rest dropped: 41234567890 gives 41234. Units of 1024 times 1024
    // would give 39324.
    EXPECT_EQ(box.FreeDisk->text(), QStringLiteral("41234 MB"));
    EXPECT_FALSE(box.ProgramIcon->pixmap().isNull());
}

// A text that is not set leaves its label at the caption it was made with, which is the label's
// own name. Numbers have no such state on screen and show as 0. CompanyName is the exception, as
// it falls back to the program's name.
TEST_F(AboutBox, AFigureThatCannotBeHadKeepsItsCaptionOrShowsNought) {
    TAboutBox box;
    // This takes the place of the reader that the fixture set.
    about.SetSystemReader([] { return TSystemReport{}; });
    about.Fill(box);
    EXPECT_EQ(box.UserName->text(), QStringLiteral("UserName"));
    EXPECT_EQ(box.CompanyName->text(), QStringLiteral("The Vellix"));
    EXPECT_EQ(box.WinVersion->text(), QStringLiteral("WinVersion"));
    EXPECT_EQ(box.Kernel->text(), QStringLiteral("Kernel"));
    EXPECT_EQ(box.DosVersion->text(), QStringLiteral("DosVersion"));
    EXPECT_EQ(box.CoProcessor->text(), QStringLiteral("CoProcessor"));
    EXPECT_EQ(box.CPU->text(), QStringLiteral("CPU"));
    EXPECT_EQ(box.FreeMemory->text(), QStringLiteral("0 KB"));
    EXPECT_EQ(box.FreeResources->text(), QStringLiteral("0%"));
    EXPECT_EQ(box.FreeDisk->text(), QStringLiteral("0 MB"));
}

TEST_F(AboutBox, ANameWiderThanItsLabelIsCutWithTheWholeNameInItsHint) {
    machine.UserName = QStringLiteral("Wwwwwwwwwwwwwwwwwwwwwwwwwwwwww");
    TAboutBox box;
    about.Fill(box);
    // This is the single ellipsis character. It counts towards the width, so the cut text and the
    // mark together must fit the label.
    EXPECT_TRUE(box.UserName->text().endsWith(QChar(0x2026)));
    EXPECT_LE(box.UserName->fontMetrics().horizontalAdvance(box.UserName->text()),
              box.UserName->width());
    // The hint takes the name from the report and not from the label, which no longer holds all of
    // it.
    EXPECT_EQ(box.UserName->toolTip(), *machine.UserName);
}

TEST_F(AboutBox, TextsAreCutAt255Characters) {
    // Of the 300 characters given, 255 come back.
    about.SetComments(QString(300, u'x'));
    EXPECT_EQ(about.Comments().size(), 255);
}

// The name is the object name by which the control is found, and the rectangle is in the
// coordinates of the control's own parent, which need not be the window.
struct Placed {
    const char* name;
    QRect where;
};

TEST_F(AboutBox, IsABorderlessWindowWithItsControlsInTheirPlaces) {
    TAboutBox box;
    EXPECT_EQ(box.size(), QSize(313, 369));
    EXPECT_TRUE(box.windowFlags() & Qt::FramelessWindowHint);
    // The panel covers the whole window, so a press anywhere on the background lands on it. Since
    // the window has no frame to be dragged by, this panel is what moves it.
    EXPECT_EQ(box.DragBlotter1->geometry(), QRect(0, 0, 313, 369));
    EXPECT_EQ(box.DragBlotter1->MoveWho(), TWhoToMove::mwParent);
    EXPECT_EQ(box.DragBlotter1->Color(), kBlotterNavy);
    EXPECT_EQ(box.DragBlotter1->BorderWidth(), 8);
    const Placed table[] = {
        {"Panel1", QRect(8, 8, 281, 93)},
        {"ProgramIcon", QRect(8, 8, 32, 32)},
        {"SpeedButton1", QRect(264, 320, 33, 33)},
    };
    for (const Placed& p : table) {
        const auto* widget = box.findChild<QWidget*>(QString::fromLatin1(p.name));
        ASSERT_NE(widget, nullptr) << p.name;
        EXPECT_EQ(widget->geometry(), p.where) << p.name;
    }
    // Rows are 16 apart within a group and 24 between groups: 112 and 128, then 152 to 216, then
    // 240 to 272. Kernel stands last in this list but fills the row at 216, between CPU and
    // FreeMemory.
    const std::pair<QLabel*, QPoint> labels[] = {
        {box.ProductName, {56, 8}},   {box.Version, {56, 28}},      {box.CopyRight, {8, 52}},
        {box.Comments, {8, 72}},      {box.UserName, {128, 112}},   {box.CompanyName, {128, 128}},
        {box.WinVersion, {128, 152}}, {box.DosVersion, {128, 168}}, {box.CoProcessor, {128, 184}},
        {box.CPU, {128, 200}},        {box.FreeMemory, {128, 240}}, {box.FreeResources, {128, 256}},
        {box.FreeDisk, {128, 272}},   {box.Kernel, {128, 216}},
    };
    for (const auto& [label, at] : labels)
        EXPECT_EQ(label->pos(), at) << label->objectName().toStdString();
    EXPECT_EQ(box.Comments->width(), 265);
    EXPECT_TRUE(box.Comments->wordWrap());
    // Each figure under a caption that says what it is on this kind of machine.
    const std::pair<const char*, const char*> captions[] = {{"WinVersion", "System:"},
                                                            {"DosVersion", "C Library:"},
                                                            {"Kernel", "Kernel:"},
                                                            {"CompanyName", "Company:"}};
    for (const auto& [value, caption] : captions) {
        // A caption's object name is the word caption, a space and the name of the label it
        // belongs to, as in "caption Kernel". Renaming a value label means renaming its caption
        // too.
        const auto* label = box.findChild<QLabel*>(QStringLiteral("caption ") + value);
        ASSERT_NE(label, nullptr) << value;
        EXPECT_EQ(label->text(), caption);
    }
    EXPECT_TRUE(box.ProductName->font().bold());
}

TEST_F(AboutBox, EscapeClosesItWhenTheButtonDoesNotHaveTheFocus) {
    // Shows that the answer ran at all. If no box came up, the checks inside it would be skipped
    // and the test would pass without them.
    bool shown = false;
    WhenShown([&](TAboutBox* box) {
        shown = true;
        box->SpeedButton1->clearFocus();
        EXPECT_FALSE(box->SpeedButton1->hasFocus());
        Key(box->FreeDisk, Qt::Key_Escape);
        EXPECT_FALSE(box->isVisible());
        // Closes the box even after a failed check, since Execute would otherwise never return.
        if (box->isVisible()) box->close();
    });
    EXPECT_TRUE(shown);
}

TEST_F(AboutBox, EscapeReachesTheBoxBeforeTheButtonThatHasTheFocus) {
    WhenShown([&](TAboutBox* box) {
        box->SpeedButton1->setFocus();
        // The key is sent to the button itself, the place where a real Escape would arrive while
        // the button has the focus.
        Key(box->SpeedButton1, Qt::Key_Escape);
        EXPECT_FALSE(box->isVisible());
        if (box->isVisible()) box->close();
    });
}

TEST_F(AboutBox, OtherKeysLeaveItOpen) {
    WhenShown([&](TAboutBox* box) {
        Key(box->FreeDisk, Qt::Key_A);
        EXPECT_TRUE(box->isVisible());
        // The box is rightly still open at this point, so the test has to close it to end Execute.
        box->close();
    });
}

TEST_F(AboutBox, ThePictureButtonClosesIt) {
    WhenShown([&](TAboutBox* box) {
        box->SpeedButton1->click();
        EXPECT_FALSE(box->isVisible());
        if (box->isVisible()) box->close();
    });
}

// A drag of no distance: the window must not jump to the pointer, nor may the click be taken as a
// wish to close.
TEST_F(AboutBox, APressAndReleaseWithoutMovementLeavesTheWindowWhereItIs) {
    WhenShown([&](TAboutBox* box) {
        const QPoint before = box->pos();
        Mouse(box->DragBlotter1, QEvent::MouseButtonPress, {150, 300}, Qt::LeftButton,
              Qt::LeftButton);
        Mouse(box->DragBlotter1, QEvent::MouseButtonRelease, {150, 300}, Qt::LeftButton,
              Qt::NoButton);
        EXPECT_EQ(box->pos(), before);
        EXPECT_TRUE(box->isVisible());
        box->close();
    });
}

TEST_F(AboutBox, DraggingAnyPointOfTheBackgroundMovesTheWindow) {
    WhenShown([&](TAboutBox* box) {
        const QPoint before = box->pos();
        // Over a value label: the label lets the press through to the panel beneath.
        const QPoint onLabel = box->FreeDisk->geometry().center();
        // Only the press goes to the label. The move and the release go to the panel, which by
        // then holds the drag, so their points are in its coordinates.
        Mouse(box->FreeDisk, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
        EXPECT_TRUE(box->DragBlotter1->IsDragging());
        Mouse(box->DragBlotter1, QEvent::MouseMove, onLabel + QPoint(40, -25), Qt::NoButton,
              Qt::LeftButton);
        Mouse(box->DragBlotter1, QEvent::MouseButtonRelease, onLabel + QPoint(40, -25),
              Qt::LeftButton, Qt::NoButton);
        // The window moves by the pointer's path, from where the press fell, 5 and 5 inside the
        // label, to 40 right of and 25 above the label's centre. That is about half the label's
        // width plus 35 across, and half its height less 30 down.
        EXPECT_EQ(box->pos(),
                  before + (onLabel + QPoint(40, -25)) - (box->FreeDisk->pos() + QPoint(5, 5)));
        EXPECT_TRUE(box->isVisible()) << "a move does not end the box";
        box->close();
    });
}

TEST_F(AboutBox, ARightButtonDragDoesNothing) {
    WhenShown([&](TAboutBox* box) {
        const QPoint before = box->pos();
        Mouse(box->DragBlotter1, QEvent::MouseButtonPress, {150, 300}, Qt::RightButton,
              Qt::RightButton);
        // The pointer travels 40 each way, so a drag begun by the wrong button would show in the
        // window's position.
        Mouse(box->DragBlotter1, QEvent::MouseMove, {190, 340}, Qt::NoButton, Qt::RightButton);
        Mouse(box->DragBlotter1, QEvent::MouseButtonRelease, {190, 340}, Qt::RightButton,
              Qt::NoButton);
        EXPECT_FALSE(box->DragBlotter1->IsDragging());
        EXPECT_EQ(box->pos(), before);
        box->close();
    });
}

TEST_F(AboutBox, StaysUsableOverADisabledOwner) {
    QWidget owner;
    owner.show();
    owner.setEnabled(false);
    // A second component with an owner, since the one in the fixture has none.
    TAboutBoxDlg held(&owner);
    held.SetSystemReader([] { return KnownMachine(); });
    // Starts as false, so the test also fails if no box appears. The state is copied out because
    // the box cannot be asked after it has closed.
    bool enabled = false;
    AnswerNextModal<TAboutBox>([&](TAboutBox* box) {
        enabled = box->isEnabled() && box->SpeedButton1->isEnabled();
        box->close();
    });
    held.Execute();
    EXPECT_TRUE(enabled);
}

TEST_F(AboutBox, IsFreedWhenItCloses) {
    WhenShown([](TAboutBox* box) { box->close(); });
    // Deferred deletions wait for an event loop, and none runs here once Execute has returned, so
    // they are carried out by hand before looking for the box.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Hidden windows are listed too, so a box that was closed but not freed would be found.
    for (QWidget* window : QApplication::topLevelWidgets())
        EXPECT_EQ(qobject_cast<TAboutBox*>(window), nullptr);
}

} // namespace
