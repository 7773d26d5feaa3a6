// Shade bands, the watermark, file separators and the comment-delimiter rule on recorded
// pages.

#include "EngineSupport.h"
#include "model/SourceMgt.h"
#include "reports/Reports.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

std::vector<TRecordView> FillsOf(TSourceCodePrint& engine, int page) {
    return test::RecordsOn(engine, page, TRecordKind::FillRect);
}

QStringList RowTexts(TSourceCodePrint& engine, int page) {
    QStringList texts;
    for (const auto& row : test::CodeRows(engine, page))
        texts.append(row.Text);
    return texts;
}

} // namespace

// Bands are as high as the gaps between them, and a band is drawn only if it ends above
// BottomLimit as a whole; none is cut short.
TEST(Decorations, ShadeBandArithmetic) {
    // A 30-point code font is 40 units high: bands of 2 x (40 + 5) = 90 every 180.
    auto engine = test::BuildLines(
        {"x"}, "[General]\nShadeBoxEmulation=1\nShadeBoxHeight=2\n[code]\nTSize=30\n");
    ASSERT_EQ(engine->CodeLineHeight, 40);
    const auto fills = FillsOf(*engine, 1);
    ASSERT_FALSE(fills.empty());
    for (size_t i = 0; i < fills.size(); ++i) {
        EXPECT_EQ(fills[i].Y1, engine->TopY + static_cast<int>(i) * 180);
        EXPECT_EQ(fills[i].Y2 - fills[i].Y1, 90);
        EXPECT_LT(fills[i].Y2, engine->BottomLimit) << "no band reaches BottomLimit";
        EXPECT_EQ(fills[i].X1, engine->Settings.MarginLeft + 2);
        EXPECT_EQ(fills[i].X2, 1056 - engine->Settings.MarginRight - 2);
    }
    // The loop above shows that no band goes too far, and this one that they do not stop too
    // early: one more step of 180 and a height of 90 would reach the limit.
    EXPECT_GE(fills.back().Y1 + 180 + 90, engine->BottomLimit) << "the next band would reach it";
    const auto brushes = test::RecordsOn(*engine, 1, TRecordKind::SetBrush);
    // The first brush fills the bands, the second puts white back for whatever is drawn next.
    ASSERT_EQ(brushes.size(), 2u);
    EXPECT_EQ(brushes[0].Brush->Color, 0xF2F2F2u);
    EXPECT_EQ(brushes[1].Brush->Color, kWhite);
    // The centre line is drawn again on top of the bands, then the text goes transparent.
    const auto records = test::RecordsOn(*engine, 1);
    // The last match of each kind is kept, so an earlier centre line drawn with the frame does not
    // hide the one drawn again. A missing record leaves 0 and fails the comparisons.
    size_t lastFill = 0, centre = 0, transparent = 0;
    for (size_t i = 0; i < records.size(); ++i) {
        if (records[i].Kind == TRecordKind::FillRect) lastFill = i;
        // The centre line lies at 35 + 493 = 528, half of the page width of 1056.
        if (records[i].Kind == TRecordKind::LineTo && records[i].X1 == 35 + 493) centre = i;
        if (records[i].Kind == TRecordKind::SetTransparent) transparent = i;
    }
    EXPECT_GT(centre, lastFill);
    EXPECT_GT(transparent, centre);
}

TEST(Decorations, ShadeBandsOnePageAndZeroHeight) {
    auto one = test::BuildLines({"x"}, "[General]\nShadeBoxEmulation=1\n[PageLayout]\nTwoPage=0\n");
    const auto fills = FillsOf(*one, 1);
    ASSERT_FALSE(fills.empty());
    // On a single-column page the band starts after the bracket gutter and runs to the right
    // margin, without the inset of 2 used on two-column pages.
    EXPECT_EQ(fills[0].X1, one->Settings.MarginLeft + one->BracketGutter);
    EXPECT_EQ(fills[0].X2, 816 - one->Settings.MarginRight);

    // With a height of 0 the band and the step to the next one would both be 0, so no band may be
    // drawn at all. The switch to transparent text must still come, once.
    auto none = test::BuildLines({"x"}, "[General]\nShadeBoxEmulation=1\nShadeBoxHeight=0\n");
    EXPECT_TRUE(FillsOf(*none, 1).empty());
    EXPECT_EQ(test::RecordsOn(*none, 1, TRecordKind::SetTransparent).size(), 1u);
}

TEST(Decorations, WatermarkInsideTheMargins) {
    auto engine = test::BuildLines({"x"});
    const auto marks = test::RecordsOn(*engine, 1, TRecordKind::WatermarkText);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].Text, "thornquell");
    // The first pair is the size of the area between the margins, 1056 - 2 x 35 = 986 by 816 - 2 x
    // 36 = 744; the second pair is its top left corner.
    EXPECT_EQ(std::vector<int>({marks[0].X1, marks[0].Y1, marks[0].X2, marks[0].Y2}),
              std::vector<int>({1056 - 70, 816 - 72, 35, 36}));
    const auto records = test::RecordsOn(*engine, 1);
    EXPECT_EQ(records[0].Kind, TRecordKind::Rectangle);
    EXPECT_EQ(records[1].Kind, TRecordKind::WatermarkText) << "behind everything but the frame";

    // A watermark of a single character draws nothing.
    auto single = test::BuildLines({"x"}, "[PROJECT INFO]\nWatermark=X\n");
    EXPECT_TRUE(test::RecordsOn(*single, 1, TRecordKind::WatermarkText).empty());
}

// What counts is a run of the delimiter anywhere in the line: five equals signs are enough even
// inside a string, four asterisks are not. In the ini text of the third case the second equals
// sign is the value itself.
TEST(Decorations, CommentDelimiterRule) {
    const struct {
        QStringList lines;
        const char* ini;
        int printed;
        const char* why;
    } cases[] = {
        {{"'" + QString(18, '*')}, "", 0, "eighteen asterisks become a rule"},
        {{"'****"}, "", 1, "four asterisks are printed"},
        {{"s = \"=====\""},
         "[GENERAL]\nComment Delimiter==\n",
         0,
         "an equals-sign delimiter, even in a string"},
        {{"'" + QString(18, '*')},
         "[GENERAL]\nComment Delimiter=\n",
         1,
         "an empty delimiter switches the rule off"},
    };
    for (const auto& c : cases) {
        // The extra line is there to be printed in any case, so the row count is one more than
        // expected of the case, and its position shows what the line before it took up.
        auto engine = test::BuildLines(c.lines + QStringList{"next"}, c.ini);
        const QStringList rows = RowTexts(*engine, 1);
        EXPECT_EQ(rows.size(), c.printed + 1) << c.why;
        if (c.printed == 0) {
            // The rule takes the line's slot: the next line stands one code line lower.
            EXPECT_EQ(test::CodeRows(*engine, 1)[0].Y1, engine->TopY + 18) << c.why;
        }
    }
}

namespace {

// A project of three files of `lines` lines each, every file selected whole.
struct Project {
    // Declared before the model and therefore destroyed after it, so the directory object lasts as
    // long as the files listed in the model.
    test::ScratchDir dir;
    TSourceMgt model;
    explicit Project(int lines) {
        for (const char* name : {"A.bas", "B.bas", "C.bas"}) {
            QByteArray text;
            for (int i = 0; i < lines; ++i)
                text += "x = " + QByteArray::number(i) + "\r\n";
            auto file = std::make_unique<TSourceFile>();
            file->FileName = name;
            file->Path = dir.WriteFile(name, text);
            file->WholeFile = true;
            model.AddFile(std::move(file));
        }
        // Runs once the model holds all three files. The text has no procedures, so the whole-file
        // flag is what selects the lines.
        model.Analyze(nullptr, nullptr);
    }
};

} // namespace

TEST(Decorations, FileSeparatorNewPage) {
    Project project(5);
    auto engine = test::NewEngine("[GENERAL]\nFileSep=0\n");
    engine->BuildSelection(nullptr, project.model, nullptr, TReports());
    // A starts sheet 1 left, B continues in the right half, C starts sheet 2.
    ASSERT_EQ(engine->PageStore->PageCount(), 2);
    const auto left = test::CodeRows(*engine, 1);
    // Five rows of A and five of B; index 5 is B's first row.
    ASSERT_EQ(left.size(), 10u);
    EXPECT_EQ(left[5].X1, engine->RightColumnX);
    EXPECT_EQ(left[5].Y1, engine->TopY);
    EXPECT_EQ(engine->PageStore->Page(2)->Name, "Page 2 - C.bas");
    // Start pages count columns, not sheets: A has 1, B has 2 and C, on the second sheet, has 3.
    EXPECT_EQ(project.model.Files[2]->StartPage, 3) << "the page number its footer shows";

    // A file that ends exactly at the top of a fresh column leaves no empty column.
    Project full(39);
    auto exact = test::NewEngine("[GENERAL]\nFileSep=0\n");
    exact->BuildSelection(nullptr, full.model, nullptr, TReports());
    const auto rows = test::CodeRows(*exact, 1);
    // Both columns hold 39 rows. A fills the left one to its last row, and the new page asked for
    // by B must not skip the right one.
    ASSERT_EQ(rows.size(), 78u);
    EXPECT_EQ(rows[39].X1, exact->RightColumnX) << "B starts in the right half, not a new sheet";
}

TEST(Decorations, FileSeparatorDoubleLineAndName) {
    for (const bool twoPage : {true, false}) {
        Project project(2);
        auto engine = test::NewEngine(twoPage ? "[GENERAL]\nFileSep=1\n"
                                              : "[GENERAL]\nFileSep=1\n[PAGELAYOUT]\nTwoPage=0\n");
        engine->BuildSelection(nullptr, project.model, nullptr, TReports());
        // The right end of a separator rule: 10 short of the column's text width with two columns,
        // 10 short of the page margin with one.
        const int x2 = twoPage ? engine->LeftColumnX + engine->MaxTextWidth - 10
                               : 816 - engine->Settings.MarginRight - 10;
        int rules = 0;
        for (const auto& r : test::RecordsOn(*engine, 1, TRecordKind::LineTo))
            rules += r.X1 == x2 ? 1 : 0;
        // Separators stand between files, before B and before C but not before A.
        EXPECT_EQ(rules, 8) << "two separators of four rules";
        const QStringList rows = RowTexts(*engine, 1);
        EXPECT_TRUE(rows.contains("B.bas"));
        EXPECT_TRUE(rows.contains("C.bas"));
    }
}

TEST(Decorations, FileSeparatorsOtherThanNewPageAndDoubleLineDrawNothing) {
    // Gives the number of records on the only page. Since the project is the same for each value,
    // an equal number means that nothing was added between the files.
    const auto records = [](const QByteArray& fileSep) {
        Project project(2);
        auto engine = test::NewEngine("[GENERAL]\nFileSep=" + fileSep + "\n");
        engine->BuildSelection(nullptr, project.model, nullptr, TReports());
        EXPECT_EQ(engine->PageStore->PageCount(), 1);
        return test::RecordsOn(*engine, 1).size();
    };
    const auto none = records("2");
    // Values beyond the known ones, a negative one and one that is no number must behave like 2.
    for (const QByteArray fileSep : {"3", "200", "-1", "junk"})
        EXPECT_EQ(records(fileSep), none) << fileSep.constData();
}

TEST(Decorations, KeepTogetherBeforeAnyFileSeparator) {
    // With "None" a file that would start below three quarters of the page still moves on.
    Project project(36);
    auto engine = test::NewEngine();
    engine->BuildSelection(nullptr, project.model, nullptr, TReports());
    const auto rows = test::CodeRows(*engine, 1);
    ASSERT_GT(rows.size(), 36u);
    // A takes 36 of the column's 39 rows, and three quarters end after the thirtieth begins, so
    // B's first row, index 36, moves to the next column.
    EXPECT_EQ(rows[36].X1, engine->RightColumnX);
    EXPECT_EQ(rows[36].Y1, engine->TopY);
}

TEST(Decorations, APageOpenedBeforeAFileIsHeadedAfterIt) {
    // A ends below three quarters of its page: B, whatever its separator, starts a new page,
    // which must carry B's name in its header and page name.
    for (const char* fileSep : {"0", "1", "2"}) {
        SCOPED_TRACE(fileSep);
        // A new project for each pass, because building writes start pages into the model's files.
        Project project(36);
        auto engine = test::NewEngine(QByteArray("[PAGELAYOUT]\nTwoPage=0\nHeader=%f\n[GENERAL]\n"
                                                 "FileSep=") +
                                      fileSep + "\n");
        engine->BuildSelection(nullptr, project.model, nullptr, TReports());
        ASSERT_GE(engine->PageStore->PageCount(), 2);
        EXPECT_EQ(engine->PageStore->Page(2)->Name, "Page 2 - B.bas");
        QStringList header;
        // Texts above the first code row are the header, where %f stands for the file name.
        for (const auto& t : test::RecordsOn(*engine, 2, TRecordKind::TextOut))
            if (t.Y1 < engine->TopY) header.append(t.Text);
        EXPECT_TRUE(header.contains("B.bas")) << header.join(" | ").toStdString();
        // Finding B is not enough: a header drawn before the change of file would show A.
        EXPECT_FALSE(header.contains("A.bas"));
    }
}
