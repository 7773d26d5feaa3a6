/*
 * Checks that the control layout at the top of a form is kept out of the procedure scan.
 * FindDesignerEnd balances opening and closing lines, HasDesignerBlock decides by extension
 * whether a file has such a block, and ScanFile is then run on fixtures to show the effect on
 * FirstCodeLine and Procs.
 */
#include "model/Scanner.h"
#include "model/SourceMgt.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace vellix;

TEST(DesignerBlock, FindDesignerEnd) {
    const struct {
        QStringList lines;
        // The number of lines up to and including the closing one, which is also the zero-based
        // index of the first line after it. Without a balance it is the number of all lines, as
        // with 3 for the three-line form left open.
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
    // The last extension decides, so "x.frm.bas" is a module, and a bare "frm" has no extension at
    // all.
    for (const char* path : {"a.bas", "a.cls", "frm", "x.frm.bas", "a.FRX"})
        EXPECT_FALSE(HasDesignerBlock(path)) << path;
}

TEST(DesignerBlock, FormScanStartsAfterTheBlock) {
    TSourceMgt model;
    // The model owns the file from here on; the reference is to the object it holds.
    auto& form = model.AddFile(std::make_unique<TSourceFile>());
    form.Path = test::FixturePath("forms/Tiny.frm");
    form.FileName = "Tiny.frm";
    model.ScanFile(form);
    // Lines count from zero: the block fills 0 to 9, and the procedure takes 11 to 13.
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
    // The block never closes, so it takes in the whole file and leaves no line to scan.
    EXPECT_EQ(form.FirstCodeLine, 6);
    EXPECT_TRUE(form.Procs.empty());
}

TEST(DesignerBlock, SameTextAsModuleIsScannedFromTheTop) {
    test::ScratchDir dir;
    QFile::copy(test::FixturePath("forms/Unbalanced.frm"), dir.Path("Unbalanced.bas"));
    TSourceMgt model;
    auto& module = model.AddFile(std::make_unique<TSourceFile>());
    module.Path = dir.Path("Unbalanced.bas");
    model.ScanFile(module);
    EXPECT_EQ(module.FirstCodeLine, 0);
    ASSERT_EQ(module.Procs.size(), 1u);
    EXPECT_EQ(module.Procs[0].StartLine, 4);
}
