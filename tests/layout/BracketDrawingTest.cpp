// Brackets drawn on recorded pages.

#include "EngineSupport.h"
#include "platform/drawing/TextMeasure.h"
#include "TestSupport.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>

using namespace vellix;

namespace {

using test::Filler;

// The ends are kept in drawing order, unsorted: x1, y1 is where the pen stood and x2, y2 where it
// went. A line drawn upwards therefore has y1 greater than y2.
struct Segment {
    int x1, y1, x2, y2;
};

// The lines a page holds after its frame: each MoveTo followed by its LineTo chain.
std::vector<Segment> LinesAfterFrame(TSourceCodePrint& engine, int page) {
    // The frame draws lines of its own, so the scan starts at the end of the frame, and the pen is
    // followed from record to record because a LineTo holds its end point only.
    std::vector<Segment> lines;
    const auto records = test::RecordsOn(engine, page);
    // The frame ends with SetTransparent; brackets come after the code.
    size_t start = 0;
    // The loop runs on without a break, so the last SetTransparent wins. If a page had none, start
    // would stay 0 and the frame's lines would be counted as brackets.
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i].Kind == TRecordKind::SetTransparent) start = i;
    int px = 0, py = 0;
    for (size_t i = start; i < records.size(); ++i) {
        const auto& r = records[i];
        if (r.Kind == TRecordKind::MoveTo) {
            px = r.X1;
            py = r.Y1;
        } else if (r.Kind == TRecordKind::LineTo) {
            // The end of this line becomes the start of the next one. MoveTo a, LineTo b, LineTo c
            // thus gives two segments, a to b and b to c.
            lines.push_back({px, py, r.X1, r.Y1});
            px = r.X1;
            py = r.Y1;
        }
    }
    return lines;
}

// Takes a vertical drawn in either direction, but both ends must match exactly and lie in a single
// segment; two shorter pieces covering the same height do not count.
bool HasVertical(const std::vector<Segment>& lines, int x, int yTop, int yBottom) {
    for (const auto& l : lines)
        if (l.x1 == x && l.x2 == x && std::min(l.y1, l.y2) == yTop &&
            std::max(l.y1, l.y2) == yBottom)
            return true;
    return false;
}

} // namespace

// BracketCount counts recorded lines, not blocks: the Select Case example gives 4 because its
// opening, its two Cases and its End Select are recorded one by one.
TEST(BracketDrawing, RecordsOnlyBlockLines) {
    const struct {
        QStringList lines;
        int records;
        const char* why;
    } cases[] = {
        {{"If x Then y = 1"}, 0, "single-line If"},
        {{"If x Then ' note", "End If"}, 2, "the comment is stripped first"},
        {{"If x Then   ", "End If"}, 1, "three blanks after Then make it single-line"},
        {{"Select Case x", "Case 1", "Case Else", "End Select"}, 4, "Select Case and its Cases"},
        {{"Do While x", "Loop Until y", "While z", "Wend"}, 4, "loops"},
        {{"' If x Then", "Do", "x = 1"}, 0, "comments, a bare Do and plain code"},
    };
    for (const auto& c : cases) {
        auto engine = test::BuildLines(c.lines);
        EXPECT_EQ(engine->BracketCount(), c.records) << c.why;
    }
    // BracketAll alone is not enough to switch recording off. The six kinds are cleared as well,
    // so that AnyBracket turns false and the If block below leaves no record.
    auto off = test::BuildLines(
        {"If x Then", "End If"},
        "[Brackets]\nBracketAll=0\nIf=0\nIfElse=0\nSelect=0\nFor=0\nDo=0\nWhile=0\n");
    EXPECT_FALSE(off->Settings.AnyBracket);
    EXPECT_EQ(off->BracketCount(), 0) << "nothing is recorded without any bracket kind";
}

// Pins the order of drawing for one closed block: opening tick, closing tick, then the vertical
// that goes on from the end of the closing tick, which makes three segments.
TEST(BracketDrawing, TicksAndVerticalOfOneBlock) {
    auto engine = test::BuildLines({"For i = 1 To 3", "    x = i", "Next i"});
    const auto lines = LinesAfterFrame(*engine, 1);
    // Base B = X - gutter + InitIndent; the outermost vertical runs at B + 1.
    const int b = engine->LeftColumnX - engine->BracketGutter + 2;
    // Ticks stand at the middle of a row's text, so half the text height is added to the row's
    // top.
    const int half = MeasureTextHeight(TFont("arial", 10)) / 2;
    const int forMid = engine->TopY + half;
    // Next is the third line, index 2, and the rows are 18 apart, so its top lies 36 below TopY.
    const int nextMid = engine->TopY + 2 * 18 + half;
    ASSERT_EQ(lines.size(), 3u);
    // The opening tick from 7 left of the text to just right of the vertical.
    EXPECT_EQ(std::vector<int>({lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              std::vector<int>({engine->LeftColumnX - 7, forMid, b + 1, forMid}));
    // The closing tick from the text's edge, then up to the opening.
    EXPECT_EQ(std::vector<int>({lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2}),
              std::vector<int>({engine->LeftColumnX, nextMid, b + 1, nextMid}));
    EXPECT_TRUE(HasVertical(lines, b + 1, forMid, nextMid));
}

// A For without its Next is still recorded, but a single record has no partner to draw a line to,
// so the page must stay free of bracket lines.
TEST(BracketDrawing, ExactlyOneRecordDrawsNothing) {
    auto engine = test::BuildLines({"For i = 1 To 3", "    x = i"});
    EXPECT_EQ(engine->BracketCount(), 1);
    EXPECT_TRUE(LinesAfterFrame(*engine, 1).empty());
}

// The offset of a block comes from the blocks that are left after filtering, not from its depth in
// the source. With the If gone, the For on row 1 and the Next on row 3 take the place of level 1.
TEST(BracketDrawing, SwitchedOffOuterBlockLeavesTheInnerOneOutermost) {
    const QStringList code{"If a Then", "    For i = 1 To 3", "        x = i", "    Next i",
                           "End If"};
    auto engine = test::BuildLines(code, "[Brackets]\nBracketAll=0\nIf=0\nIfElse=0\n");
    const auto lines = LinesAfterFrame(*engine, 1);
    const int b = engine->LeftColumnX - engine->BracketGutter + 2;
    const int half = MeasureTextHeight(TFont("arial", 10)) / 2;
    EXPECT_TRUE(HasVertical(lines, b + 1, engine->TopY + 18 + half, engine->TopY + 3 * 18 + half))
        << "the For block is drawn at the outermost offset";
    // One block's worth of segments: two ticks and a vertical. The count shows that nothing of the
    // If remains.
    EXPECT_EQ(lines.size(), 3u);

    // IfElse alone keeps the If block, so two blocks are drawn with three segments apiece.
    auto ifElse = test::BuildLines(code, "[Brackets]\nBracketAll=0\nIf=0\nIfElse=1\n");
    EXPECT_EQ(LinesAfterFrame(*ifElse, 1).size(), 6u) << "IfElse still brackets If blocks";
}

TEST(BracketDrawing, ForLoopAcrossTwoSheets) {
    // Sheet 1 takes 78 rows (two columns of 39); the For stands on the last row but one of
    // sheet 2's left column (logical page 3), the Next in sheet 3's left column (page 5).
    QStringList lines = Filler(78 + 37);
    lines.append("For i = 1 To 99");
    // One line ends sheet 2's left column, 39 fill its right column and 5 open sheet 3, which puts
    // the Next on the sixth row there.
    lines.append(Filler(1 + 39 + 5));
    lines.append("Next i");
    auto engine = test::BuildLines(lines);
    ASSERT_EQ(engine->PageStore->PageCount(), 3);
    ASSERT_EQ(engine->BracketCount(), 2);
    // Logical pages count columns and physical pages count sheets. With two columns to a sheet,
    // logical pages 3 and 4 are sheet 2, and page 5 is the left half of sheet 3.
    EXPECT_EQ(engine->Brackets[0].LogicalPage, 3);
    EXPECT_EQ(engine->Brackets[0].PhysicalPage, 2);
    EXPECT_EQ(engine->Brackets[1].LogicalPage, 5);
    EXPECT_EQ(engine->Brackets[1].PhysicalPage, 3);

    const int half = MeasureTextHeight(TFont("arial", 10)) / 2;
    const int left = engine->LeftColumnX - engine->BracketGutter + 2 + 1;
    const int right = engine->RightColumnX - engine->BracketGutter + 2 + 1;
    // Where a block goes on beyond a column, its vertical ends at these fixed heights instead of
    // at a row's middle.
    const int top = engine->TopY + 5, foot = engine->BottomLimit + 10;
    const int forMid = engine->Brackets[0].Y + half;
    const int nextMid = engine->Brackets[1].Y + half;
    EXPECT_TRUE(HasVertical(LinesAfterFrame(*engine, 3), left, top, nextMid))
        << "sheet 3 left, up to the top";
    const auto sheet2 = LinesAfterFrame(*engine, 2);
    EXPECT_TRUE(HasVertical(sheet2, right, top, foot)) << "sheet 2 right, full height";
    EXPECT_TRUE(HasVertical(sheet2, left, forMid, foot))
        << "sheet 2 left, from the foot up to the For";
}

TEST(BracketDrawing, ForLoopAcrossThreeSheetsOfOnePage) {
    const QByteArray onePage = "[PageLayout]\nTwoPage=0\n";
    // The rows of a one-page sheet are counted from a trial build. Its 200 lines must overfill the
    // sheet, or the result would be the length of the text and the line positions below would be
    // wrong.
    const int perSheet =
        static_cast<int>(test::CodeRows(*test::BuildLines(Filler(200), onePage), 1).size());
    // The For on sheet 1's last row but one, the Next on sheet 3, sheet 2 in between.
    QStringList lines = Filler(perSheet - 2);
    lines.append("For i = 1 To 99");
    lines.append(Filler(1 + perSheet + 5));
    lines.append("Next i");
    auto engine = test::BuildLines(lines, onePage);
    ASSERT_EQ(engine->PageStore->PageCount(), 3);
    ASSERT_EQ(engine->BracketCount(), 2);
    // No record falls on sheet 2, so its vertical has to come from the pair of records on the
    // sheets around it.
    EXPECT_EQ(engine->Brackets[0].PhysicalPage, 1);
    EXPECT_EQ(engine->Brackets[1].PhysicalPage, 3);

    const int half = MeasureTextHeight(TFont("arial", 10)) / 2;
    const int x = engine->LeftColumnX - engine->BracketGutter + 2 + 1;
    const int top = engine->TopY + 5, foot = engine->BottomLimit + 10;
    EXPECT_TRUE(HasVertical(LinesAfterFrame(*engine, 3), x, top, engine->Brackets[1].Y + half))
        << "sheet 3, up to the top";
    EXPECT_TRUE(HasVertical(LinesAfterFrame(*engine, 2), x, top, foot)) << "sheet 2, full height";
    EXPECT_TRUE(HasVertical(LinesAfterFrame(*engine, 1), x, engine->Brackets[0].Y + half, foot))
        << "sheet 1, from the foot up to the For";
}

TEST(BracketDrawing, TenNestedLoopsTurnRedAtTheInnermostTwo) {
    QStringList lines;
    for (int i = 0; i < 10; ++i)
        lines.append(QString(i * 2, ' ') + QString("For i%1 = 1 To 2").arg(i));
    for (int i = 9; i >= 0; --i)
        lines.append(QString(i * 2, ' ') + QString("Next i%1").arg(i));
    auto engine = test::BuildLines(lines, "[Brackets]\nColor=1193046\n"); // 0x123456
    // The colours vertical lines were drawn in, by their x.
    std::map<int, std::vector<TColor>> coloursAt;
    // A LineTo has no colour of its own; it is drawn in the pen set last. The pen is therefore
    // followed through the whole page, and the frame's lines may land in the map under their own
    // x.
    TColor pen = kBlack;
    int px = 0;
    for (const auto& r : test::RecordsOn(*engine, 1)) {
        if (r.Kind == TRecordKind::SetPen) pen = r.Pen->Color;
        if (r.Kind == TRecordKind::MoveTo || r.Kind == TRecordKind::LineTo) {
            if (r.Kind == TRecordKind::LineTo && r.X1 == px) coloursAt[r.X1].push_back(pen);
            px = r.X1;
        }
    }
    const int b = engine->LeftColumnX - engine->BracketGutter + 2;
    // Levels lie 3 apart: level 1 at b + 1, level 2 at b + 4, level 6 at b + 16. An x without a
    // line gives an empty list, which fails the comparison.
    const auto level = [&](int l) { return coloursAt[b + 1 + (l - 1) * 3]; };
    EXPECT_EQ(level(1), std::vector<TColor>{0x123456u});
    EXPECT_EQ(level(2), std::vector<TColor>{0x123456u});
    EXPECT_EQ(level(3), std::vector<TColor>{0x008000u});
    EXPECT_EQ(level(4), std::vector<TColor>{0x800000u});
    // The gutter shows six levels; the deeper ones share the innermost place, each in its
    // own colour, the innermost block drawn first.
    EXPECT_EQ(level(6), (std::vector<TColor>{kRed, kRed, 0xFF00FFu, 0x008080u, 0x808000u}));
}

TEST(BracketDrawing, DeepNestingStaysInsideItsOwnColumn) {
    // Twelve Ifs nested without indent, as old modules write them, in the right column: the
    // deep ticks once reached across the centre line and the deep verticals over the code.
    QStringList lines = Filler(39);
    // Twelve pairs and twelve End Ifs make 36 lines, which fit in the 39 rows of the right column,
    // so the text stays on one sheet.
    for (int i = 0; i < 12; ++i)
        lines << QString("If a%1 = 1 Then").arg(i) << "Else";
    lines.append(QStringList(12, "End If"));
    auto engine = test::BuildLines(lines);
    ASSERT_EQ(engine->PageStore->PageCount(), 1);
    const int x = engine->RightColumnX;
    const int centre = x - engine->BracketGutter - 5;
    const auto segments = LinesAfterFrame(*engine, 1);
    // Without this check a page with no brackets at all would pass the loop below.
    ASSERT_FALSE(segments.empty());
    for (const auto& l : segments) {
        EXPECT_GT(std::min(l.x1, l.x2), centre) << "a bracket line crosses the centre line";
        // Only verticals must stay left of the text; a closing tick may touch its edge at x.
        if (l.x1 == l.x2) {
            EXPECT_LT(l.x1, x) << "a vertical runs over the code";
        }
    }
}

TEST(BracketDrawing, DeepAndUnbalancedNestingDrawsWithoutFault) {
    QStringList lines;
    for (int i = 0; i < 1000; ++i)
        lines.append("If a Then");
    for (int i = 0; i < 400; ++i)
        lines.append("End If");
    lines.append(QStringList(50, "Next"));
    auto engine = test::BuildLines(lines);
    // Every line is recorded, balanced or not: 1000 + 400 + 50. That leaves 600 Ifs open and 50
    // Nexts with no For, and the build must still come through; at 78 rows a sheet the text needs
    // at least 19 sheets.
    EXPECT_EQ(engine->BracketCount(), 1450);
    EXPECT_GT(engine->PageStore->PageCount(), 10);
}
