// Reserved words and string literals in fonts of their own: which words are reserved, which
// characters belong to which part, and what the line flow draws and wraps.

#include "EngineSupport.h"
#include "layout/ReservedWords.h"
#include "layout/RowParts.h"
#include "platform/drawing/TextMeasure.h"
#include "render/VirtCanvas.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace vellix;

namespace {

// Keywords bold and navy, strings maroon, comments italic.
const QByteArray kParts = "[keyword]\nTypeBold=1\nTypeColor=8388608\n"
                          "[string]\nTypeColor=128\n"
                          "[comment]\nTypeItalic=1\n";

struct DrawnText {
    TRecordView text;
    TFont font;
};
std::vector<DrawnText> TextsWithFonts(TSourceCodePrint& engine, int page = 1) {
    std::vector<DrawnText> texts;
    TFont font;
    for (const auto& r : test::RecordsOn(engine, page)) {
        if (r.Kind == TRecordKind::SetFont) font = *r.Font;
        if (r.Kind == TRecordKind::TextOut) texts.push_back({r, font});
    }
    return texts;
}

// The texts of the code row whose first drawn text is `first`, in the order drawn.
std::vector<DrawnText> RowAt(TSourceCodePrint& engine, const QString& first) {
    const auto texts = TextsWithFonts(engine);
    std::vector<DrawnText> row;
    std::size_t i = 0;
    while (i < texts.size() && !(texts[i].text.Text == first && texts[i].text.Y1 >= engine.TopY))
        ++i;
    if (i == texts.size()) return row;
    const int y = texts[i].text.Y1;
    for (; i < texts.size() && std::abs(texts[i].text.Y1 - y) <= 8 &&
           texts[i].text.X1 >= engine.LeftColumnX;
         ++i)
        row.push_back(texts[i]);
    return row;
}

// The width of the text as the replay draws it, unrounded.
double DrawnWidth(const TFont& font, QStringView text) {
    const TTextMetrics& metrics = TTextMetrics::For(TVirtCanvas::DrawnTextFont(font));
    double width = 0;
    for (const QChar c : text)
        width += metrics.Advance(c.unicode());
    return width;
}

QString Kinds(const QString& line, TPartsWanted wanted) {
    std::vector<std::uint8_t> parts;
    MarkRowParts(line, wanted, parts);
    QString shown;
    for (const std::uint8_t part : parts)
        shown += QChar(u".ksc"[part]);
    return shown;
}

} // namespace

TEST(ReservedWords, TheLanguagesOwnInAnyLetterCase) {
    for (const char* word :
         {"If",  "then",    "ELSEIF", "End",        "Sub",      "Function",   "Property",
          "Dim", "As",      "ByVal",  "ParamArray", "ReDim",    "Preserve",   "Nothing",
          "Xor", "Integer", "String", "Option",     "Explicit", "WithEvents", "Rem"})
        EXPECT_TRUE(IsReservedWord(QString::fromLatin1(word))) << word;
    for (const char* word : {"Iff", "Ends", "Total", "Len", "Mid", "Binary", "Output", "Text",
                             "Name", "x", "", "If_", "Dim2", "ParamArrays"})
        EXPECT_FALSE(IsReservedWord(QString::fromLatin1(word))) << word;
}

TEST(RowParts, EachCharacterInItsPart) {
    const TPartsWanted all{true, true, true};
    const struct {
        const char* line;
        TPartsWanted wanted;
        const char* kinds; // . code, k keyword, s string, c comment
    } cases[] = {
        {"If s = \"a\"\"b\" Then ' End", all, "kk.....ssssss.kkkk.ccccc"},
        {"If s = \"a\"\"b\" Then ' End", {false, true, false}, ".......ssssss..........."},
        {"If s = \"a\"\"b\" Then ' End", {true, false, false}, "kk............kkkk......"},
        {"x.End = rs!Then: Rem If", all, ".................cccccc"},
        {"s = \"open' End", all, "....ssssssssss"},
        {"DIM total AS long", all, "kkk.......kk.kkkk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Kinds(QString::fromLatin1(c.line), c.wanted), QString::fromLatin1(c.kinds))
            << c.line;
}

TEST(PartFonts, WithoutTheirSectionsOrWithTheCodeFontsOwnKeysNothingChanges) {
    const QStringList code{"    If s = \"x\" Then Call Post(s) ' posted", "End If",
                           "Dim a As String"};
    const auto plain = test::RecordsOn(*test::BuildLines(code), 1);
    for (const QByteArray& ini : {QByteArray("[keyword]\n[string]\n"),
                                  QByteArray("[keyword]\nTName=arial\nTSize=10\nTypeBold=0\n"
                                             "[string]\nTypeColor=0\n")}) {
        const auto records = test::RecordsOn(*test::BuildLines(code, ini), 1);
        ASSERT_EQ(records.size(), plain.size()) << ini.toStdString();
        for (std::size_t i = 0; i < records.size(); ++i)
            EXPECT_EQ(records[i].Text, plain[i].Text) << i;
    }
}

TEST(PartFonts, KeywordsStringsAndCommentsEachInTheirFontOnOneLineOfText) {
    const QString line = "    If s = \"Then\" Then Post s ' Then";
    auto engine = test::BuildLines({line, "x = 1"}, kParts);
    const auto row = RowAt(*engine, "If");
    // Runs of blanks between two parts are not drawn: their room is kept.
    QStringList texts;
    for (const auto& t : row)
        texts << t.text.Text;
    ASSERT_EQ(texts, (QStringList{"If", " s = ", "\"Then\"", "Then", " Post s ", "' Then"}));
    const TFont code("arial", 10);
    const bool bold[] = {true, false, false, true, false, false};
    const TColor color[] = {0x800000, 0, 128, 0x800000, 0, 0};
    for (std::size_t i = 0; i < row.size(); ++i) {
        SCOPED_TRACE(texts[static_cast<int>(i)].toStdString());
        EXPECT_EQ(row[i].font.Style.Bold, bold[i]);
        EXPECT_EQ(row[i].font.Color, color[i]);
        EXPECT_EQ(row[i].font.Style.Italic, i == 5);
        EXPECT_EQ(row[i].font.Size(), 10) << "every part in its own font at its own size";
    }
    // Each part starts where the text before it ends as it is drawn, a point smaller than
    // measured, so the row reads as one line: nothing overlaps, no gap is wider than a blank.
    double drawn = 0;
    qsizetype at = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const qsizetype start = line.indexOf(row[i].text.Text, at);
        ASSERT_GE(start, at);
        drawn += DrawnWidth(code, QStringView(line).sliced(at, start - at));
        EXPECT_EQ(row[i].text.X1, engine->LeftColumnX + static_cast<int>(std::lrint(drawn)));
        drawn += DrawnWidth(row[i].font, row[i].text.Text);
        at = start + row[i].text.Text.size();
    }
    EXPECT_EQ(static_cast<const TFont&>(engine->Canvas().Font()), code)
        << "the code font is back for what follows";
}

TEST(PartFonts, AHeadKeepsItsDeclarationFontForItsCode) {
    auto engine = test::BuildLines({"Function Total (s As String) ' sum", "End Function"},
                                   kParts + "[Functions]\nTSize=12\n");
    const auto head = RowAt(*engine, "Function Total (s As String) ");
    ASSERT_EQ(head.size(), 2u);
    EXPECT_EQ(head[0].font.Size(), 12);
    EXPECT_FALSE(head[0].font.Style.Bold);
    EXPECT_TRUE(head[1].font.Style.Italic) << "its comment in the comment font";
    const auto end = RowAt(*engine, "End");
    ASSERT_EQ(end.size(), 2u);
    EXPECT_TRUE(end[0].font.Style.Bold && end[1].font.Style.Bold);
}

TEST(PartFonts, ALineWrapsByTheWidthOfEachPartInItsFontAndLosesNothing) {
    // Fits in the code font alone; with its reserved words three times as large it does not.
    QString line = "    If a Then";
    for (int i = 0; i < 2; ++i)
        line += QString(" b = %1 And \"%1\" Or Not c").arg(i);
    const TFont code("arial", 10);
    auto same = test::BuildLines({line});
    ASSERT_LT(MeasureTextWidth(code, line), same->MaxTextWidth);
    auto engine = test::BuildLines({line, "y = 2"}, "[keyword]\nTSize=24\n[string]\nTSize=14\n");
    QString printed;
    int rows = 0;
    int lastY = -1;
    int rowRight = 0;
    bool started = false;
    for (const auto& t : TextsWithFonts(*engine)) {
        // The frame's texts come first; the line's from its first word on.
        started = started || t.text.Text == "If";
        if (!started) continue;
        if (t.text.Text == "y = 2") break;
        if (std::abs(t.text.Y1 - lastY) > 12) {
            ++rows;
            rowRight = 0;
        }
        lastY = t.text.Y1;
        // Measured as the layout measures them, every row narrower than the column.
        rowRight = t.text.X1 - engine->LeftColumnX + MeasureTextWidth(t.font, t.text.Text);
        EXPECT_LT(rowRight, engine->MaxTextWidth) << t.text.Text.toStdString();
        printed += t.text.Text;
    }
    EXPECT_GT(rows, 1) << "the larger reserved words need more rows";
    // Every character is there: the rows hold the line, with the indicators of their fronts.
    EXPECT_EQ(printed.remove(' ').remove("=>"), QString(line).remove(' '));
}

TEST(PartFonts, ATallerKeywordFontMakesItsRowTallerAndBracketsStay) {
    const QStringList code{"If a Then", "    x = 1", "End If", "y = 2"};
    auto plain = test::BuildLines(code);
    auto engine = test::BuildLines(code, "[keyword]\nTSize=20\n");
    EXPECT_EQ(engine->BracketCount(), plain->BracketCount());
    const auto rows = test::CodeRows(*engine, 1);
    const int tall = std::abs(TFont("arial", 20).Height());
    const auto x = RowAt(*engine, "    x = 1");
    const auto y = RowAt(*engine, "y = 2");
    ASSERT_EQ(x.size(), 1u);
    ASSERT_EQ(y.size(), 1u);
    EXPECT_EQ(x[0].text.Y1 - engine->TopY, tall + 5) << "the first row as tall as its keywords";
    EXPECT_EQ(y[0].text.Y1 - x[0].text.Y1, std::abs(TFont("arial", 10).Height()) + 5 + tall + 5)
        << "and the End If below it";
    EXPECT_EQ(test::RecordsOn(*engine, 1, TRecordKind::LineTo).size(),
              test::RecordsOn(*plain, 1, TRecordKind::LineTo).size())
        << "the same bracket lines";
}
