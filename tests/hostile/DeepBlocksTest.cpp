// Control blocks and designer blocks a thousand deep, and blocks that never close or never
// open. Nesting of any depth costs no recursion, and every line is printed.

#include "EngineSupport.h"
#include "HostileSupport.h"
#include "model/Scanner.h"
#include "reports/Reports.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

// The frame name f999 in the tree test is the last index of this depth, so a new value needs a new
// literal there.
constexpr int kDepth = 1000;

// Openers count up and closers count down, so opener 7 and closer 7 carry the same number and the
// same indent. The result has 2 * kDepth + 1 = 2001 lines. The indent wraps at 40 to keep rows
// short, so depth 41 is indented like depth 1 and blanks say nothing about nesting.
QStringList Nested(const QString& open, const QString& close) {
    QStringList lines;
    for (int i = 0; i < kDepth; ++i)
        lines.append(QString(i % 40, u' ') + open.arg(i));
    lines.append("x = 1");
    for (int i = kDepth - 1; i >= 0; --i)
        lines.append(QString(i % 40, u' ') + close.arg(i));
    return lines;
}

QStringList Repeated(const QStringList& group, int times) {
    QStringList lines;
    for (int i = 0; i < times; ++i)
        lines += group;
    return lines;
}

// The count includes the lines of the page frames, so it means something only as a difference
// between two builds with equally many pages.
int LinesDrawn(TSourceCodePrint& engine) {
    int lines = 0;
    for (int page = 1; page <= engine.PageStore->PageCount(); ++page)
        lines += static_cast<int>(test::RecordsOn(engine, page, TRecordKind::LineTo).size());
    return lines;
}

} // namespace

TEST(DeepBlocks, AThousandNestedBlocksGetTheirBrackets) {
    const QStringList lines = Nested("If a%1 Then", "End If ' a%1");
    auto engine = test::BuildLines(lines);
    EXPECT_EQ(engine->BracketCount(), 2 * kDepth);
    QStringList printed;
    for (const TRecordView& row : test::AllCodeRows(*engine))
        printed.append(row.Text);
    // One row for each source line also shows that nothing wrapped, which the page count below
    // relies on.
    EXPECT_EQ(printed, lines);
    const auto perSheet = static_cast<int>(test::CodeRows(*engine, 1).size());
    ASSERT_GT(perSheet, 0);
    // Division rounded up: 2001 lines at 100 rows a sheet would give (2001 + 99) / 100 = 21
    // sheets.
    EXPECT_EQ(engine->PageStore->PageCount(),
              (static_cast<int>(lines.size()) + perSheet - 1) / perSheet);
    // An opening tick and a closing segment for every block, beyond the frames' own lines.
    auto plain = test::BuildLines(Repeated({"x = 1"}, static_cast<int>(lines.size())));
    // The plain build has as many lines, hence as many sheets and frames, so the subtraction
    // leaves what the brackets drew. It is a lower bound because a bracket may take further
    // segments.
    EXPECT_GE(LinesDrawn(*engine) - LinesDrawn(*plain), 2 * kDepth);
}

TEST(DeepBlocks, UnbalancedBlocksArePrintedWhole) {
    const struct {
        const char* what;
        QStringList lines;
    } cases[] = {
        {"opened and never closed", Repeated({"If a Then", "Do", "For i = 1 To 2"}, kDepth)},
        {"closed and never opened",
         Repeated({"End If", "Loop", "Next", "Wend", "End Select"}, kDepth)},
        {"closed by the wrong kind", Repeated({"For i = 1 To 2", "End If", "Do", "Next",
                                               "Select Case x", "Case 1", "Wend", "Else"},
                                              kDepth / 4)},
        {"a thousand deep, never closed", Nested("While a%1", "x = %1")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto engine = test::BuildLines(c.lines);
        QStringList printed;
        for (const TRecordView& row : test::AllCodeRows(*engine))
            printed.append(row.Text);
        // Comparing the whole list catches a lost, repeated or reordered row, not just a wrong
        // total.
        EXPECT_EQ(printed, c.lines);
    }
}

TEST(DeepBlocks, DesignerBlocksAThousandDeep) {
    QStringList balanced;
    for (int i = 0; i < kDepth; ++i)
        balanced.append(QString(i % 40, u' ') + "Begin VB.Frame f" + QString::number(i));
    // The indent runs backwards here: the first End sits at 999 % 40 = 39, under the innermost
    // Begin, and the last one at 0.
    for (int i = 0; i < kDepth; ++i)
        balanced.append(QString((kDepth - 1 - i) % 40, u' ') + "End");
    balanced += {"Private Sub f0_Click()", "End Sub"};
    // The result is the index of the first line after the block: 1000 Begin and 1000 End lines
    // fill 0 to 1999, so the code starts at 2000.
    EXPECT_EQ(FindDesignerEnd(balanced), 2 * kDepth);
    const auto procs = ScanLines(balanced, FindDesignerEnd(balanced));
    ASSERT_EQ(procs.size(), 1u);
    EXPECT_EQ(procs.front().Name, "f0_Click");

    // One End short: the block never balances and no code follows it.
    QStringList unbalanced = balanced;
    // Index 1999 is the outermost End. Without it one level stays open to the last line, and the
    // Sub that follows counts as part of the block.
    unbalanced.removeAt(2 * kDepth - 1);
    EXPECT_EQ(FindDesignerEnd(unbalanced), unbalanced.size());
    EXPECT_TRUE(ScanLines(unbalanced, FindDesignerEnd(unbalanced)).empty());
}

TEST(DeepBlocks, AFormAThousandDeepPrintsItsTreeOrNothingOrItsWholeBlock) {
    QStringList form;
    for (int i = 0; i < kDepth; ++i)
        form.append(QString(i % 40, u' ') + "Begin VB.Frame f" + QString::number(i));
    for (int i = 0; i < kDepth; ++i)
        form.append(QString((kDepth - 1 - i) % 40, u' ') + "End");
    form += {"Private Sub f0_Click()", "End Sub"};
    QStringList unended = form;
    unended.removeAt(2 * kDepth - 1);
    // Builds the lines as a form under one FormDesigner mode and returns the printed rows.
    // FormLines has to be set before BuildLines runs.
    const auto build = [](const QStringList& lines, int mode) {
        auto engine = test::NewEngine("[GENERAL]\nFormDesigner=" + QByteArray::number(mode) + "\n");
        engine->FormLines = true;
        engine->BuildLines(nullptr, lines, TReports());
        QStringList printed;
        for (const TRecordView& row : test::AllCodeRows(*engine))
            printed.append(row.Text);
        return printed;
    };
    const QStringList tree = build(form, 2);
    ASSERT_EQ(tree.size(), kDepth + 2) << "a row a frame, then the code";
    EXPECT_EQ(tree[kDepth - 1], QString(48, u' ') + "VB.Frame f999") << "the indent stops growing";
    EXPECT_EQ(tree.mid(kDepth), (QStringList{"Private Sub f0_Click()", "End Sub"}));
    // Mode 1 leaves the block out and prints just the code after it.
    EXPECT_EQ(build(form, 1), (QStringList{"Private Sub f0_Click()", "End Sub"}));
    // With no end to the block there is nothing to replace or leave out, so the three modes agree
    // on printing the lines as they are.
    for (int mode : {0, 1, 2})
        EXPECT_EQ(build(unended, mode), unended) << mode;
}
