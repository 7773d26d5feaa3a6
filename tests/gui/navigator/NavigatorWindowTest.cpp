// The navigator window: the project outline it builds, its texts, and how the user works it
// -- drags, keys, double-clicks, popup menus, OK, Escape and help.

#include "gui/navigator/SourceOutline.h"
#include "LedgerNavigator.h"
#include "render/ImageRegistry.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace vellix;
using test::LedgerNavigator;

namespace {

// A separator has no caption to compare, so it comes back as "-". One list comparison then checks
// a menu's items, their order and where its separators stand.
QStringList ActionTexts(const QMenu& menu) {
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Shown and active, so that keys reach the outlines the way a user's do.
void ShowActive(QWidget& window) {
    window.show();
    // Showing a window leaves its activation to the window system. Making it active here gives its
    // focus widget the focus before a test sends keys or asks who has it.
    QApplication::setActiveWindow(&window);
}

// Brings a drag over the outline and drops it there; whether the outline took it.
bool DragInto(TOutline& outline, QMimeData& data) {
    // The events go to the viewport, because that is the widget of a scroll area that receives
    // drags. The drop is sent even when the enter was refused, so the two are tried separately.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(outline.viewport(), &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(outline.viewport(), &drop);
    // One acceptance is enough for true, so a false tells the caller that both the enter and the
    // drop were refused.
    return enter.isAccepted() || drop.isAccepted();
}

} // namespace

// No project is built here: the texts, the menus and the size must all be there once the window is
// constructed.
TEST(NavigatorWindow, ShowsItsCaptionInstructionsAndMenus) {
    TFrmVBPrintJ window;
    EXPECT_EQ(window.windowTitle(), "VB Project Print Job Navigator");
    EXPECT_EQ(window.Label4->text(),
              "Choose complete files or selected functions to be printed.  Drag these from the "
              "\"Project\" outline on the left to the \"Print Selections\" on the right. You can "
              "also use the Insert and Delete Keys when appropriate.");
    EXPECT_EQ(window.Label1->text(), "Project:");
    EXPECT_EQ(window.Label3->text(), "Print Selections");
    EXPECT_EQ(ActionTexts(*window.mnuOLSource), (QStringList{"Move Selected", "-", "Help"}));
    EXPECT_EQ(ActionTexts(*window.mnuOLSelection),
              (QStringList{"Remove All", "Remove Selection", "-", "Help"}));
    // These are lower bounds, so a window that opens larger still passes.
    EXPECT_GE(window.width(), 543);
    EXPECT_GE(window.height(), 458);
}

// Walks the outline in step with the model, files through NextSibling and procedures from
// FirstChild on. Node indices start at 1, and 0 means there is no such node, which is how each
// chain ends.
TEST(NavigatorWindow, BuildsTheProjectOutlineFileByFileWithTheirProcedures) {
    LedgerNavigator nav;
    const TOutline& source = *nav.window.OLSource;
    // The shape puts a file's procedures in parentheses, so the text before the first "(" is the
    // first file's name.
    EXPECT_EQ(test::OutlineShape(source).section(u'(', 0, 0), "frmMain.frm");
    int file = 1;
    for (const auto& model : nav.model.Files) {
        const TOutlineNode node = *source.Item(file);
        EXPECT_EQ(node.Text, model->FileName);
        // The node must hold the address of the model's own file, not of a copy, and likewise for
        // procedures below. Choosing a node can then mark the very object that gets printed.
        EXPECT_EQ(node.Data, model.get());
        EXPECT_EQ(node.Level, 0);
        EXPECT_FALSE(node.Hint.isEmpty());
        int child = node.FirstChild;
        for (const TSourceProc& proc : model->Procs) {
            // An assertion rather than an expectation, since with 0 there would be no node for
            // Item to give on the next line. The message names the procedure that is missing.
            ASSERT_NE(child, 0) << proc.Name.toStdString();
            const TOutlineNode procNode = *source.Item(child);
            EXPECT_EQ(procNode.Text, proc.Name);
            EXPECT_EQ(procNode.Data, &proc);
            EXPECT_EQ(procNode.Picture1, "FUNCTIONOPEN");
            EXPECT_EQ(procNode.Picture2, "FUNCTIONOPEN");
            child = procNode.NextSibling;
        }
        // After the last procedure the chain must be at its end; anything else would be a child
        // the model does not know.
        EXPECT_EQ(child, 0);
        file = node.NextSibling;
    }
    EXPECT_EQ(file, 0);
    EXPECT_EQ(source.topLevelItemCount(), nav.model.FileCount());
}

// The file to look up and the two picture names its node must carry. A form has two different
// names, while the other files give the same name twice.
struct PictureCase {
    const char* file;
    const char* picture1;
    const char* picture2;
};

// GoogleTest finds this by the argument's type and prints the file name when a case fails, instead
// of the bytes of the struct. It must stay in the same namespace as PictureCase.
void PrintTo(const PictureCase& c, std::ostream* os) {
    *os << c.file;
}

class NavigatorFilePictures : public ::testing::TestWithParam<PictureCase> {};

TEST_P(NavigatorFilePictures, FormsOpenAndCloseOtherFilesKeepOnePicture) {
    LedgerNavigator nav;
    const TOutlineNode node = *nav.window.OLSource->Item(nav.SourceNode(GetParam().file));
    EXPECT_EQ(node.Picture1, GetParam().picture1);
    EXPECT_EQ(node.Picture2, GetParam().picture2);
}

// Two forms, a module and a class: the class has no picture of its own and shares the module's.
INSTANTIATE_TEST_SUITE_P(Cases, NavigatorFilePictures,
                         ::testing::Values(PictureCase{"frmMain.frm", "FORMOPEN", "FORMCLOSE"},
                                           PictureCase{"frmEntry.frm", "FORMOPEN", "FORMCLOSE"},
                                           PictureCase{"modMain.bas", "MODULEOPEN", "MODULEOPEN"},
                                           PictureCase{"CAccount.cls", "MODULEOPEN",
                                                       "MODULEOPEN"}));

TEST(NavigatorWindow, BuildingTheOutlineReportsItsStatusAndRunsTheGaugeByFile) {
    TSourceMgt model;
    for (const char* name : {"A.bas", "B.bas", "C.bas", "D.bas", "E.bas", "F.bas"}) {
        auto file = std::make_unique<TSourceFile>();
        file->FileName = name;
        model.AddFile(std::move(file));
    }
    test::RecordingSink status;
    test::RecordingGauge gauge;
    // The gauge stands at 40 as if earlier work had left it there, so the build has to start by
    // setting 0. Clearing the record keeps this 40 out of the expected list.
    gauge.SetProgress(40);
    gauge.shown.clear();
    TFrmVBPrintJ window;
    window.BuildOutline(model, &gauge, &status, *window.OLSource);
    EXPECT_EQ(status.texts, QStringList{"Loading Enhanced Function Outline. Please Wait ..."});
    EXPECT_EQ(gauge.shown, (std::vector<int>{0, 17, 33, 50, 67, 83, 100, 0}));
}

TEST(NavigatorWindow, BuildingTheOutlineTakesItsPicturesIntoTheRegistry) {
    LedgerNavigator nav;
    // A picture is registered twice, under its plain name at 16 by 16 and with "@2x" added at
    // double that size. The assertions come before the sizes because a name that is not found
    // gives a null pointer.
    for (const char* name : {"FORMOPEN", "FORMCLOSE", "MODULEOPEN", "FUNCTIONOPEN"}) {
        const QImage* picture = FindImage(name);
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->size(), QSize(16, 16)) << name;
        const QImage* large = FindImage(QString(name) + "@2x");
        ASSERT_NE(large, nullptr) << name;
        EXPECT_EQ(large->size(), QSize(32, 32)) << name;
    }
}

TEST(NavigatorWindow, AnEmptyProjectBuildsAnEmptyOutline) {
    TSourceMgt model;
    TFrmVBPrintJ window;
    test::RecordingGauge gauge;
    // The status sink may be null, and a project without files must still build. Moving afterwards
    // finds no node to take and must not put an end marker into the empty selection.
    window.BuildOutline(model, &gauge, nullptr, *window.OLSource);
    EXPECT_EQ(window.OLSource->ItemCount(), 0);
    window.MnuMoveSelectedClick();
    EXPECT_EQ(window.OLSelection->ItemCount(), 0);
}

TEST(NavigatorWindow, TakesDragsFromTheProjectOutlineOnly) {
    LedgerNavigator nav;
    TFrmVBPrintJ& w = nav.window;
    // The handler is asked directly, with the widget the drag came from. The position stays at its
    // default, as the answer depends on the sender.
    EXPECT_TRUE(w.OLSelectionDragOver(w.OLSource, {}));
    EXPECT_FALSE(w.OLSelectionDragOver(w.OLSelection, {}));
    EXPECT_FALSE(w.OLSelectionDragOver(w.cmdOK, {}));
    EXPECT_FALSE(w.OLSelectionDragOver(nullptr, {})) << "a drag from another program";
}

TEST(NavigatorWindow, ADropFromTheProjectOutlineAddsItsSelectedNodes) {
    LedgerNavigator nav;
    // The drop carries no node itself: what it adds is whatever is selected in the project outline
    // at that moment.
    nav.window.OLSource->SetSelectedItem(nav.SourceNode("modData.bas", "ClosePeriod"));
    nav.window.OLSelectionDragDrop(nav.window.OLSource, {});
    EXPECT_EQ(nav.Selection(), "ClosePeriod (modData.bas),-End-");
    // The window's SourceNode holds the index of the node it took, while the helper of the same
    // name looks that index up by file and procedure.
    EXPECT_EQ(nav.window.SourceNode, nav.SourceNode("modData.bas", "ClosePeriod"));
}

TEST(NavigatorWindow, ADropFromAnywhereElseAddsNothing) {
    LedgerNavigator nav;
    // A file is selected first, so that a drop wrongly taken would have something to add and the
    // test would notice.
    nav.window.OLSource->SetSelectedItem(nav.SourceNode("modData.bas"));
    nav.window.OLSelectionDragDrop(nav.window.OLSelection, {});
    nav.window.OLSelectionDragDrop(nullptr, {});
    // And through the widget: a drag that no outline of this program started.
    nav.window.show();
    // The text names a file that is in the project, yet a drag from elsewhere must be refused
    // whatever it carries.
    QMimeData data;
    data.setText("modData.bas");
    EXPECT_FALSE(DragInto(*nav.window.OLSelection, data));
    EXPECT_EQ(nav.window.OLSelection->ItemCount(), 0);
    EXPECT_TRUE(nav.Marked().isEmpty());
}

TEST(NavigatorWindow, TheProjectOutlineTakesNoDrops) {
    LedgerNavigator nav;
    nav.window.show();
    QMimeData data;
    EXPECT_FALSE(DragInto(*nav.window.OLSource, data));
    EXPECT_EQ(nav.window.OLSource->topLevelItemCount(), nav.model.FileCount());
}

TEST(NavigatorWindow, InsertInTheProjectOutlineAddsAndDeleteInTheSelectionRemoves) {
    LedgerNavigator nav;
    ShowActive(nav.window);
    nav.window.OLSource->SetSelectedItem(nav.SourceNode("modMain.bas", "AppPath"));
    QTest::keyClick(nav.window.OLSource, Qt::Key_Insert);
    EXPECT_EQ(nav.Selection(), "AppPath (modMain.bas),-End-");
    // Node 1 is the procedure just added; the end marker follows it as node 2.
    nav.window.OLSelection->SetSelectedItem(1);
    QTest::keyClick(nav.window.OLSelection, Qt::Key_Delete);
    EXPECT_EQ(nav.Selection(), "-End-");
    EXPECT_TRUE(nav.Marked().isEmpty());
}

TEST(NavigatorWindow, EachKeyWorksOnlyInItsOwnOutline) {
    LedgerNavigator nav;
    ShowActive(nav.window);
    nav.Add("modMain.bas", "AppPath");
    nav.window.OLSelection->SetSelectedItem(1);
    nav.window.OLSource->SetSelectedItem(nav.SourceNode("modMain.bas", "AppPath"));
    // The procedure selected here is also in the selection outline, so a Delete that worked from
    // the wrong side would take it out. The Insert below has Main waiting in the same way. One
    // check at the end covers both keys.
    QTest::keyClick(nav.window.OLSource, Qt::Key_Delete);
    nav.window.OLSource->SetSelectedItem(nav.SourceNode("modMain.bas", "Main"));
    QTest::keyClick(nav.window.OLSelection, Qt::Key_Insert);
    EXPECT_EQ(nav.Selection(), "AppPath (modMain.bas),-End-");
    EXPECT_EQ(nav.Marked(), QStringList{"modMain.bas:AppPath"});
}

TEST(NavigatorWindow, DoubleClickingANodeAddsItWithoutExpandingIt) {
    LedgerNavigator nav;
    nav.window.show();
    TOutline& source = *nav.window.OLSource;
    QTreeWidgetItem* file = source.ItemAt(nav.SourceNode("modFormat.bas"));
    // The row is measured in viewport coordinates, so the mouse events below go to the viewport
    // too. The window has to be shown before this for the rows to be laid out.
    const QRect row = source.visualItemRect(file);
    // What the window system sends for a double click.
    QTest::mousePress(source.viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseRelease(source.viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseDClick(source.viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    QTest::mouseRelease(source.viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    EXPECT_EQ(nav.Selection().section(u'(', 0, 0), "modFormat.bas");
    EXPECT_TRUE(nav.File("modFormat.bas").WholeFile);
    // A tree expands a node on a double click unless told otherwise, so adding the file is not
    // enough: it must also have stayed closed.
    EXPECT_FALSE(file->isExpanded());
}

TEST(NavigatorWindow, EnterInAnOutlinePressesOK) {
    LedgerNavigator nav;
    ShowActive(nav.window);
    QTest::keyClick(nav.window.OLSource, Qt::Key_Return);
    // The key was sent to the outline, not to the button, and must still close the dialog as
    // accepted.
    EXPECT_FALSE(nav.window.isVisible());
    EXPECT_EQ(nav.window.result(), QDialog::Accepted);
}

TEST(NavigatorWindow, EscapeClosesTheWindow) {
    LedgerNavigator nav;
    ShowActive(nav.window);
    QTest::keyClick(nav.window.OLSelection, Qt::Key_Escape);
    EXPECT_FALSE(nav.window.isVisible());
}

TEST(NavigatorWindow, OKEndsTheModalRun) {
    LedgerNavigator nav;
    // exec does not return until the dialog ends, so the work is queued beforehand. The timer
    // fires inside the dialog's own event loop, adds a procedure and presses OK.
    QTimer::singleShot(0, &nav.window, [&] {
        nav.Add("modMain.bas", "Main");
        nav.window.cmdOKClick();
    });
    EXPECT_EQ(nav.window.exec(), QDialog::Accepted);
    EXPECT_FALSE(nav.window.isVisible());
    EXPECT_EQ(nav.Marked(), QStringList{"modMain.bas:Main"});
}

TEST(NavigatorWindow, TheCloseBoxEndsTheModalRunToo) {
    LedgerNavigator nav;
    // If closing the window did not end the loop, exec would never return and the test would hang
    // here.
    QTimer::singleShot(0, &nav.window, [&] { nav.window.close(); });
    nav.window.exec();
    EXPECT_FALSE(nav.window.isVisible());
}

TEST(NavigatorWindow, TheProjectOutlineHasTheFocusAndACurrentNodeWhenShown) {
    LedgerNavigator nav;
    ShowActive(nav.window);
    EXPECT_EQ(QApplication::focusWidget(), nav.window.OLSource);
    // Node 1 is the first file, so the Insert that follows adds it although the user has chosen
    // nothing yet.
    EXPECT_EQ(nav.window.OLSource->SelectedItem(), 1);
    QTest::keyClick(nav.window.OLSource, Qt::Key_Insert);
    EXPECT_EQ(nav.Selection().section(u'(', 0, 0), "frmMain.frm");
}

TEST(NavigatorWindow, AsksForHelpOnItsOwnTopic) {
    LedgerNavigator nav;
    QSignalSpy help(&nav.window, &TFrmVBPrintJ::HelpRequested);
    // Help is asked for in four ways: the button, the last item of either popup menu, and F1. The
    // window has to be active for the key alone, so it is shown just before that.
    nav.window.cmdHelp->click();
    nav.window.mnuOLSource->actions().last()->trigger();
    nav.window.mnuOLSelection->actions().last()->trigger();
    ShowActive(nav.window);
    QTest::keyClick(nav.window.OLSource, Qt::Key_F1);
    ASSERT_EQ(help.count(), 4);
    for (const QList<QVariant>& call : help)
        EXPECT_EQ(call.at(0).toInt(), 51);
}

TEST(NavigatorWindow, PopupItemsAreEnabledOnlyWhenTheyHaveSomethingToDo) {
    LedgerNavigator nav;
    TFrmVBPrintJ& w = nav.window;
    w.OLSource->SetSelectedItem(0);
    // Emitting the signal stands in for a right click, which is when the items are enabled or
    // disabled. Each menu is closed again before the next step, so that no open popup is left
    // behind.
    emit w.OLSource->customContextMenuRequested(QPoint(4, 4));
    EXPECT_FALSE(w.MnuMoveSelected->isEnabled());
    w.mnuOLSource->close();
    nav.Add("modMain.bas", "Main");
    // With the end marker selected there is nothing to remove singly, but the selection does hold
    // a procedure, so Remove All stays available.
    w.OLSelection->SetSelectedItem(w.Selection().EndMarker());
    emit w.OLSelection->customContextMenuRequested(QPoint(4, 4));
    EXPECT_FALSE(w.RemoveSelection1->isEnabled()) << "the end marker stays";
    EXPECT_TRUE(w.RemoveAll1->isEnabled());
    w.mnuOLSelection->close();
    w.OLSelection->SetSelectedItem(1);
    emit w.OLSelection->customContextMenuRequested(QPoint(4, 4));
    EXPECT_TRUE(w.RemoveSelection1->isEnabled());
    w.mnuOLSelection->close();
}

TEST(NavigatorWindow, DrawsTheProjectAndTheSelectionWithTheirPictures) {
    LedgerNavigator nav;
    nav.window.lblProjName->setText("Ledger.vbp");
    // An expanded form shows its open picture and its procedures' tags, which supply the two
    // colours looked for below.
    nav.window.OLSource->SetExpanded(nav.SourceNode("frmMain.frm"), true);
    nav.Add("modMain.bas");
    nav.Add("frmEntry.frm", "Form_Load");
    nav.Add("frmMain.frm", "Form_Load");
    nav.window.show();
    // Adding nodes selects them in the project outline, which can scroll it; the expanded form has
    // to be in view for the picture.
    nav.window.OLSource->scrollToTop();
    const QImage shot = nav.window.grab().toImage();
    // With the variable set, the picture is also saved to the path it holds. The checks do not
    // depend on it.
    if (const QByteArray path = qgetenv("VELLIX_GRAB_NAVIGATOR"); !path.isEmpty())
        shot.save(QString::fromLocal8Bit(path));
    // The procedure tag's violet and the open form's title blue, from the pictures themselves.
    bool violet = false, blue = false;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            // The mask drops the alpha byte, so an opaque 0xFF7A4CB5 compares as 0x7A4CB5. A
            // single pixel of the exact colour is enough.
            const QRgb pixel = shot.pixel(x, y) & 0xFFFFFF;
            violet = violet || pixel == 0x7A4CB5;
            blue = blue || pixel == 0x2B5FB8;
        }
    EXPECT_TRUE(violet);
    EXPECT_TRUE(blue);
}
