// The rows of a control tree: what each object's row shows, in the order and indentation of
// the file, and menu shortcuts as the menu editor shows them.

#include "layout/ControlTree.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>

using namespace vellix;

namespace {

// Lines are split at CRLF only, so a fixture must keep its Windows line endings; saved with bare
// LF it would come back as a single line. Both designer calls read the lines through the same
// accessor, and the End found by the first bounds what the second reads.
TDesignerContents ReadFixture(const QString& name) {
    QFile file(test::FixturePath(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
    const auto at = [&](qsizetype i) { return lines[i]; };
    return ReadDesignerBlock(FindDesignerBlock(lines.size(), at).End, at);
}

} // namespace

// Three spaces stand for each level of nesting. The two optSize rows share a name and are told
// apart by their index, and a Line shows its two end points where other controls show position and
// size.
TEST(ControlTree, OneRowPerObjectIndentedByItsNesting) {
    const QStringList expected{
        "Uses: MSCOMCTL.OCX, COMDLG32.OCX, PanelParts.vbp",
        "VB.Form frmPanel \"Settings \"\"Panel\"\"\" 6360 \u00d7 4215",
        "   MSComctlLib.StatusBar sbrMain 0, 3960, 6360 \u00d7 255",
        "   VB.Frame fraOuter \"Outer\" 120, 120, 3855 \u00d7 3615",
        "      VB.Frame fraInner \"Inner\" 120, 240, 3615 \u00d7 1815",
        "         VB.OptionButton optSize \"&Small\" 120, 240, 1335 \u00d7 255 index 0",
        "         VB.OptionButton optSize \"&Large\" 120, 600, 1335 \u00d7 255 index 1",
        "      VB.TextBox txtName \"Name's here\" 120, 2280, 2415 \u00d7 285",
        "      VB.Label lblNote 120, 2640, 3615 \u00d7 855",
        "   VB.Line linRule 4080, 360 to 6240, 360",
        "   MSComDlg.CommonDialog dlgOpen 5640, 3240",
        "   VB.Menu mnuFile \"&File\"",
        "      VB.Menu mnuFileOpen \"&Open...\" Ctrl+O",
        "      VB.Menu mnuFileDelete \"&Delete\" Shift+Del",
        "      VB.Menu mnuFileRecent \"Recent\" index 0",
    };
    EXPECT_EQ(ControlTreeRows(ReadFixture("designer/frmPanel.frm")), expected);
}

// A pair with one half missing shows 0 for it, while a pair missing altogether is dropped. The
// label has Top but no Left, so its position reads "0, 60"; the form has neither, so only "4800 ×
// 0" follows its name.
TEST(ControlTree, PartsAnObjectLeavesOutAreLeftOut) {
    TDesignerContents contents;
    TDesignerObject form;
    form.Type = "Form";
    form.Name = "Form1";
    form.Width = "4800"; // no client size: the form's own
    TDesignerObject half;
    half.Type = "VB.Label";
    half.Name = "lblHalf";
    half.Depth = 1;
    half.Top = "60";
    half.Height = "200";
    contents.Objects = {form, half};
    EXPECT_EQ(ControlTreeRows(contents),
              (QStringList{"Form Form1 4800 \u00d7 0", "   VB.Label lblHalf 0, 60, 0 \u00d7 200"}));
    EXPECT_TRUE(ControlTreeRows({}).isEmpty());
}

// Indentation stops growing at 48 spaces, which is 16 levels of three. Row 16 is the first to
// reach that width and row 4999 has the same; uncapped, the last row alone would start with 14997
// spaces.
TEST(ControlTree, ANestingDeeperThanAnyFormKeepsItsRowsShort) {
    TDesignerContents contents;
    for (int depth = 0; depth < 5000; ++depth) {
        TDesignerObject frame;
        frame.Type = "VB.Frame";
        frame.Name = QString("f%1").arg(depth);
        frame.Depth = depth;
        contents.Objects.push_back(frame);
    }
    const QStringList rows = ControlTreeRows(contents);
    // Has to stop the test on failure, since rows[4999] is read below.
    ASSERT_EQ(rows.size(), 5000);
    EXPECT_EQ(rows[16], "                                                VB.Frame f16");
    EXPECT_EQ(rows[4999], QString(48, u' ') + "VB.Frame f4999");
}

// Modifiers are spelled out in the order written, so "+^{F2}" gives Shift before Ctrl. The last
// three cases name no key in a form the function knows, and come back unchanged.
TEST(ControlTree, ShortcutsAsTheMenuEditorShowsThem) {
    const struct {
        const char* written;
        const char* shown;
    } cases[] = {
        {"^O", "Ctrl+O"},
        {"{F5}", "F5"},
        {"^{F12}", "Ctrl+F12"},
        {"+{F1}", "Shift+F1"},
        {"+^{F2}", "Shift+Ctrl+F2"},
        {"{DEL}", "Del"},
        {"+{DEL}", "Shift+Del"},
        {"^{INSERT}", "Ctrl+Ins"},
        {"%{BKSP}", "Alt+Bksp"},
        {"^", "^"},
        {"{}", "{}"},
        {"42", "42"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutText(c.written), c.shown) << c.written;
}
