// Line numbers beside the code: which rows carry them, where they stand, and what they
// take from the column.

#include "EngineSupport.h"
#include "model/SourceMgt.h"
#include "platform/drawing/TextMeasure.h"
#include "reports/Reports.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <map>

using namespace vellix;

namespace {

using test::Filler;

// The text ends in a line break inside [PAGELAYOUT], so a test can append further keys of that
// section, as the two-page test does with TwoPage=0.
const QByteArray kEveryFive = "[PAGELAYOUT]\nlinenumbersevery=5\n";

// How far below a code row's top its number's cell starts: the two share a baseline.
int BaselineDrop() {
    // Text is placed by its top edge, so the smaller font has to start lower by the difference of
    // the two ascents for both to sit on one baseline. The difference is rounded once, after the
    // subtraction; rounding each ascent first could end a pixel off.
    return static_cast<int>(std::lrint(TTextMetrics::For(TFont("arial", 10)).Ascent() -
                                       TTextMetrics::For(TFont("arial", 8)).Ascent()));
}

// The numbers drawn on a page: texts in the numbers' grey, by their text.
std::map<QString, TRecordView> NumbersOn(TSourceCodePrint& engine, int page) {
    // The map is keyed by the drawn text, so a number drawn twice on the page is kept once, with
    // its last position. Its size is therefore the count of different numbers.
    std::map<QString, TRecordView> numbers;
    // A text record is judged by the SetFont before it, so the loop carries the latest colour
    // along in drawing order. Text drawn before the first SetFont counts as black and is not
    // taken.
    TColor colour = kBlack;
    for (const auto& r : test::RecordsOn(engine, page)) {
        if (r.Kind == TRecordKind::SetFont) colour = r.Font->Color;
        if (r.Kind == TRecordKind::TextOut && colour == 0x808080) numbers[r.Text] = r;
    }
    return numbers;
}

// Returns the first row whose text matches exactly, or null. The pointer points into the caller's
// vector, which has to outlive it and stay unchanged.
const TRecordView* RowNamed(const std::vector<TRecordView>& rows, const QString& text) {
    for (const auto& r : rows)
        if (r.Text == text) return &r;
    return nullptr;
}

} // namespace

TEST(LineNumbers, EveryNthLineCarriesItsNumberRightAlignedLeftOfTheGutter) {
    auto engine = test::BuildLines(Filler(12), kEveryFive);
    const auto numbers = NumbersOn(*engine, 1);
    ASSERT_EQ(numbers.size(), 2u);
    const auto rows = test::CodeRows(*engine, 1);
    // The loop below indexes rows 4 and 9, so a shorter page has to stop the test here.
    ASSERT_EQ(rows.size(), 12u);
    const TFont small("arial", 8);
    // The numbers end 6 pixels before the bracket gutter, which itself lies directly left of the
    // code.
    const int right = engine->LeftColumnX - engine->BracketGutter - 6;
    for (const auto& [text, row] : {std::pair{QString("5"), rows[4]}, {QString("10"), rows[9]}}) {
        SCOPED_TRACE(text.toStdString());
        ASSERT_TRUE(numbers.count(text));
        const TRecordView& n = numbers.at(text);
        // X1 is the left edge of the text, so adding the measured width gives the right edge. "5"
        // and "10" start at different places and must end at the same one.
        EXPECT_EQ(n.X1 + MeasureTextWidth(small, text), right) << "right-aligned";
        EXPECT_EQ(n.Y1, row.Y1 + BaselineDrop()) << "on the row's baseline";
    }
}

TEST(LineNumbers, TheCodeMovesRightByTheColumnAndTheBracketsKeepTheirGutter) {
    // The empty entry leaves TwoPage at its default, which is two pages a sheet; the other entry
    // turns it off.
    for (const QByteArray& pages : {QByteArray(), QByteArray("TwoPage=0\n")}) {
        SCOPED_TRACE(pages.isEmpty() ? "two pages a sheet" : "one page a sheet");
        const QStringList code{"For i = 1 To 3", "    x = i", "Next i"};
        auto plain = test::BuildLines(code, "[PAGELAYOUT]\n" + pages);
        auto numbered = test::BuildLines(code, kEveryFive + pages);
        // Three digits of the numbers' font and the gap before the gutter.
        const int column = MeasureTextWidth(TFont("arial", 8), u"999") + 6;
        EXPECT_EQ(numbered->LeftColumnX, plain->LeftColumnX + column);
        // The right half shifts by one column, not two: its numbers stand inside that half, and
        // the width comes out of its own text, as MaxTextWidth below shows.
        EXPECT_EQ(numbered->RightColumnX, plain->RightColumnX + column);
        EXPECT_EQ(numbered->MaxTextWidth, plain->MaxTextWidth - column);
        // The same bracket lines, moved with the code.
        std::vector<int> before, after;
        // Positions are taken relative to the code's left edge, so the shift by the number column
        // cancels out and equal lists mean an unchanged gutter.
        for (const auto& r : test::RecordsOn(*plain, 1, TRecordKind::LineTo))
            before.push_back(r.X1 - plain->LeftColumnX);
        for (const auto& r : test::RecordsOn(*numbered, 1, TRecordKind::LineTo))
            after.push_back(r.X1 - numbered->LeftColumnX);
        // The comparison takes the last three lines of each list, which is only possible when
        // there are that many.
        ASSERT_GE(before.size(), 3u);
        EXPECT_EQ(std::vector<int>(after.end() - 3, after.end()),
                  std::vector<int>(before.end() - 3, before.end()));
    }
}

TEST(LineNumbers, ContinuationRowsCarryNoNumberAndHeadsAlwaysTheirs) {
    QStringList lines = Filler(4);
    lines.append("    Call Report(" + QString("value, ").repeated(40) + "last)");
    lines << "x = 5"
          << "Private Sub Form_Load ()"
          << "End Sub";
    auto engine = test::BuildLines(lines, kEveryFive);
    const auto numbers = NumbersOn(*engine, 1);
    EXPECT_EQ(numbers.size(), 2u);
    const auto rows = test::CodeRows(*engine, 1);
    ASSERT_TRUE(numbers.count("5") && numbers.count("7"));
    EXPECT_EQ(numbers.at("5").Y1, rows[4].Y1 + BaselineDrop())
        << "beside the wrapped line's first row";
    EXPECT_TRUE(rows[5].Text.trimmed().startsWith("=>")) << "and not beside its continuation";
    // The head is found by its text because the number of rows taken by the wrapped line above it
    // depends on the font.
    const TRecordView* head = RowNamed(rows, "Private Sub Form_Load ()");
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(numbers.at("7").Y1, head->Y1 + BaselineDrop()) << "a head always shows its number";
}

TEST(LineNumbers, AProjectShowsTheLinesOfTheFileNotOfTheListing) {
    test::ScratchDir dir;
    TSourceMgt model;
    auto file = std::make_unique<TSourceFile>();
    file->FileName = "A.bas";
    QStringList source{"Attribute VB_Name = \"A\"", "Sub Skipped ()", "    x = 1", "End Sub"};
    source << "Sub Printed ()";
    source << Filler(6);
    source << "End Sub";
    file->Path = dir.WriteFile("A.bas", source.join("\r\n").toLatin1() + "\r\n");
    model.AddFile(std::move(file));
    // The scan fills Procs, so it has to come before the selection below. The file is reached
    // through the model because its pointer was moved there.
    model.ScanFile(*model.Files.back());
    for (TSourceProc& proc : model.Files.back()->Procs)
        proc.Selected = proc.Name == "Printed";
    auto engine = test::NewEngine(kEveryFive);
    engine->BuildSelection(nullptr, model, nullptr, TReports());
    const auto numbers = NumbersOn(*engine, 1);
    const auto rows = test::CodeRows(*engine, 1);
    ASSERT_TRUE(numbers.count("5")) << "the head, line 5 of the file";
    ASSERT_TRUE(numbers.count("10"));
    EXPECT_FALSE(numbers.count("1"));
    const TRecordView* tenth = RowNamed(rows, "x = 4"); // line 10 of the file
    ASSERT_NE(tenth, nullptr);
    EXPECT_EQ(numbers.at("10").Y1, tenth->Y1 + BaselineDrop());
}

TEST(LineNumbers, TheColumnGrowsWithTheLargestNumber) {
    auto engine = test::BuildLines(Filler(12345), kEveryFive);
    auto three = test::BuildLines(Filler(12), kEveryFive);
    const TFont small("arial", 8);
    // Twelve lines need two digits, yet the column keeps room for three; 12345 lines need five.
    // The gap and the gutter are the same in both builds and drop out of the difference.
    EXPECT_EQ(engine->LeftColumnX - three->LeftColumnX,
              MeasureTextWidth(small, u"99999") - MeasureTextWidth(small, u"999"));
    // The number looked for belongs to the very last line, hence the last sheet.
    const auto numbers = NumbersOn(*engine, engine->PageStore->PageCount());
    ASSERT_TRUE(numbers.count("12345"));
    EXPECT_GT(numbers.at("12345").X1, engine->Settings.MarginLeft) << "inside the frame";
}
