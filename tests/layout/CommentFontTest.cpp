// The comment part of code lines in a font of its own: where a comment begins, how a row of
// two fonts is measured, and what the line flow draws.

#include "EngineSupport.h"
#include "FixedMeasure.h"
#include "layout/CommentPart.h"
#include "layout/RowMeasure.h"
#include "platform/drawing/TextMeasure.h"

#include <gtest/gtest.h>
#include <map>

using namespace vellix;

namespace {

// Only style and colour are changed here. Face and size stay those of the code font, so row
// heights and text positions remain comparable with plain rows.
const QByteArray kItalicGreen = "[comment]\nTypeItalic=1\nTypeColor=25600\n";

// The texts drawn on page 1 with the font each was drawn in.
struct DrawnText {
    TRecordView text;
    TFont font;
};
// A TextOut does not name its font, so the last SetFont before it is remembered and stored with
// the text.
std::vector<DrawnText> TextsWithFonts(TSourceCodePrint& engine) {
    std::vector<DrawnText> texts;
    TFont font;
    for (const auto& r : test::RecordsOn(engine, 1)) {
        if (r.Kind == TRecordKind::SetFont) font = *r.Font;
        if (r.Kind == TRecordKind::TextOut) texts.push_back({r, font});
    }
    return texts;
}

// Gives the first text that matches in full, or null. The pointer leads into the vector passed in,
// so that vector must outlive it.
const DrawnText* Find(const std::vector<DrawnText>& texts, const QString& text) {
    for (const auto& t : texts)
        if (t.text.Text == text) return &t;
    return nullptr;
}

} // namespace

// The start is an index from 0, or -1 without a comment. Rem counts in any case of letters, but
// only as a whole word at the start of a statement, that is, at the beginning of the line or after
// a colon outside a string.
TEST(CommentPart, WhereTheCommentBegins) {
    const struct {
        const char* line;
        qsizetype start;
    } cases[] = {
        {"x = 1 ' note", 6},
        {"' a comment line", 0},
        {"   ' indented", 3},
        {"s = \"it's\" ' note", 11},
        {"s = \"open ' string", -1},
        {"s = \"\"\"quoted\"\"\" ' note", 17},
        {"Rem note", 0},
        {"   rem note", 3},
        {"REM", 0},
        {"x = 1: Rem note", 7},
        {"Debug.Print \":\": Rem x", 17},
        {"Remove x", -1},
        {"x = Rem", -1},
        {"Call Remark(1)", -1},
        {"x = a: y = b", -1},
        {"plain code", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommentStart(QString(c.line)), c.start) << c.line;
}

TEST(RowMeasure, EachPartInItsOwnFontRoundedOnce) {
    const test::FixedMeasure narrow(2.25), wide(10.5);
    // The first 4 characters are measured by narrow and the rest by wide.
    const TRowMeasure row(narrow, wide, 4);
    EXPECT_EQ(row.TextWidth(u"abcdef"), 30); // 4 x 2.25 + 2 x 10.5
    // Five characters take 4 x 2.25 + 10.5 = 19.5, and the sixth brings the width to 30, beyond
    // the 21 allowed.
    EXPECT_EQ(row.FittingPrefix(u"abcdef", 21), 5) << "19.5 fits, 30 does not";
    EXPECT_TRUE(row.Fits(u"abcd", 10));
    // Without a second part, the plain measure's answers.
    const TRowMeasure plain(narrow);
    EXPECT_EQ(plain.TextWidth(u"abcdef"), narrow.TextWidth(u"abcdef"));
    EXPECT_EQ(plain.FittingPrefix(u"abcdefgh", 9), narrow.FittingPrefix(u"abcdefgh", 9));
}

TEST(CommentFont, EqualToTheCodeFontDrawsEachRowOnce) {
    const QStringList code{"x = 1 ' note", "Rem all of it", "Sub Main () ' starts"};
    // Once with no comment font given, once with one that spells out the code font's own face,
    // size and style.
    for (const QByteArray& ini :
         {QByteArray(), QByteArray("[comment]\nTName=arial\nTSize=10\nTypeItalic=0\n")}) {
        auto plain = test::BuildLines(code, ini);
        const auto rows = test::CodeRows(*plain, 1);
        ASSERT_EQ(rows.size(), 3u);
        EXPECT_EQ(rows[0].Text, "x = 1 ' note");
        EXPECT_EQ(rows[1].Text, "Rem all of it");
        // As many records as in a default build shows that no extra font change or second text was
        // drawn for the comments.
        EXPECT_EQ(test::RecordsOn(*plain, 1).size(),
                  test::RecordsOn(*test::BuildLines(code), 1).size());
    }
}

TEST(CommentFont, TheCommentPartIsDrawnInItBehindTheCode) {
    auto engine =
        test::BuildLines({"    x = 1 ' note", "' a whole line", "Rem old style"}, kItalicGreen);
    const auto texts = TextsWithFonts(*engine);
    const DrawnText* code = Find(texts, "    x = 1 ");
    const DrawnText* note = Find(texts, "' note");
    ASSERT_TRUE(code && note);
    EXPECT_EQ(code->text.X1, engine->LeftColumnX);
    EXPECT_FALSE(code->font.Style.Italic);
    EXPECT_TRUE(note->font.Style.Italic);
    EXPECT_EQ(note->font.Color, 25600u);
    // The comment starts where the code part ends, and the blank before the apostrophe belongs to
    // the code part, so it is measured too.
    EXPECT_EQ(note->text.X1, code->text.X1 + MeasureTextWidth(TFont("arial", 10), u"    x = 1 "));
    EXPECT_EQ(note->text.Y1, code->text.Y1) << "the same face and size share the row's top";
    for (const char* whole : {"' a whole line", "Rem old style"}) {
        const DrawnText* t = Find(texts, whole);
        ASSERT_NE(t, nullptr) << whole;
        EXPECT_TRUE(t->font.Style.Italic) << whole;
        EXPECT_EQ(t->text.X1, engine->LeftColumnX) << whole;
    }
    // The code font is back for what follows.
    EXPECT_EQ(static_cast<const TFont&>(engine->Canvas().Font()),
              static_cast<const TFont&>(engine->Settings.CodeFont));
}

TEST(CommentFont, AHeadKeepsItsFunctionsFontForItsCode) {
    auto engine = test::BuildLines({"Sub Main () ' starts", "End Sub"},
                                   kItalicGreen + "[Functions]\nTypeBold=1\n");
    const auto texts = TextsWithFonts(*engine);
    const DrawnText* head = Find(texts, "Sub Main () ");
    const DrawnText* note = Find(texts, "' starts");
    ASSERT_TRUE(head && note);
    EXPECT_TRUE(head->font.Style.Bold);
    EXPECT_TRUE(note->font.Style.Italic);
    // The line after the head must show neither the head's bold nor the comment's italic, or one
    // of the fonts has not been put back.
    const DrawnText* end = Find(texts, "End Sub");
    ASSERT_NE(end, nullptr);
    EXPECT_FALSE(end->font.Style.Bold || end->font.Style.Italic);
}

TEST(CommentFont, ALineWrapsByTheWidthOfBothParts) {
    // Fits in the code font alone; with its comment three times as large it does not.
    const QString line = "x = 1 ' " + QString("word ").repeated(12);
    const TFont codeFont("arial", 10);
    auto sameFont = test::BuildLines({line});
    // The line must fit in the code font, or the wrapping further down would prove nothing about
    // the comment's font.
    ASSERT_LT(MeasureTextWidth(codeFont, line), sameFont->MaxTextWidth);
    ASSERT_EQ(test::CodeRows(*sameFont, 1).size(), 1u);

    auto engine = test::BuildLines({line, "y = 2"}, "[comment]\nTSize=30\n");
    const TFont big("arial", 30);
    const auto texts = TextsWithFonts(*engine);
    // Each row is its code part, then its comment part; together narrower than the column.
    QString comment;
    int commentRows = 0;
    for (const auto& t : texts) {
        const int x = t.text.X1 - engine->LeftColumnX;
        // Texts above the first row or outside the left column, such as a header, are no part of
        // the wrapped line.
        if (t.text.Y1 < engine->TopY || x < 0 || x > engine->MaxTextWidth) continue;
        // Size 30 is used by the comment font only, so it picks out the comment's pieces, which
        // are joined in drawing order.
        if (t.font.Size() == 30) {
            comment += t.text.Text;
            ++commentRows;
        }
        EXPECT_LT(x + MeasureTextWidth(t.font, t.text.Text), engine->MaxTextWidth)
            << t.text.Text.toStdString();
    }
    EXPECT_GT(commentRows, 2) << "the comment took more rows";
    EXPECT_TRUE(comment.startsWith("' word"));
    // Blanks are left out because rows break at them; what must hold is that no word is lost,
    // doubled or moved.
    EXPECT_EQ(QString(comment).remove(' '), QString("'" + QString("word").repeated(12)));
}

TEST(CommentFont, ATallerCommentFontMakesItsRowTaller) {
    auto engine = test::BuildLines({"x = 1 ' note", "y = 2", "z = 3"}, "[comment]\nTSize=20\n");
    const auto rows = test::CodeRows(*engine, 1);
    ASSERT_EQ(rows.size(), 3u);
    // A font height can carry a minus sign, so only its size is compared.
    const int code = std::abs(TFont("arial", 10).Height());
    const int tall = std::abs(TFont("arial", 20).Height());
    const auto texts = TextsWithFonts(*engine);
    const DrawnText* note = Find(texts, "' note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text.Y1, engine->TopY) << "the taller part's top at the row's top";
    EXPECT_GT(rows[0].Y1, engine->TopY) << "the code part on the same baseline, lower";
    // A row is as high as its tallest part plus 5. This step is measured from TopY because the
    // code part of row 0 stands lower than the row's top.
    EXPECT_EQ(rows[1].Y1 - engine->TopY, tall + 5);
    // The extra height belongs to the one row with a comment; the next step is back to the code
    // font's.
    EXPECT_EQ(rows[2].Y1 - rows[1].Y1, code + 5);
}
