// Commands behind the marker in comments, on recorded pages.

#include "EngineSupport.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

using test::Filler;

// Shorthand with the kind before the page, since most of these listings fit on page 1.
std::vector<TRecordView> Of(TSourceCodePrint& engine, TRecordKind kind, int page = 1) {
    return test::RecordsOn(engine, page, kind);
}

} // namespace

// Each command gets a fresh engine, so the movement one causes cannot affect the next. The rows
// are read from the last page, because a command may have opened a new one.
TEST(InlineCommands, ConsumedLinesAreNotPrinted) {
    const char* consumed[] = {"'///SECTION Globals", "'///TITLE t",       "'///SKIP",
                              "'///FORMAT x",        "'///HALF",          "'///LINE",
                              "'///RECTNOTES n",     "'///CIRCLENOTES n", "'///EYENOTES e",
                              "'///PAGEBREAK"};
    for (const char* line : consumed) {
        auto engine = test::BuildLines({line, "y = 1"});
        QStringList rows;
        for (const auto& r : test::CodeRows(*engine, engine->PageStore->PageCount()))
            rows.append(r.Text);
        EXPECT_FALSE(rows.contains(line)) << line;
    }
    auto lower = test::BuildLines({"'///section Globals"});
    EXPECT_EQ(test::CodeRows(*lower, 1).size(), 1u) << "lower case is code";
    // With no marker required, the word SKIP in the comment is enough, and the whole line goes,
    // including the code before the comment.
    auto bare = test::BuildLines({"x = 1 ' SKIP this"}, "[InlineCommands]\nIndicator=\n");
    EXPECT_TRUE(test::CodeRows(*bare, 1).empty()) << "an empty marker makes bare words commands";
}

// A bare section draws its rule at the current position and takes no room. With a title the rule
// moves down by 13 + 5 = 18, and the title starts 8 above it (13 / 1.6, cut to a whole number),
// that is at TopY + 10.
TEST(InlineCommands, SectionWithAndWithoutTitle) {
    auto plain = test::BuildLines({"'///SECTION", "y = 1"});
    // The section's rule is the last line recorded on the page, so back() picks it out from those
    // drawn before it.
    const auto rules = Of(*plain, TRecordKind::LineTo);
    const auto& rule = rules.back();
    EXPECT_EQ(rule.Y1, plain->TopY);
    EXPECT_EQ(rule.X1, plain->LeftColumnX + plain->MaxTextWidth);
    EXPECT_EQ(test::CodeRows(*plain, 1)[0].Y1, plain->TopY) << "the next line starts at the rule";

    auto titled = test::BuildLines({"'///SECTION Globals", "y = 1"});
    const int y = titled->TopY + 13 + 5;
    EXPECT_EQ(Of(*titled, TRecordKind::LineTo).back().Y1, y);
    const auto texts = Of(*titled, TRecordKind::TextOut);
    const auto title =
        std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.Text == "Globals"; });
    ASSERT_NE(title, texts.end());
    EXPECT_EQ(title->Y1, y - static_cast<int>(13 / 1.6));
}

TEST(InlineCommands, SectionNearTheBottomMovesToTheNextColumn) {
    // 38 rows of 18 units leave too little room in the left column for a titled section. It starts
    // over in the right one, where the rule is again 18 below the top.
    QStringList lines = Filler(38);
    lines.append("'///SECTION Globals");
    auto engine = test::BuildLines(lines);
    const auto rule = Of(*engine, TRecordKind::LineTo).back();
    EXPECT_EQ(rule.Y1, engine->TopY + 13 + 5);
    EXPECT_EQ(rule.X1, engine->RightColumnX + engine->MaxTextWidth);
}

TEST(InlineCommands, PageOnAFreshColumnLeavesItEmpty) {
    auto engine = test::BuildLines({"'///PAGE", "y = 1"});
    const auto rows = test::CodeRows(*engine, 1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].X1, engine->RightColumnX);
    EXPECT_EQ(rows[0].Y1, engine->TopY);

    // The order of the commands on the line does not matter: LINE is written first, yet the column
    // changes before the rule is drawn, so it lies at the top of the right column.
    auto both = test::BuildLines({"'///LINE ///PAGE"});
    const auto rule = Of(*both, TRecordKind::LineTo).back();
    EXPECT_EQ(rule.X1, both->RightColumnX + both->MaxTextWidth) << "PAGE first, then the rule";
    EXPECT_EQ(rule.Y1, both->TopY);
}

TEST(InlineCommands, NotesInFrames) {
    auto rect = test::BuildLines({"'///RECTNOTES", "y = 1"});
    const auto boxes = Of(*rect, TRecordKind::Rectangle);
    ASSERT_EQ(boxes.size(), 2u) << "the frame and the note";
    // Half the line height in whole units, 6. The note's box reaches 6 + 5 = 11 above and below
    // its centre line, here TopY, and stays 5 inside the column on both sides.
    const int c = 13 / 2;
    EXPECT_EQ(std::vector<int>({boxes[1].X1, boxes[1].Y1, boxes[1].X2, boxes[1].Y2}),
              std::vector<int>({rect->LeftColumnX + 5, rect->TopY - c - 5,
                                rect->LeftColumnX + rect->MaxTextWidth - 5, rect->TopY + c + 5}));
    EXPECT_EQ(test::CodeRows(*rect, 1)[0].Y1, rect->TopY + 18) << "no note: one line of room";

    // 200 characters do not fit the column. The note still takes its two rows of 18 and draws its
    // ellipse around the second, centred on TopY + 18, but leaves its text out.
    auto wide = test::BuildLines({"'///CIRCLENOTES " + QString(200, 'W'), "y = 1"});
    const auto ellipses = Of(*wide, TRecordKind::Ellipse);
    ASSERT_EQ(ellipses.size(), 1u);
    EXPECT_EQ(ellipses[0].Y1, wide->TopY + 18 - c - 5);
    EXPECT_EQ(test::CodeRows(*wide, 1)[0].Y1, wide->TopY + 2 * 18) << "two lines of room";
    for (const auto& t : Of(*wide, TRecordKind::TextOut))
        EXPECT_FALSE(t.Text.startsWith("WWW")) << "a note wider than the column is not drawn";

    auto circle = test::BuildLines({"'///CIRCLENOTES fits", "y = 1"});
    const auto fonts = Of(*circle, TRecordKind::SetFont);
    ASSERT_GE(fonts.size(), 2u);
    // The last two font records are the note's and the one that brings the code font back, so the
    // note's is second from the end: -13 + 5 = -8.
    EXPECT_EQ(fonts[fonts.size() - 2].Font->Height(), -13 + 5) << "the note is 5 units smaller";
    EXPECT_EQ(fonts.back().Font->Height(), -13) << "and the font is restored";
}

TEST(InlineCommands, EyeNotesGeometry) {
    auto engine = test::BuildLines({"'///EYENOTES look here", "y = 1"});
    // The eyes are centred two rows below the current position and the code goes on after three,
    // so they have a row of room on either side.
    const int y = engine->TopY + 2 * 18;
    const int c = 13 / 2;
    // The eyes are measured from the page margin, not from the text edge: they span e + 15 to e +
    // 57, while the remark starts 65 right of the text edge and so clears them.
    const int e = engine->LeftColumnX - 5 - engine->BracketGutter;
    EXPECT_EQ(e, engine->Settings.MarginLeft);
    const auto ellipses = Of(*engine, TRecordKind::Ellipse);
    ASSERT_EQ(ellipses.size(), 4u);
    EXPECT_EQ(ellipses[0].X1, e + 15);
    EXPECT_EQ(ellipses[0].Y1, y - c - 1);
    EXPECT_EQ(ellipses[3].X2, e + 57);
    const auto texts = Of(*engine, TRecordKind::TextOut);
    const auto remark = std::find_if(texts.begin(), texts.end(),
                                     [](const auto& t) { return t.Text == "look here"; });
    ASSERT_NE(remark, texts.end());
    EXPECT_EQ(remark->X1, engine->LeftColumnX + 65);
    EXPECT_EQ(test::CodeRows(*engine, 1)[0].Y1, engine->TopY + 3 * 18);

    // Near the foot of the left column the eyes would cross the frame: they move right.
    QStringList low = test::Filler(38);
    // After 38 rows the three rows the eyes need no longer fit above BottomLimit, so all four must
    // lie in the right column.
    low += {"'///EYENOTES near the foot", "y = 1"};
    auto foot = test::BuildLines(low);
    const auto eyes = Of(*foot, TRecordKind::Ellipse);
    ASSERT_EQ(eyes.size(), 4u);
    for (const auto& eye : eyes) {
        EXPECT_LE(eye.Y2, foot->BottomLimit);
        EXPECT_GT(eye.X1, foot->RightColumnX - 5 - foot->BracketGutter);
    }
}

// At the foot of a sheet's last column the next column is on a new sheet: the eyes and their
// remark go there, never over the rows of the sheet that was full.
TEST(InlineCommands, EyeNotesAtTheFootOfASheetGoToTheNextSheet) {
    // The default layout has two columns a sheet, the other only one. Running the filler from 30
    // to 90 rows moves the command through the foot of a column one row at a time, so each
    // possible remainder of room is tried.
    for (const char* layout : {"", "[PAGELAYOUT]\nOnePage=1\nTwoPage=0\n"}) {
        for (int filler = 30; filler <= 90; ++filler) {
            QStringList lines = test::Filler(filler);
            lines += {"'///EYENOTES near the foot", "after = 1"};
            auto engine = test::BuildLines(lines, layout);
            const auto columnOf = [&](int x) {
                return engine->Settings.TwoPage && x >= engine->RightColumnX ? 1 : 0;
            };
            // Counted over all pages: a total of 4 shows that the eyes are drawn once, neither
            // repeated on the new sheet nor lost.
            int eyes = 0;
            for (int page = 1; page <= engine->PageStore->PageCount(); ++page) {
                const auto ellipses = Of(*engine, TRecordKind::Ellipse, page);
                if (ellipses.empty()) continue;
                eyes += static_cast<int>(ellipses.size());
                const auto texts = Of(*engine, TRecordKind::TextOut, page);
                EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                        [](const auto& t) { return t.Text == "near the foot"; }))
                    << "filler " << filler << " " << layout;
                const auto& eye = ellipses.front();
                // The first eye starts at the column's text edge - 5 - BracketGutter + 15. Taking
                // off 10 and adding the gutter gives the text edge back, which is what columnOf
                // expects.
                const int column = columnOf(eye.X1 - 10 + engine->BracketGutter);
                for (const auto& row : test::CodeRows(*engine, page)) {
                    // Rows of the other column may lie at the same height without touching the
                    // eyes.
                    if (columnOf(row.X1) != column) continue;
                    // Y1 is the top of a row about 13 high, so a row starting up to 13 above the
                    // eyes would still reach into them.
                    EXPECT_FALSE(row.Y1 >= eye.Y1 - 13 && row.Y1 <= eye.Y2)
                        << "filler " << filler << " " << layout << ": the eyes on page " << page
                        << " are drawn over \"" << row.Text.toStdString() << "\"";
                }
                for (const auto& e : ellipses)
                    EXPECT_LE(e.Y2, engine->BottomLimit) << "filler " << filler << " " << layout;
            }
            EXPECT_EQ(eyes, 4) << "filler " << filler << " " << layout;
        }
    }
}
