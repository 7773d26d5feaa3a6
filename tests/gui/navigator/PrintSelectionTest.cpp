// Choosing what to print in the navigator: what the selection outline shows and, above all,
// what the model marks, since the marks are what the layout prints.

#include "gui/navigator/SourceOutline.h"
#include "LedgerNavigator.h"

#include <gtest/gtest.h>

using namespace vellix;
using test::LedgerNavigator;

namespace {

// The outline's shape when the whole file is chosen, procedures in file order. The end marker is
// left out, so tests append ",-End-" themselves.
const char* const kModMain = "modMain.bas(Main,AppPath,IniRead,IniWrite,LoadSettings,"
                             "SaveSettings,ReportError,WriteLog,AccountTypeName)";

// The marks expected when modMain.bas is chosen whole, less the procedures named in except. The
// file's own "modMain.bas*" always stays: leaving out IniWrite gives that entry and the eight
// other procedures.
QStringList ModMainMarks(const QStringList& except = {}) {
    QStringList marks{"modMain.bas*"};
    for (const char* name : {"Main", "AppPath", "IniRead", "IniWrite", "LoadSettings",
                             "SaveSettings", "ReportError", "WriteLog", "AccountTypeName"})
        if (!except.contains(name)) marks.append(QStringLiteral("modMain.bas:") + name);
    return marks;
}

} // namespace

TEST(PrintSelection, AFileGoesInWholeWithEveryProcedureInFileOrder) {
    LedgerNavigator nav;
    nav.Add("modMain.bas");
    // What the user sees and what the model marks are checked separately here and below, because
    // the printing follows the marks and not the outline.
    EXPECT_EQ(nav.Selection(), QString(kModMain) + ",-End-");
    EXPECT_EQ(nav.Marked(), ModMainMarks());
    EXPECT_EQ(test::PrintedFiles(nav.model), QStringList{"modMain.bas"});
}

TEST(PrintSelection, TheEndMarkerIsTheLastTopLevelNodeAndNamesNothing) {
    LedgerNavigator nav;
    nav.Add("modData.bas", "OpenLedger");
    nav.Add("frmMain.frm");
    const TOutline& selection = *nav.window.OLSelection;
    const int end = nav.window.Selection().EndMarker();
    // Indices start at 1 and count the procedures under a file too, so the last node's index
    // equals the number of nodes.
    ASSERT_EQ(end, selection.ItemCount());
    const TOutlineNode node = *selection.Item(end);
    EXPECT_EQ(node.Text, "-End-");
    // The marker stands for nothing in the model, so it has no object to mark or unmark.
    EXPECT_EQ(node.Data, nullptr);
    EXPECT_EQ(node.Picture1, "NONE");
    EXPECT_EQ(node.Picture2, "NONE");
    EXPECT_EQ(node.NextSibling, 0);
    EXPECT_EQ(node.Level, 0);
}

TEST(PrintSelection, AFileNodeKeepsItsPicturesAndItsProceduresShowTheProcedurePicture) {
    LedgerNavigator nav;
    nav.Add("frmEntry.frm");
    const TOutline& selection = *nav.window.OLSelection;
    // The node is found by the address of the model's file, which stays exact where two nodes have
    // the same text.
    const TOutlineNode file = *selection.Item(selection.FindData(&nav.File("frmEntry.frm")));
    EXPECT_EQ(file.Picture1, "FORMOPEN");
    EXPECT_EQ(file.Picture2, "FORMCLOSE");
    EXPECT_TRUE(file.Expanded);
    const TOutlineNode proc = *selection.Item(file.FirstChild);
    EXPECT_EQ(proc.Text, "ShowEntry");
    EXPECT_EQ(proc.Picture1, "FUNCTIONOPEN");
    EXPECT_EQ(proc.Data, &nav.Proc("frmEntry.frm", "ShowEntry"));
    EXPECT_FALSE(proc.Hint.isEmpty()) << "tells which lines of which file";
}

TEST(PrintSelection, AProcedureOnItsOwnGoesBeforeTheEndMarkerAndLeavesTheFileUnmarked) {
    LedgerNavigator nav;
    nav.Add("modMain.bas", "IniRead");
    nav.Add("modData.bas", "ClosePeriod");
    EXPECT_EQ(nav.Selection(), "IniRead (modMain.bas),ClosePeriod (modData.bas),-End-");
    // There is no "modMain.bas*" here: a procedure chosen alone does not mark its file as whole.
    // The file is printed all the same, because one of its procedures is selected.
    EXPECT_EQ(nav.Marked(), (QStringList{"modMain.bas:IniRead", "modData.bas:ClosePeriod"}));
    EXPECT_EQ(test::PrintedFiles(nav.model), (QStringList{"modMain.bas", "modData.bas"}))
        << "printed in project order, whatever the order chosen";
}

TEST(PrintSelection, AddingAProcedureThenItsFileMovesItUnderTheFileInFileOrder) {
    LedgerNavigator nav;
    // The two go in against their order in the file, LoadSettings before Main. Adding the file
    // must take both away from the top level, or they would show twice, and list them in file
    // order.
    nav.Add("modMain.bas", "LoadSettings");
    nav.Add("modMain.bas", "Main");
    nav.Add("modMain.bas");
    EXPECT_EQ(nav.Selection(), QString(kModMain) + ",-End-");
    EXPECT_EQ(nav.Marked(), ModMainMarks());
}

TEST(PrintSelection, AProcedureOfAFileAlreadyChosenGoesUnderTheFilesNode) {
    LedgerNavigator nav;
    nav.Add("modMain.bas");
    nav.Remove("modMain.bas", "IniRead");
    nav.Add("modMain.bas", "IniRead");
    // The procedure put back comes last under its file, after AccountTypeName. The marks show no
    // such change, since they are read from the model in file order.
    EXPECT_EQ(nav.Selection(), "modMain.bas(Main,AppPath,IniWrite,LoadSettings,SaveSettings,"
                               "ReportError,WriteLog,AccountTypeName,IniRead),-End-");
    EXPECT_EQ(nav.Marked(), ModMainMarks());
}

TEST(PrintSelection, AddingAFileAgainPutsItsProceduresBackInFileOrder) {
    LedgerNavigator nav;
    nav.Add("modMain.bas");
    // Taking Main out and putting it back leaves it last under the file. Adding the file once more
    // is what restores the order.
    nav.Remove("modMain.bas", "Main");
    nav.Add("modMain.bas", "Main");
    nav.Add("modMain.bas");
    EXPECT_EQ(nav.Selection(), QString(kModMain) + ",-End-");
}

TEST(PrintSelection, AddingWhatIsThereAlreadyChangesNothing) {
    LedgerNavigator nav;
    nav.Add("modMain.bas", "WriteLog");
    nav.Add("modMain.bas", "WriteLog");
    EXPECT_EQ(nav.Selection(), "WriteLog (modMain.bas),-End-");
    nav.Add("modFormat.bas");
    // The shape is kept after the first adding and compared after the second, so a doubled file or
    // procedure would show.
    const QString once = nav.Selection();
    nav.Add("modFormat.bas");
    EXPECT_EQ(nav.Selection(), once);
}

TEST(PrintSelection, RemovingAProcedureOfAChosenFileLeavesTheRestAndTheFileNode) {
    LedgerNavigator nav;
    nav.Add("modMain.bas");
    nav.Remove("modMain.bas", "IniWrite");
    EXPECT_EQ(nav.Selection(), "modMain.bas(Main,AppPath,IniRead,LoadSettings,SaveSettings,"
                               "ReportError,WriteLog,AccountTypeName),-End-");
    EXPECT_EQ(nav.Marked(), ModMainMarks({"IniWrite"}));
    // WholeFile stays set although a procedure is missing. It does not mean that everything in the
    // file is printed; the procedures' own marks tell that.
    EXPECT_TRUE(nav.File("modMain.bas").WholeFile);
}

TEST(PrintSelection, RemovingAFileClearsTheMarksOfAllItsProcedures) {
    LedgerNavigator nav;
    // Main is chosen by itself before its file, so its mark comes from an earlier step. Removing
    // the file must clear that one as well and leave the other file's procedure alone.
    nav.Add("modMain.bas", "Main");
    nav.Add("modMain.bas");
    nav.Add("modData.bas", "OpenLedger");
    nav.Remove("modMain.bas");
    EXPECT_EQ(nav.Selection(), "OpenLedger (modData.bas),-End-");
    EXPECT_EQ(nav.Marked(), QStringList{"modData.bas:OpenLedger"});
}

TEST(PrintSelection, RemovingTheLastOfAFilesProceduresStopsTheFilePrinting) {
    LedgerNavigator nav;
    nav.Add("modMain.bas", "Main");
    nav.Remove("modMain.bas", "Main");
    EXPECT_EQ(nav.Selection(), "-End-");
    // The file was never marked whole, so with its last selected procedure gone nothing keeps it
    // in the print.
    EXPECT_TRUE(test::PrintedFiles(nav.model).isEmpty());
}

TEST(PrintSelection, ProceduresOfTheSameNameInTwoFormsAreDistinct) {
    LedgerNavigator nav;
    nav.Add("frmMain.frm", "Form_Load");
    EXPECT_TRUE(nav.Proc("frmMain.frm", "Form_Load").Selected);
    // The two procedures share a name, so a mark set by name would reach both. The choice has to
    // go by the procedure object.
    EXPECT_FALSE(nav.Proc("frmEntry.frm", "Form_Load").Selected);
    nav.Add("frmEntry.frm", "Form_Load");
    EXPECT_EQ(nav.Selection(), "Form_Load (frmMain.frm),Form_Load (frmEntry.frm),-End-")
        << "each names its form";
    nav.Remove("frmMain.frm", "Form_Load");
    EXPECT_EQ(nav.Marked(), QStringList{"frmEntry.frm:Form_Load"});
    // The node left behind moves up to index 1 and must point at the entry form's procedure, not
    // at the one just removed.
    EXPECT_EQ(nav.window.OLSelection->Item(1)->Data, &nav.Proc("frmEntry.frm", "Form_Load"));
}

TEST(PrintSelection, RemoveAllClearsEveryMarkAndTheWholeOutline) {
    LedgerNavigator nav;
    nav.Add("frmMain.frm");
    nav.Add("modData.bas", "OpenLedger");
    nav.Add("CAccount.cls", "Get Balance");
    nav.window.RemoveAll1Click();
    // Even the end marker goes here, whereas removing the last item by itself leaves "-End-"
    // standing.
    EXPECT_EQ(nav.window.OLSelection->ItemCount(), 0);
    EXPECT_TRUE(nav.Marked().isEmpty());
    EXPECT_TRUE(test::PrintedFiles(nav.model).isEmpty()) << "an OK now prints no code";
    nav.Add("modMain.bas", "Main");
    EXPECT_EQ(nav.Selection(), "Main (modMain.bas),-End-") << "the end marker comes back with the first item";
}

TEST(PrintSelection, TheEndMarkerCannotBeRemoved) {
    LedgerNavigator nav;
    nav.Add("modMain.bas", "Main");
    // The marker is selected and both ways of removing are tried on it, the key and the popup
    // command.
    nav.window.OLSelection->SetSelectedItem(nav.window.Selection().EndMarker());
    nav.window.OLSelectionKeyDown(Qt::Key_Delete);
    nav.window.RemoveSelection1Click();
    EXPECT_EQ(nav.Selection(), "Main (modMain.bas),-End-");
    EXPECT_EQ(nav.Marked(), QStringList{"modMain.bas:Main"});
}

TEST(PrintSelection, RemovingFromAnEmptySelectionDoesNothing) {
    LedgerNavigator nav;
    nav.window.RemoveSelection1Click();
    // Index 1 names no node in an empty outline, and the call must simply do nothing.
    nav.window.Selection().RemoveFromSelection(1);
    EXPECT_EQ(nav.window.OLSelection->ItemCount(), 0);
}

TEST(PrintSelection, MovingWithNothingSelectedAddsNothing) {
    LedgerNavigator nav;
    // Index 0 clears the selection, including the node that is selected when the outline is built.
    nav.window.OLSource->SetSelectedItem(0);
    nav.window.MnuMoveSelectedClick();
    EXPECT_EQ(nav.window.OLSelection->ItemCount(), 0) << "not even a lonely end marker";
    EXPECT_TRUE(nav.Marked().isEmpty());
}

TEST(PrintSelection, SeveralSelectedNodesGoInInOutlineOrder) {
    LedgerNavigator nav;
    TOutline& source = *nav.window.OLSource;
    // SetSelectedItem selects one node alone, and setSelected then adds to it. The nodes are
    // picked in the order Ratio, Form_Load, modFormat.bas but go in as the outline lists them.
    // Ratio ends up once, under its file.
    source.SetSelectedItem(nav.SourceNode("modFormat.bas", "Ratio"));
    source.ItemAt(nav.SourceNode("frmEntry.frm", "Form_Load"))->setSelected(true);
    source.ItemAt(nav.SourceNode("modFormat.bas"))->setSelected(true);
    nav.window.MnuMoveSelectedClick();
    EXPECT_EQ(nav.Selection(),
              "Form_Load (frmEntry.frm),modFormat.bas(Total,Lookup,Occurs,Ratio,ParseAmount,RoundTo5,"
              "PreciseInterest,FormatMoney,PadLeft,PadRight,DaysInMonth,PeriodKey,PeriodEnd,"
              "SplitCsvLine,ParseStatementDate),-End-");
}

TEST(PrintSelection, SeveralSelectedNodesComeOutTogetherEvenAFileWithItsProcedure) {
    LedgerNavigator nav;
    nav.Add("modMain.bas");
    nav.Add("modData.bas", "OpenLedger");
    TOutline& selection = *nav.window.OLSelection;
    // WriteLog is selected together with the file it stands under. Removing the file takes the
    // WriteLog node with it, so the removal has to cope with a selected node that is already gone
    // and with indices that shift.
    selection.SetSelectedItem(selection.FindData(&nav.Proc("modMain.bas", "WriteLog")));
    selection.ItemAt(selection.FindData(&nav.File("modMain.bas")))->setSelected(true);
    selection.ItemAt(selection.FindData(&nav.Proc("modData.bas", "OpenLedger")))->setSelected(true);
    nav.window.RemoveSelection1Click();
    EXPECT_EQ(nav.Selection(), "-End-");
    EXPECT_TRUE(nav.Marked().isEmpty());
}

TEST(PrintSelection, AfterARemovalTheNextNodeIsSelectedForTheNextDelete) {
    LedgerNavigator nav;
    nav.Add("modMain.bas", "Main");
    nav.Add("modMain.bas", "AppPath");
    nav.Remove("modMain.bas", "Main");
    // With Main gone, AppPath moves from index 2 to 1 and becomes the selected node. The next
    // removal therefore works without selecting anything first.
    EXPECT_EQ(nav.window.OLSelection->SelectedItem(), 1);
    nav.window.RemoveSelection1Click();
    EXPECT_EQ(nav.Selection(), "-End-");
    EXPECT_TRUE(nav.Marked().isEmpty());
}

TEST(PrintSelection, AnotherUseOfTheNavigatorKeepsTheSelectionAndTheMarks) {
    LedgerNavigator nav;
    nav.Add("frmMain.frm", "Form_Resize");
    nav.Add("modData.bas");
    const QString before = nav.Selection();
    const QStringList marks = nav.Marked();
    // Building again from the same model must leave the chosen nodes in place. The removal below
    // shows that they still reach the model's files.
    nav.window.BuildOutline(nav.model, nullptr, nullptr, *nav.window.OLSource);
    EXPECT_EQ(nav.Selection(), before);
    EXPECT_EQ(nav.Marked(), marks);
    nav.Remove("modData.bas");
    EXPECT_EQ(nav.Marked(), QStringList{"frmMain.frm:Form_Resize"});
}

TEST(PrintSelection, AnotherProjectStartsWithAnEmptySelection) {
    LedgerNavigator nav;
    nav.Add("modData.bas");
    TSourceMgt other;
    auto file = std::make_unique<TSourceFile>();
    file->FileName = "Other.bas";
    other.AddFile(std::move(file));
    // A different model means the old nodes have no place here, so the selection is emptied. The
    // marks of the first model stay as they were.
    nav.window.BuildOutline(other, nullptr, nullptr, *nav.window.OLSource);
    EXPECT_EQ(nav.window.OLSelection->ItemCount(), 0);
    EXPECT_EQ(test::OutlineShape(*nav.window.OLSource), "Other.bas");
    // Remove All now works on the new model, so it must not reach back to the first one.
    nav.window.RemoveAll1Click();
    EXPECT_TRUE(nav.File("modData.bas").WholeFile) << "the other project's marks are its own";
}

TEST(PrintSelection, EmptyingTheSelectionOutlineLeavesTheMarksToTheModel) {
    LedgerNavigator nav;
    nav.Add("modMain.bas", "Main");
    // Unlike Remove All, this empties the outline alone and unmarks nothing.
    nav.window.EmptySelectionOutline();
    EXPECT_EQ(nav.window.OLSelection->ItemCount(), 0);
    EXPECT_EQ(nav.Marked(), QStringList{"modMain.bas:Main"});
}

TEST(PrintSelection, AFileWithoutProceduresPrintsWholeUntilRemoved) {
    test::ScratchDir dir;
    TSourceMgt model;
    for (const char* name : {"Globals.bas", "Code.bas"}) {
        auto file = std::make_unique<TSourceFile>();
        file->FileName = name;
        file->Ext = ".BAS";
        // The files are really written, as the analysis reads them from Path. Code.bas gets one
        // procedure, Globals.bas nothing but declarations.
        file->Path = dir.WriteFile(name, QByteArray(name) == "Code.bas"
                                             ? "Sub Main ()\r\nEnd Sub\r\n"
                                             : "Option Explicit\r\nGlobal Count As Integer\r\n");
        // The model takes ownership here, so the test reaches the file through model.Files from
        // now on.
        model.AddFile(std::move(file));
    }
    // The analysis fills in the procedures and has to come before the outline is built, whose
    // nodes point at them.
    model.Analyze(nullptr, nullptr);
    TFrmVBPrintJ window;
    window.BuildOutline(model, nullptr, nullptr, *window.OLSource);
    TSourceFile& globals = *model.Files.front();
    // Without procedures there is no procedure mark to set, so WholeFile alone decides whether
    // this file is printed.
    ASSERT_TRUE(globals.Procs.empty());
    window.OLSource->SetSelectedItem(window.OLSource->FindData(&globals));
    window.MnuMoveSelectedClick();
    EXPECT_EQ(test::OutlineShape(*window.OLSelection), "Globals.bas,-End-");
    EXPECT_EQ(test::PrintedFiles(model), QStringList{"Globals.bas"});
    window.OLSelection->SetSelectedItem(1);
    window.RemoveSelection1Click();
    EXPECT_FALSE(globals.WholeFile);
    EXPECT_TRUE(test::PrintedFiles(model).isEmpty());
}

TEST(PrintSelection, NodesNamingWhatTheModelNoLongerHoldsGoAtTheNextUse) {
    LedgerNavigator nav;
    nav.Add("modMain.bas", "Main");
    nav.Add("CAccount.cls");
    // The test removes the last file, so it first makes sure that this is the one it chose.
    ASSERT_EQ(nav.model.Files.back()->FileName, "CAccount.cls");
    // This destroys the file while nodes still hold its address. The next build must drop those
    // nodes without looking through the old pointers, and keep Main, whose file is still there.
    nav.model.Files.pop_back();
    nav.window.BuildOutline(nav.model, nullptr, nullptr, *nav.window.OLSource);
    EXPECT_EQ(nav.Selection(), "Main (modMain.bas),-End-");
}
