/*
 * Checks which lines of a source file go to the printer and which numbers they carry. Selected
 * procedures decide when a file has procedures, and otherwise its whole-file flag; trailing blank
 * lines are then dropped.
 */
#include "layout/CollectLines.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {
TSourceFile FileOf(const QStringList& lines) {
    TSourceFile file;
    file.Lines = std::make_unique<QStringList>(lines);
    file.Loaded = true;
    return file;
}
// The start is an index from 0 into the file's lines, so Proc(1, 2, ...) covers its second and
// third line.
TSourceProc Proc(int start, int count, bool selected) {
    TSourceProc proc;
    proc.StartLine = start;
    proc.LineCount = count;
    proc.Selected = selected;
    return proc;
}
} // namespace

TEST(CollectLines, SelectedProceduresInOrder) {
    TSourceFile file = FileOf(
        {"Option Explicit", "Sub A ()", "End Sub", "Sub B ()", "End Sub", "Sub C ()", "End Sub"});
    file.Procs = {Proc(1, 2, true), Proc(3, 2, false), Proc(5, 2, true)};
    file.WholeFile = true; // ignored when there are procedures
    EXPECT_EQ(CollectLines(file), (QStringList{"Sub A ()", "End Sub", "Sub C ()", "End Sub"}));
}

TEST(CollectLines, WholeFileOrNothing) {
    TSourceFile file = FileOf({"a", "b"});
    EXPECT_TRUE(CollectLines(file).isEmpty());
    file.WholeFile = true;
    EXPECT_EQ(CollectLines(file), (QStringList{"a", "b"}));
}

// Blank lines of spaces and empty ones alternate, and both kinds must go. A text of one blank line
// keeps it, so the result is not empty.
TEST(CollectLines, TrailingBlankLinesDroppedButNeverTheFirst) {
    QStringList lines{"Sub A ()", "End Sub"};
    for (int i = 0; i < 20; ++i)
        lines.append(i % 2 ? "" : "     ");
    TSourceFile file = FileOf(lines);
    file.WholeFile = true;
    EXPECT_EQ(CollectLines(file), (QStringList{"Sub A ()", "End Sub"}));
    TSourceFile blank = FileOf({" "});
    blank.WholeFile = true;
    EXPECT_EQ(CollectLines(blank), QStringList{" "});
}

TEST(CollectLines, RangesBeyondTheFileAreClamped) {
    TSourceFile file = FileOf({"Sub A ()", "x"});
    // The first range is cut to the two lines there are; the second starts past the end and adds
    // nothing.
    file.Procs = {Proc(0, 5, true), Proc(9, 3, true)};
    EXPECT_EQ(CollectLines(file), (QStringList{"Sub A ()", "x"}));
}

TEST(CollectLines, EachLineComesWithItsNumberInTheFile) {
    TSourceFile file = FileOf({"VERSION 5.00", "Option Explicit", "Sub A ()", "End Sub", "Sub B ()",
                               "End Sub", "Sub C ()", "End Sub", "   ", ""});
    file.Procs = {Proc(2, 2, true), Proc(4, 2, false), Proc(6, 4, true)};
    std::vector<std::int32_t> numbers;
    const QStringList lines = CollectLines(file, &numbers);
    EXPECT_EQ(lines, (QStringList{"Sub A ()", "End Sub", "Sub C ()", "End Sub"}));
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{3, 4, 7, 8})) << "trailing blanks go with theirs";

    TSourceFile whole = FileOf({"a", "b", "c"});
    whole.WholeFile = true;
    // The vector still holds four numbers from the first call; they must be replaced, not added
    // to.
    CollectLines(whole, &numbers);
    EXPECT_EQ(numbers, (std::vector<std::int32_t>{1, 2, 3}));
}
