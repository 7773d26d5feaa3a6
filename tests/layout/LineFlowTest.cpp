// The flow of lines down columns and pages: procedure heads, wrapping and continuation.

#include "EngineSupport.h"
#include "layout/TextSteps.h"
#include "platform/drawing/TextMeasure.h"
#include "platform/Progress.h"
#include "platform/text/TextFile.h"
#include "reports/Reports.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDirIterator>

using namespace vellix;

namespace {

using test::Filler;

// Every row of every page, in order.
std::vector<TRecordView> AllRows(TSourceCodePrint& engine) {
    // Pages are numbered from 1. Within a page the rows keep the order in which they were drawn,
    // which is what lets callers join them back into the source text.
    std::vector<TRecordView> rows;
    for (int page = 1; page <= engine.PageStore->PageCount(); ++page)
        for (const auto& row : test::CodeRows(engine, page))
            rows.push_back(row);
    return rows;
}

} // namespace

TEST(LineFlow, HeadGetsItsRuleAndFunctionsFont) {
    auto engine = test::BuildLines({"Dim a", "Private Sub Form_Load ()", "    a = 1", "End Sub"},
                                   "[Functions]\nTSize=14\nTypeBold=1\n");
    EXPECT_EQ(engine->ProcName, "Form_Load");
    const auto rows = test::CodeRows(*engine, 1);
    // Measured from the first row, the others stand at 18 + 19 + 5 = 42, then 42 + 24 = 66, then
    // 66 + 18 = 84.
    ASSERT_EQ(rows.size(), 4u);
    // The rule stands at the head's slot; the head moves down by the functions font + 5.
    const int fh = 19; // 14 points at 96 per inch
    EXPECT_EQ(rows[1].Y1, rows[0].Y1 + 18 + fh + 5);
    EXPECT_EQ(rows[2].Y1, rows[1].Y1 + fh + 5) << "the head row is as high as its font";
    EXPECT_EQ(rows[3].Y1, rows[2].Y1 + 18);
    // A text record is drawn in the font set last before it, so the records are replayed in order
    // and the flag follows each font change. The second check shows that the bold font does not
    // leak into the body.
    bool boldBeforeHead = false;
    for (const auto& v : test::RecordsOn(*engine, 1)) {
        if (v.Kind == TRecordKind::SetFont) boldBeforeHead = v.Font->Style.Bold;
        if (v.Kind == TRecordKind::TextOut && v.Text == "Private Sub Form_Load ()") {
            EXPECT_TRUE(boldBeforeHead);
        }
        if (v.Kind == TRecordKind::TextOut && v.Text == "    a = 1") {
            EXPECT_FALSE(boldBeforeHead);
        }
    }

    // With the rule switched off the head is not pushed down either: it takes the first slot like
    // any other row.
    auto plain = test::BuildLines({"Sub Main ()", "End Sub"}, "[General]\nLineBeforeFcn=0\n");
    EXPECT_EQ(test::RecordsOn(*plain, 1, TRecordKind::LineTo).size(), 5u) << "the frame only";
    const auto plainRows = test::CodeRows(*plain, 1);
    EXPECT_EQ(plainRows[0].Y1, plain->TopY);
}

TEST(LineFlow, KeepTogetherMovesAHeadBelowThreeQuarters) {
    // Defaults: rows of 18 from TopY 62; row 34 starts at 674, past 0.75 x 816 = 612.
    QStringList lines = Filler(34);
    lines << "Sub Late ()"
          << "End Sub";
    // The head's slot at 674 is still above the limit of 754, so a plain row would have stayed in
    // the left column; only a procedure head moves this early.
    auto engine = test::BuildLines(lines);
    const auto rows = test::CodeRows(*engine, 1);
    const auto head = std::find_if(rows.begin(), rows.end(),
                                   [](const auto& r) { return r.Text == "Sub Late ()"; });
    ASSERT_NE(head, rows.end());
    EXPECT_EQ(head->X1, engine->RightColumnX);
}

TEST(LineFlow, ColumnsThenSheets) {
    auto engine = test::BuildLines(Filler(100));
    // Page 1 takes 2 x 39 = 78 rows and page 2 the other 22. PageNumber ends one past the last
    // page.
    const auto rows = AllRows(*engine);
    ASSERT_EQ(rows.size(), 100u);
    // 39 rows fill a column: 62 + 38 x 18 = 746 <= 754, the next top would be 764.
    EXPECT_EQ(rows[38].X1, engine->LeftColumnX);
    EXPECT_EQ(rows[39].X1, engine->RightColumnX);
    EXPECT_EQ(rows[39].Y1, engine->TopY);
    EXPECT_EQ(engine->PageStore->PageCount(), 2);
    EXPECT_EQ(engine->PageNumber, 3);
}

TEST(LineFlow, WrappedLineKeepsItsIndentAndIndicator) {
    // The indent of four blanks and the many commas give the line a known start and plenty of
    // places to break.
    const QString line = "    Call Report(" + QString("argument_%1, ").repeated(1).arg(1) +
                         QString("value, ").repeated(30) + "last)";
    auto engine = test::BuildLines({line});
    const auto rows = test::CodeRows(*engine, 1);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_TRUE(rows[0].Text.startsWith("    Call Report("));
    // The first continuation row is indented by the line's four blanks and one more.
    EXPECT_TRUE(rows[1].Text.startsWith("     =>")) << rows[1].Text.toStdString();
    // Everything up to and including the indicator is added by the layout, so it is cut off before
    // joining. The result must equal the source exactly, blanks at the breaks included, so a break
    // may neither drop nor repeat a character.
    QString joined = rows[0].Text;
    for (size_t i = 1; i < rows.size(); ++i) {
        const qsizetype mark = rows[i].Text.indexOf("=>");
        ASSERT_GE(mark, 0) << rows[i].Text.toStdString();
        EXPECT_EQ(rows[i].Text.left(mark).trimmed(), "");
        joined += rows[i].Text.mid(mark + 2);
    }
    EXPECT_EQ(joined, line);
    for (const auto& row : rows)
        EXPECT_LT(MeasureTextWidth(TFont("arial", 10), row.Text), engine->MaxTextWidth);

    auto flat = test::BuildLines({line}, "[GENERAL]\nIndentContinuedLines=0\n");
    const auto flatRows = test::CodeRows(*flat, 1);
    ASSERT_GE(flatRows.size(), 2u);
    EXPECT_TRUE(flatRows[1].Text.startsWith("=>")) << flatRows[1].Text.toStdString();
}

TEST(LineFlow, PictureIndicatorStandsLeftOfEveryContinuationRow) {
    // Three blanks of indent, so continuation rows must begin with four.
    const QString line = QString(3, ' ') + QString("word ").repeated(80);
    auto engine = test::BuildLines({line}, "[General]\nNLIPicture0=0\nNLIPicture2=1\n");
    EXPECT_EQ(engine->Settings.NextLinePicture, "NEXTLINE_2");
    const auto rows = test::CodeRows(*engine, 1);
    const auto pictures = test::RecordsOn(*engine, 1, TRecordKind::StretchDrawImage);
    ASSERT_GE(rows.size(), 3u);
    ASSERT_EQ(pictures.size(), rows.size() - 1) << "every continuation row, never the first";
    // The first row has no picture, so picture i belongs to row i + 1. It ends at the row's left
    // edge, begins 13 units before it and sits 2 units below the row's top.
    for (size_t i = 0; i < pictures.size(); ++i) {
        EXPECT_EQ(pictures[i].Text, "NEXTLINE_2");
        EXPECT_EQ(pictures[i].X3, rows[i + 1].X1);
        EXPECT_EQ(pictures[i].X1, rows[i + 1].X1 - 13);
        EXPECT_EQ(pictures[i].Y1, rows[i + 1].Y1 + 2);
        EXPECT_FALSE(rows[i + 1].Text.contains("=>"));
        EXPECT_TRUE(rows[i + 1].Text.startsWith("    w")) << "indent + 1, no indicator";
    }
}

TEST(LineFlow, PictureOfARowThatEndsAColumnGoesToTheColumnFoot) {
    // The 37 rows end at the top 710, so the long line takes the slots 728 and 746 and goes on in
    // the next column. The picture for the row at 746 would normally be at 748; it is expected at
    // 754 - 13 - 3 = 738 instead, still beside the left column.
    QStringList lines = Filler(37);
    lines.append(QString("word ").repeated(60));
    auto engine = test::BuildLines(lines, "[General]\nNLIPicture0=0\nNLIPicture1=1\n");
    const auto pictures = test::RecordsOn(*engine, 1, TRecordKind::StretchDrawImage);
    bool atFoot = false;
    for (const auto& p : pictures)
        atFoot = atFoot || (p.Y1 == engine->BottomLimit - 13 - 3 && p.X3 == engine->LeftColumnX);
    EXPECT_TRUE(atFoot);
}

TEST(LineFlow, EveryRowTakesSomethingOfAnUnbreakableRun) {
    // A run of word characters wider than a whole column, after a deep indent.
    const QString line = QString(40, ' ') + QString(3000, 'x');
    auto engine = test::BuildLines({line, "y"});
    const auto rows = AllRows(*engine);
    ASSERT_GE(rows.size(), 3u);
    // The total shows that no character was lost or drawn twice, however the run was cut. The
    // closing "y" shows that the layout got past the run.
    qsizetype xs = 0;
    for (const auto& row : rows) {
        EXPECT_LT(MeasureTextWidth(TFont("arial", 10), row.Text), engine->MaxTextWidth + 20);
        xs += row.Text.count('x');
    }
    EXPECT_EQ(xs, 3000);
    EXPECT_EQ(rows.back().Text, "y");
}

TEST(LineFlow, NoRowHoldsOnlyTheIndentAndIndicator) {
    // The indicator alone is wider than the narrow column, so each continuation row is split
    // by characters; the row that takes the line's last character ends the line.
    auto engine = test::BuildLines(
        {"x = 1 + 2", "y"}, "[Margins]\nLeft=500\nRight=500\n[General]\nNextLineInd==========>\n");
    const auto rows = AllRows(*engine);
    // The row before "y" must end with the last source character, so no leftover continuation row
    // may stand between them.
    ASSERT_GE(rows.size(), 3u);
    EXPECT_EQ(rows.back().Text, "y");
    EXPECT_TRUE(rows[rows.size() - 2].Text.endsWith("2"))
        << rows[rows.size() - 2].Text.toStdString();
    for (const auto& row : rows)
        EXPECT_NE(row.Text.trimmed(), "==========>") << "a row of nothing but the indicator";
}

TEST(LineFlow, OneBlankLineFileKeepsItsLine) {
    test::ScratchDir dir;
    auto engine = test::NewEngine();
    // The file's only line is a single blank, and it must still produce a row instead of an empty
    // page.
    engine->BuildFile(dir.WriteFile("blank.txt", " \r\n"), nullptr, TReports());
    EXPECT_EQ(test::CodeRows(*engine, 1).size(), 1u);
}

TEST(LineFlow, GaugeSteps) {
    // The two counts lie on either side of the point where the step changes from 10 to 100 lines.
    for (const int count : {499, 500}) {
        test::RecordingGauge gauge;
        auto engine = test::NewEngine();
        gauge.SetProgress(1);
        engine->BuildLines(&gauge, Filler(count), TReports());
        // 0, then every 10 (499 lines) or every 100 (500 lines), then 100.
        const size_t expected = count == 499 ? 1 + 49 + 1 : 1 + 4 + 1;
        EXPECT_EQ(gauge.shown.size(), expected + 1) << count;
    }
}

TEST(LineFlow, NoCodeTextIsLost) {
    // Every character of every line reaches the page records in order, on the example and
    // on the corpus.
    QStringList files;
    for (const QString& root :
         {test::SourcePath("examples"), test::SourcePath("../shared/corpus")}) {
        QDirIterator it(root, {"*.bas", "*.frm", "*.cls", "*.BAS", "*.FRM", "*.CLS"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext())
            files.append(it.next());
    }
    // Without files the loop would check nothing and the test would still pass.
    ASSERT_FALSE(files.isEmpty());
    // Indents and continuation rows add blanks of their own, so both sides are compared without
    // any.
    const auto squeeze = [](QString text) { return text.remove(' '); };
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        // A control character as the marker keeps ordinary comments in the sources from being
        // consumed as commands, which would remove their lines from the output.
        auto engine =
            test::NewEngine("[InlineCommands]\nIndicator=\x01\n[General]\nComment Delimiter=\n");
        engine->BuildFile(path, nullptr, TReports());
        QStringList source;
        ReadTextLines(path, source);
        // Blank lines at the end are dropped, but one line is kept even when the whole file is
        // blank, the same limit as in OneBlankLineFileKeepsItsLine.
        while (source.size() > 1 && source.back().trimmed().isEmpty())
            source.removeLast();
        QString expected;
        // Tabs have to become blanks first, since squeeze removes nothing else and a tab left in
        // would show up as a difference.
        for (const QString& line : source)
            expected += squeeze(ExpandTabs(line, 3));
        QString printed;
        for (const auto& row : AllRows(*engine)) {
            const QString text = squeeze(row.Text);
            // The indicator is cut off only if the row itself begins with it. The second test is
            // needed because squeezing turns code such as "= >" into "=>", and cutting that would
            // lose source text.
            printed +=
                text.startsWith("=>") && row.Text.trimmed().startsWith("=>") ? text.mid(2) : text;
        }
        EXPECT_EQ(printed, expected);
    }
}
