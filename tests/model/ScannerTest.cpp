/*
 * Checks the scanner from single lines up to whole modules. PrepareLine trims a line and cuts its
 * comment, the three declaration tests judge the prepared line, and ScanLines turns a list of
 * lines into procedures with a start and a length. Line indexes count from 0, and a procedure runs
 * up to the start of the next one or to the end of the list.
 */
#include "model/Scanner.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {
// Powers of two, so that a line accepted by more than one test shows up as a sum, such as 3 for
// function and property, instead of hiding the second match.
enum Found { None = 0, ByFunction = 1, ByProperty = 2, BySub = 4 };

int Tests(const QString& prepared) {
    return (IsFunctionDecl(prepared) ? ByFunction : 0) |
           (IsPropertyDecl(prepared) ? ByProperty : 0) | (IsSubDecl(prepared) ? BySub : 0);
}

QStringList Lines(std::initializer_list<const char*> lines) {
    QStringList list;
    for (const char* line : lines)
        list.append(QString::fromLatin1(line));
    return list;
}
} // namespace

TEST(Scanner, ProcedureTests) {
    // The expected values describe text matching, not the language's grammar. One more blank makes
    // "Static Sub  Reset ()" match where "Static Sub Reset ()" does not, and the words inside the
    // string literals of the X = line count as a function. A change that parses properly would
    // alter which procedures are listed.
    const struct {
        const char* line;
        int found;
    } cases[] = {
        {"Sub Main ()", BySub},
        {"Public Sub Form_Load ()", BySub},
        {"Private Function Total (a As Integer) As Long", ByFunction},
        {"Function Total% (a)", ByFunction},
        {"Property Get Value () As Integer", ByProperty},
        {"Public Property Get Value () As Integer", None},
        {"Private Static Function Total ()", None},
        {"Static Sub Reset ()", None},
        {"Static Sub  Reset ()", BySub},
        {"Sub  Reset ()", BySub},
        {"End Sub", None},
        {"Exit Function", None},
        {"End Property", None},
        {"Declare Function GetTickCount Lib \"kernel32\" () As Long", None},
        {"Declare Sub Sleep Lib \"kernel32\" (ByVal ms As Long)", None},
        {"Private Declare Function GetTickCount Lib \"kernel32\" () As Long", None},
        {"Public Function Total ()", ByFunction},
        {"X = \"Function \" & \"Public Function\"", ByFunction},
        {"Property Set Owner (o As Object)", ByProperty},
        {"\tSub Indented ()", None},
        {"Subtotal = 1", None},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tests(PrepareLine(c.line)), c.found) << c.line;
}

TEST(Scanner, PrepareLine) {
    // Only blanks are trimmed; tabs stay, which is why a Sub indented by a tab is not found. An
    // apostrophe starts a comment only outside quotes, and a doubled quote leaves the text inside
    // the string, so the one in "a""b's" is kept.
    const struct {
        const char* line;
        const char* prepared;
    } cases[] = {
        {"   Sub Main ()   ", "Sub Main ()"},
        {"Sub Main () ' starts here", "Sub Main ()"},
        {"' Sub Foo ()", ""},
        {"   ' Sub Foo ()", ""},
        {"MsgBox \"it's\" ' note", "MsgBox \"it's\""},
        {"MsgBox \"a\"\"b's\"", "MsgBox \"a\"\"b's\""},
        {"\tSub X ()\t", "\tSub X ()\t"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrepareLine(c.line), QString::fromLatin1(c.prepared)) << c.line;
}

TEST(Scanner, PreparedLineEndsAtTheOldStringLimit) {
    // The line has 10 + 10 + 300 + 1 = 321 characters. It is cut to 253 before the 10 leading
    // blanks go, which leaves 243; trimming first would leave 253.
    const QString line = QString(10, ' ') + "Sub Long (" + QString(300, 'x') + ")";
    const QString prepared = PrepareLine(line);
    EXPECT_EQ(prepared.size(), 253 - 10);
    EXPECT_TRUE(prepared.startsWith("Sub Long ("));
}

TEST(Scanner, ProceduresAreContiguous) {
    const QStringList lines =
        Lines({"Attribute VB_Name = \"Mod\"", "Option Explicit", "", "' Sub Commented ()",
               "Dim s As String", "Sub Main ()", "    s = \"it's ' Sub Inside ()\"", "End Sub",
               "Function F (x) As Long", "    F = x", "End Function"});
    const auto procs = ScanLines(lines, 0);
    ASSERT_EQ(procs.size(), 2u);
    EXPECT_EQ(procs[0].Name, "Main");
    EXPECT_EQ(procs[0].StartLine, 5);
    EXPECT_EQ(procs[0].LineCount, 3);
    EXPECT_TRUE(procs[0].IsSub);
    EXPECT_EQ(procs[1].Name, "F");
    EXPECT_EQ(procs[1].StartLine, 8);
    EXPECT_EQ(procs[1].LineCount, 3);
    EXPECT_FALSE(procs[1].IsSub);
}

TEST(Scanner, FirstProcedureOnLineTenLeavesTheHeadOutside) {
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines.append(QString("Dim v%1 As Integer").arg(i));
    lines << "Sub Main ()"
          << "End Sub";
    const auto procs = ScanLines(lines, 0);
    ASSERT_EQ(procs.size(), 1u);
    EXPECT_EQ(procs[0].StartLine, 10);
    EXPECT_EQ(procs[0].LineCount, 2);
    // Without a declaration there is no procedure at all, not one that covers the whole module.
    EXPECT_TRUE(ScanLines(Lines({"Dim a", "a = 1"}), 0).empty());
}

TEST(Scanner, LineAcceptedTwiceGivesAnEmptyFirstProcedure) {
    // "Property " at 1 and "Function " within 20 with "Public Function" in a literal.
    const auto procs =
        ScanLines(Lines({"Property Function X (a) = \"Public Function\"", "End Property"}), 0);
    ASSERT_EQ(procs.size(), 2u);
    EXPECT_EQ(procs[0].LineCount, 0);
    EXPECT_EQ(procs[1].StartLine, 0);
    EXPECT_EQ(procs[1].LineCount, 2);
}

TEST(Scanner, StartsAtFirstCodeLine) {
    const auto procs = ScanLines(Lines({"Sub Skipped ()", "End Sub", "Sub Kept ()", "End Sub"}), 2);
    ASSERT_EQ(procs.size(), 1u);
    EXPECT_EQ(procs[0].Name, "Kept");
    // A start beyond the end of the list gives no procedures and reads no line.
    EXPECT_TRUE(ScanLines(Lines({"Sub A ()"}), 5).empty());
}

TEST(Scanner, ModuleBeyondSixteenBitLines) {
    // 70 000 lines: indexes and counts past 65 535 stay exact.
    QStringList lines;
    // One Sub line and 68999 body lines put the Function at index 69000. In 16 bits that would
    // wrap to 3464.
    lines.reserve(70000);
    lines.append("Sub First ()");
    for (int i = 1; i < 69000; ++i)
        lines.append("    x = x + 1");
    lines.append("Function Last& ()");
    while (lines.size() < 70000)
        lines.append("    Last = 1");
    const auto procs = ScanLines(lines, 0);
    ASSERT_EQ(procs.size(), 2u);
    EXPECT_EQ(procs[0].LineCount, 69000);
    EXPECT_EQ(procs[1].StartLine, 69000);
    EXPECT_EQ(procs[1].LineCount, 1000);
    // The type mark & is not part of the name.
    EXPECT_EQ(procs[1].Name, "Last");
}
