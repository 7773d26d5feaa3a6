/*
 * Checks that the designer block at the top of a Visual Basic form is measured, skipped and read
 * correctly. FindDesignerBlock weighs opening lines against closing ones to find where the block
 * ends, and FindDesignerEnd must give the same end. ScanFile goes by the file's extension to
 * decide whether code starts below such a block, while ReadDesignerBlock turns the block's lines
 * into objects with their nesting and properties. An end is a count of lines, so it is both the
 * block's length and the index of the first line after it.
 */
#include "model/Scanner.h"
#include "model/SourceMgt.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace vellix;

TEST(DesignerBlock, FindDesignerEnd) {
    // In the flat form the closing End is at index 2, so the end is 3, the index of "Sub A ()".
    // Where the opens and closes never balance, the end is the number of lines, which leaves
    // nothing after the block.
    const struct {
        QStringList lines;
        int end;
        const char* why;
    } cases[] = {
        {{"VERSION 5.00", "Begin VB.Form f", "End", "Sub A ()"}, 3, "flat form"},
        {{"Begin VB.Form f", "   Begin VB.Frame fr", "      Begin VB.Label l", "      End",
          "   End", "End", "Attribute VB_Name = \"f\""},
         6,
         "nested controls"},
        {{"Begin VB.Form f", "   BeginProperty Font", "   EndProperty", "End", "Sub A ()"},
         4,
         "BeginProperty opens and EndProperty closes"},
        {{"Begin VB.Form f", "   Begin VB.Label l", "   End"}, 3, "never balanced"},
        {{}, 0, "empty file"},
        {{"Sub A ()", "End Sub"}, 2, "a close without an open never balances"},
        {{"begin", "end"}, 2, "letter case is ignored"},
        {{"Begin VB.Form f", "   Caption = \"Send\"", "End"},
         3,
         "END beyond the window is not a close"},
        {{"Begin VB.Form f", "End", "Begin VB.Form g", "End"}, 2, "stops at the first balance"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindDesignerEnd(c.lines), c.end) << c.why;
}

TEST(DesignerBlock, DesignerFilesByExtension) {
    for (const char* path : {"a.frm", "A.FRM", "c.Ctl", "p.PAG", "d.dob"})
        EXPECT_TRUE(HasDesignerBlock(path)) << path;
    // Only the last extension counts, so "x.frm.bas" is a module, and a bare "frm" with no dot has
    // no extension.
    for (const char* path : {"a.bas", "a.cls", "frm", "x.frm.bas", "a.FRX"})
        EXPECT_FALSE(HasDesignerBlock(path)) << path;
}

TEST(DesignerBlock, FormScanStartsAfterTheBlock) {
    TSourceMgt model;
    // The model takes ownership of the file; the reference is used to set its path and to look at
    // the results of the scan.
    auto& form = model.AddFile(std::make_unique<TSourceFile>());
    form.Path = test::FixturePath("forms/Tiny.frm");
    form.FileName = "Tiny.frm";
    model.ScanFile(form);
    EXPECT_EQ(form.FirstCodeLine, 10);
    ASSERT_EQ(form.Procs.size(), 1u);
    EXPECT_EQ(form.Procs[0].Name, "cmdOK_Click");
    EXPECT_EQ(form.Procs[0].StartLine, 11);
    EXPECT_EQ(form.Procs[0].LineCount, 3);
    EXPECT_TRUE(form.Procs[0].IsPrivate);
}

TEST(DesignerBlock, UnbalancedFormHasNoProcedures) {
    TSourceMgt model;
    auto& form = model.AddFile(std::make_unique<TSourceFile>());
    form.Path = test::FixturePath("forms/Unbalanced.frm");
    model.ScanFile(form);
    // The block never closes, so its end is the end of the file and no line is left in which to
    // find a procedure.
    EXPECT_EQ(form.FirstCodeLine, 6);
    EXPECT_TRUE(form.Procs.empty());
}

TEST(DesignerBlock, SameTextAsModuleIsScannedFromTheTop) {
    test::ScratchDir dir;
    // The text is the same as in the test above and only the extension differs, so the procedure
    // found here shows that the extension decides whether a block is skipped.
    QFile::copy(test::FixturePath("forms/Unbalanced.frm"), dir.Path("Unbalanced.bas"));
    TSourceMgt model;
    auto& module = model.AddFile(std::make_unique<TSourceFile>());
    module.Path = dir.Path("Unbalanced.bas");
    model.ScanFile(module);
    EXPECT_EQ(module.FirstCodeLine, 0);
    ASSERT_EQ(module.Procs.size(), 1u);
    EXPECT_EQ(module.Procs[0].StartLine, 4);
}

TEST(DesignerBlock, TellsABlockThatNeverEndsFromATextWithNone) {
    // The end alone cannot tell a block closed on the last line from one that never closes, since
    // both give the line count; the flags can. In the fourth case Begin opens one level and "End
    // Sub" at index 2 closes it, so the block is balanced with end 3, but closedByEnd is false
    // because the closing line was not a bare End.
    const struct {
        QStringList lines;
        int end;
        bool balanced, opened, closedByEnd;
        const char* why;
    } cases[] = {
        {{"Begin VB.Form f", "End", "Sub A ()"}, 2, true, true, true, "balanced"},
        {{"Begin VB.Form f", "END  "}, 2, true, true, true, "balanced on the last line"},
        {{"Begin VB.Form f", "   Begin VB.Label l", "   End"}, 3, false, true, false, "never ends"},
        {{"Begin VB.Form f", "Sub A ()", "End Sub", "Sub B ()"},
         3,
         true,
         true,
         false,
         "its End lost, balanced by the code's"},
        {{"Sub A ()", "End Sub"}, 2, false, false, false, "no object opens"},
        {{"NOT AVAILABLE"}, 1, false, false, false, "a file that could not be read"},
        {{}, 0, false, false, false, "empty"},
    };
    for (const auto& c : cases) {
        // Lines are fetched through a callback by index, so the function needs only a count and no
        // list of its own.
        const TDesignerEnd end =
            FindDesignerBlock(c.lines.size(), [&](qsizetype i) { return c.lines[i]; });
        EXPECT_EQ(end.End, c.end) << c.why;
        EXPECT_EQ(end.Balanced, c.balanced) << c.why;
        EXPECT_EQ(end.Opened, c.opened) << c.why;
        EXPECT_EQ(end.ClosedByEnd, c.closedByEnd) << c.why;
        EXPECT_EQ(FindDesignerEnd(c.lines), c.end) << c.why;
    }
}

namespace {

QStringList FixtureLines(const QString& name) {
    QFile file(test::FixturePath(name));
    // EXPECT rather than ASSERT, because a fatal assertion can only stand in a function that
    // returns void. After a failed open the list comes back empty.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    // A file that ends in a line break splits into one empty piece too many, which would add a
    // line the file does not have.
    if (!lines.isEmpty() && lines.back().isEmpty()) lines.removeLast();
    return lines;
}

// The end that was found is passed on as the line count, so the reader sees the block and none of
// the code below it. For a block that never closes, that is the whole list.
TDesignerContents ReadBlock(const QStringList& lines) {
    const auto at = [&](qsizetype i) { return lines[i]; };
    return ReadDesignerBlock(FindDesignerBlock(lines.size(), at).End, at);
}

} // namespace

TEST(DesignerBlock, ReadsTheObjectsOfAFormInFileOrderWithTheirNesting) {
    const TDesignerContents block = ReadBlock(FixtureLines("designer/frmPanel.frm"));
    EXPECT_EQ(block.Uses, (QStringList{"MSCOMCTL.OCX", "COMDLG32.OCX", "PanelParts.vbp"}));
    // Depth, type and name go into one string per object, so a single comparison checks order and
    // nesting together. The option buttons at depth 3 followed by txtName at 2 show that the End
    // of fraInner led back into fraOuter.
    QStringList seen;
    for (const TDesignerObject& o : block.Objects)
        seen << QString("%1 %2 %3").arg(o.Depth).arg(o.Type, o.Name);
    EXPECT_EQ(seen, (QStringList{"0 VB.Form frmPanel", "1 MSComctlLib.StatusBar sbrMain",
                                 "1 VB.Frame fraOuter", "2 VB.Frame fraInner",
                                 "3 VB.OptionButton optSize", "3 VB.OptionButton optSize",
                                 "2 VB.TextBox txtName", "2 VB.Label lblNote", "1 VB.Line linRule",
                                 "1 MSComDlg.CommonDialog dlgOpen", "1 VB.Menu mnuFile",
                                 "2 VB.Menu mnuFileOpen", "2 VB.Menu mnuFileDelete",
                                 "2 VB.Menu mnuFileRecent"}));
    // Fatal, because the checks below index as far as 13.
    ASSERT_EQ(block.Objects.size(), 14u);
    const TDesignerObject& form = block.Objects[0];
    EXPECT_EQ(form.Caption, "\"Settings \"\"Panel\"\"\"") << "as the file quotes it";
    EXPECT_EQ(form.ClientWidth, "6360");
    EXPECT_EQ(form.ClientHeight, "4215");
    const TDesignerObject& bar = block.Objects[1];
    EXPECT_EQ(bar.Text, "") << "a panel's text inside a property block is not the bar's";
    EXPECT_EQ(bar.Width, "6360");
    const TDesignerObject& large = block.Objects[5];
    EXPECT_EQ(large.Caption, "\"&Large\"");
    EXPECT_EQ((QStringList{large.Left, large.Top, large.Width, large.Height, large.Index}),
              (QStringList{"120", "600", "1335", "255", "1"}));
    // The apostrophe is inside the quotes, so it does not start a comment.
    EXPECT_EQ(block.Objects[6].Text, "\"Name's here\"");
    EXPECT_EQ(block.Objects[7].Caption, "") << "a caption kept in the .frx";
    const TDesignerObject& line = block.Objects[8];
    EXPECT_EQ((QStringList{line.X1, line.Y1, line.X2, line.Y2}),
              (QStringList{"4080", "360", "6240", "360"}));
    EXPECT_EQ(block.Objects[11].Shortcut, "^O");
    EXPECT_EQ(block.Objects[12].Shortcut, "+{DEL}");
    EXPECT_EQ(block.Objects[13].Index, "0");
}

TEST(DesignerBlock, ReadsOldFormsAndOddLinesWithoutLosingItsPlace) {
    const QStringList lines{
        "VERSION 2.00",
        "Begin Form Form1",
        "\tCaption         =   \"Old\"   ' a comment",
        "   Begin CommandButton\tCommand1",
        "      Left            =   -1200   'off the form",
        "      Top = 1.5",
        "   End",
        "   EndProperty",
        "   Begin Menu mnuA",
        "      Caption         =   \"unclosed",
        "   End",
        "   = 5",
        "End",
        "End",
    };
    // The whole list is read here without finding its end first. FindDesignerBlock counts
    // EndProperty as a close, so the stray one would balance the two Begins after eight lines and
    // cut off mnuA.
    const TDesignerContents block =
        ReadDesignerBlock(lines.size(), [&](qsizetype i) { return lines[i]; });
    ASSERT_EQ(block.Objects.size(), 3u);
    EXPECT_EQ(block.Objects[0].Caption, "\"Old\"");
    EXPECT_EQ(block.Objects[1].Type, "CommandButton");
    EXPECT_EQ(block.Objects[1].Name, "Command1") << "a tab between the words";
    EXPECT_EQ(block.Objects[1].Left, "-1200");
    EXPECT_EQ(block.Objects[1].Top, "1.5");
    // Had the stray EndProperty closed the form, mnuA would be at depth 0. The line "= 5" and the
    // extra End at the bottom add no object either, which leaves three.
    EXPECT_EQ(block.Objects[2].Depth, 1) << "a stray EndProperty closes nothing";
    EXPECT_EQ(block.Objects[2].Caption, "\"unclosed") << "runs to the end of its line";
    EXPECT_TRUE(block.Uses.isEmpty());
}
