// What the navigator shows a user who works it by keyboard: where the selection stands when
// the window opens again, which outline has the focus, and names shown whole.

#include "gui/navigator/OutlineLook.h"
#include "LedgerNavigator.h"

#include <gtest/gtest.h>
#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QLabel>
#include <QApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTreeWidgetItemIterator>

using namespace vellix;
using test::LedgerNavigator;

namespace {

void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    QCoreApplication::processEvents();
}

void AddEveryProcedureAlone(LedgerNavigator& nav) {
    for (const auto& file : nav.model.Files)
        for (const TSourceProc& proc : file->Procs)
            nav.Add(file->FileName, proc.Name);
}

// The width the outline's delegate asks for to draw the node whole.
int WholeWidth(const TOutline& outline, QTreeWidgetItem* item) {
    QStyleOptionViewItem option;
    option.initFrom(&outline);
    option.font = outline.font();
    option.decorationSize = outline.iconSize();
    option.widget = &outline;
    return outline.itemDelegate()->sizeHint(option, outline.indexFromItem(item)).width();
}

// The nodes whose text the outline has less room for than it needs.
QStringList CutNames(TOutline& outline) {
    QStringList cut;
    for (QTreeWidgetItemIterator it(&outline); *it; ++it) {
        const QRect room = outline.visualRect(outline.indexFromItem(*it));
        if (room.width() < WholeWidth(outline, *it)) cut.append((*it)->text(0));
    }
    return cut;
}

} // namespace

TEST(NavigatorView, OnSubsAgainTheSelectionOpensAtItsTopWithNothingSelected) {
    LedgerNavigator nav;
    for (const auto& file : nav.model.Files)
        nav.Add(file->FileName);
    TOutline& selection = *nav.window.OLSelection;
    ShowActive(nav.window);
    // The user went to the bottom and chose the last procedure, then closed the window.
    selection.SetSelectedItem(selection.ItemCount() - 1);
    ASSERT_GT(selection.verticalScrollBar()->value(), 0) << "the selection must scroll";
    nav.window.cmdOKClick();
    nav.window.BuildOutline(nav.model, nullptr, nullptr, *nav.window.OLSource);
    ShowActive(nav.window);
    EXPECT_EQ(selection.verticalScrollBar()->value(), 0);
    EXPECT_TRUE(selection.SelectedItems().empty());
    EXPECT_EQ(selection.currentItem(), selection.topLevelItem(0));
    // Delete on a selection where nothing is selected takes nothing out.
    selection.setFocus();
    QTest::keyClick(&selection, Qt::Key_Delete);
    EXPECT_EQ(test::PrintedFiles(nav.model).size(), nav.model.FileCount());
}

TEST(NavigatorView, AProcedureChosenAloneNamesItsFileUntilItsFileIsChosen) {
    LedgerNavigator nav;
    nav.Add("frmMain.frm", "Form_Load");
    nav.Add("frmEntry.frm", "Form_Load");
    EXPECT_EQ(nav.Selection(), "Form_Load (frmMain.frm),Form_Load (frmEntry.frm),-End-");
    nav.Add("frmEntry.frm");
    const TOutline& selection = *nav.window.OLSelection;
    const TOutlineNode entry = *selection.Item(selection.FindData(&nav.File("frmEntry.frm")));
    EXPECT_EQ(selection.Item(entry.FirstChild + 1)->Text, "Form_Load")
        << "under its form a procedure needs no other name";
    EXPECT_EQ(selection.Item(1)->Text, "Form_Load (frmMain.frm)");
}

TEST(NavigatorView, TheOutlineWithTheFocusIsRingedAndTheOtherSelectionIsQuiet) {
    LedgerNavigator nav;
    nav.Add("modMain.bas", "Main");
    ShowActive(nav.window);
    TOutline& source = *nav.window.OLSource;
    TOutline& selection = *nav.window.OLSelection;
    selection.SetSelectedItem(1);
    ASSERT_TRUE(source.hasFocus());
    const QColor strong = source.palette().color(QPalette::Highlight);
    EXPECT_NE(selection.palette().color(QPalette::Highlight), strong);

    // Sampled on the window as drawn: the ring runs round the focused outline only.
    const auto ringed = [&](const TOutline& outline) {
        const QImage shot = nav.window.grab().toImage();
        const QRect frame(outline.mapTo(&nav.window, QPoint(0, 0)), outline.size());
        const QRgb ring = strong.rgb();
        int hits = 0;
        for (const QPoint at : {frame.topLeft() + QPoint(frame.width() / 2, 0),
                                frame.bottomLeft() + QPoint(frame.width() / 2, 0),
                                frame.topLeft() + QPoint(0, frame.height() / 2),
                                frame.topRight() + QPoint(0, frame.height() / 2)})
            hits += shot.pixel(at * shot.devicePixelRatio()) == ring ? 1 : 0;
        return hits == 4;
    };
    EXPECT_TRUE(ringed(source));
    EXPECT_FALSE(ringed(selection));

    QTest::keyClick(&source, Qt::Key_Tab);
    ASSERT_TRUE(selection.hasFocus());
    EXPECT_TRUE(ringed(selection));
    EXPECT_FALSE(ringed(source));
    EXPECT_EQ(selection.palette().color(QPalette::Highlight), strong);
    EXPECT_NE(source.palette().color(QPalette::Highlight), strong);

    // Closed with the focus in the selection and opened again by Subs: the project outline
    // alone has the keys, and alone is ringed.
    nav.window.cmdOKClick();
    QCoreApplication::processEvents();
    ShowActive(nav.window);
    ASSERT_TRUE(source.hasFocus());
    EXPECT_TRUE(ringed(source));
    EXPECT_FALSE(ringed(selection));
}

TEST(NavigatorView, AtTheDefaultSizeNoNameOfTheExampleIsCut) {
    LedgerNavigator nav;
    AddEveryProcedureAlone(nav);
    nav.window.OLSource->expandAll();
    nav.window.lblProjName->setText("Ledger.vbp");
    ShowActive(nav.window);
    if (const QByteArray path = qgetenv("VELLIX_GRAB_NAVIGATOR_NAMES"); !path.isEmpty())
        nav.window.grab().save(QString::fromLocal8Bit(path));
    EXPECT_EQ(CutNames(*nav.window.OLSource), QStringList{});
    EXPECT_EQ(CutNames(*nav.window.OLSelection), QStringList{});
    EXPECT_EQ(nav.window.OLSelection->horizontalScrollBar()->maximum(), 0)
        << "the window is wide enough for them";
}

TEST(NavigatorView, ANameTooLongForTheScreenScrollsSidewaysAndIsNotCut) {
    TSourceMgt model;
    auto file = std::make_unique<TSourceFile>();
    file->FileName = "Long.bas";
    TSourceProc proc;
    proc.Name = QString(120, u'W');
    file->Procs.push_back(proc);
    model.AddFile(std::move(file));
    TFrmVBPrintJ window;
    window.BuildOutline(model, nullptr, nullptr, *window.OLSource);
    window.OLSource->expandAll();
    ShowActive(window);
    TOutline& source = *window.OLSource;
    EXPECT_EQ(CutNames(source), QStringList{});
    QCoreApplication::processEvents();
    EXPECT_GT(source.horizontalScrollBar()->maximum(), 0);
    EXPECT_LE(window.frameGeometry().width(), window.screen()->availableGeometry().width());

    // A removal measures again: with the long name gone, nothing scrolls.
    window.OLSource->Clear();
    window.OLSource->Add(0, "Short.bas", TOutline::kNoPicture, TOutline::kNoPicture);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(source.horizontalScrollBar()->maximum(), 0);
}
