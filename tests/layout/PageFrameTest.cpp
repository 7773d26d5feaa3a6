// The page frame's geometry on recorded pages, with every default setting.

#include "EngineSupport.h"
#include "platform/drawing/TextMeasure.h"
#include "reports/Reports.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;
using test::RecordsOn;

namespace {
// Keeps the order in which the texts were drawn, which the footer test relies on.
QStringList Texts(const std::vector<TRecordView>& views) {
    QStringList texts;
    for (const auto& v : views)
        texts.append(v.Text);
    return texts;
}
} // namespace

TEST(PageFrame, TwoPageSheetWithDefaultMargins) {
    auto engine = test::BuildLines({"x = 1"});
    // These are the margins the engine holds after the build for a landscape sheet. In portrait
    // the two values change places, as the next test shows.
    EXPECT_EQ(engine->Settings.MarginLeft, 35);
    EXPECT_EQ(engine->Settings.MarginRight, 35);
    EXPECT_EQ(engine->Settings.MarginTop, 36);
    EXPECT_EQ(engine->Settings.MarginBottom, 36);
    const auto rects = RecordsOn(*engine, 1, TRecordKind::Rectangle);
    ASSERT_EQ(rects.size(), 1u);
    // The sheet is 1056 x 816, so the frame's right edge is 1056 - 35 = 1021 and its lower edge
    // 816 - 36 = 780.
    EXPECT_EQ(std::vector<int>({rects[0].X1, rects[0].Y1, rects[0].X2, rects[0].Y2}),
              std::vector<int>({35, 36, 1021, 780}));
    // half = round(986 / 2) = 493; the gutter is 6 x 3 + 2 = 20.
    EXPECT_EQ(engine->LeftColumnX, 35 + 5 + 20);
    // The right column repeats the left one's offsets of 5 and 20 from the middle of the frame: 35
    // + 493 + 25 = 553.
    EXPECT_EQ(engine->RightColumnX, 35 + 493 + 5 + 20);
    // Five pixels go on either side of a half and 20 to the gutter, which leaves 463 for the text.
    EXPECT_EQ(engine->MaxTextWidth, 493 - 10 - 20);
    EXPECT_EQ(engine->CodeLineHeight, 13);
    // Two line heights below the upper margin: 36 + 26 = 62.
    EXPECT_EQ(engine->TopY, 36 + 2 * 13);
    // The limit stays two line heights above the lower margin: 816 - 36 - 26 = 754.
    EXPECT_EQ(engine->BottomLimit, 816 - 36 - 13 - 13);
    EXPECT_EQ(engine->PageNumber, 1);
}

TEST(PageFrame, OnePageSheetWithDefaultMargins) {
    auto engine = test::BuildLines({"x = 1"}, "[PageLayout]\nTwoPage=0\nFooter=Page %p\n");
    EXPECT_FALSE(engine->PageStore->Page(1)->Landscape);
    EXPECT_EQ(engine->Settings.MarginLeft, 36);
    EXPECT_EQ(engine->Settings.MarginTop, 35);
    EXPECT_TRUE(RecordsOn(*engine, 1, TRecordKind::Rectangle).size() == 1u)
        << "only the number box";
    // There is one column a sheet, so both positions are the same and code that uses either one
    // works.
    EXPECT_EQ(engine->LeftColumnX, engine->RightColumnX);
    // The whole width between the margins is one column here: 816 - 72 - 30 = 714.
    EXPECT_EQ(engine->MaxTextWidth, 816 - 36 - 36 - 10 - 20);
    const QStringList texts = Texts(RecordsOn(*engine, 1, TRecordKind::TextOut));
    EXPECT_TRUE(texts.contains("Page 1"));
    EXPECT_TRUE(texts.contains("1")) << "the number box shows the footer's number";
    // The height is now 1056, and 1056 - 35 - 26 - 10 = 985.
    EXPECT_EQ(engine->BottomLimit, 1056 - 35 - 2 * 13 - 10);
}

TEST(PageFrame, FootersNumberEachHalf) {
    QStringList lines;
    for (int i = 0; i < 150; ++i)
        lines.append(QString("x = %1").arg(i));
    auto engine = test::BuildLines(lines, "[pagelayout]\nfooter=Page %p\nheader=%f\n");
    ASSERT_GE(engine->PageStore->PageCount(), 2);
    // Picks out the footers in drawing order, left half before right, so the lists below also
    // check the order.
    const auto footers = [&](int page) {
        QStringList found;
        for (const QString& t : Texts(RecordsOn(*engine, page, TRecordKind::TextOut)))
            if (t.startsWith("Page ")) found.append(t);
        return found;
    };
    EXPECT_EQ(footers(1), (QStringList{"Page 1", "Page 2"}));
    EXPECT_EQ(footers(2), (QStringList{"Page 3", "Page 4"}));
}

TEST(PageFrame, FooterPositionsAndTheShrinkRule) {
    // A footer wider than a column is drawn 2 points smaller, and shrinks again next page.
    const QByteArray wide = "[PAGELAYOUT]\nFooter=" + QByteArray(120, 'W') + "\n";
    QStringList lines;
    for (int i = 0; i < 150; ++i)
        lines.append("x");
    // 150 lines are more than one sheet holds, so a second sheet shows what the first one did to
    // the font.
    auto engine = test::BuildLines(lines, wide);
    const auto fontSizes = [&](int page) {
        std::vector<int> sizes;
        for (const auto& v : RecordsOn(*engine, page, TRecordKind::SetFont))
            sizes.push_back(v.Font->Size());
        return sizes;
    };
    // code, footer 10, footer 8 (lowered), header, code.
    EXPECT_EQ(fontSizes(1), (std::vector<int>{10, 10, 8, 10, 10}));
    // The lowered size is stored in the settings and carries over: the second sheet starts its
    // footer at 8, finds it still too wide and goes to 6.
    EXPECT_EQ(fontSizes(2), (std::vector<int>{10, 8, 6, 10, 10}));
    // It stops at one point: below that a negative size would make the cell grow again.
    const QByteArray widest = "[PAGELAYOUT]\nFooter=" + QByteArray(255, 'W') + "\n";
    // 255 characters stay too wide at the small sizes as well, and 800 lines give enough sheets
    // for the font to shrink step by step to its limit.
    auto many = test::BuildLines(QStringList(800, "x"), widest);
    // Starts at the size of the code font, which is drawn on every sheet and never shrinks.
    int smallest = 10;
    for (int page = 1; page <= many->PageStore->PageCount(); ++page)
        for (const auto& v : RecordsOn(*many, page, TRecordKind::SetFont))
            smallest = std::min(smallest, v.Font->Size());
    EXPECT_EQ(smallest, 1);
    EXPECT_EQ(many->Settings.FooterFont.Size(), 1);

    auto plain = test::BuildLines({"x"}, "[PAGELAYOUT]\nFooter=%p\n");
    const auto texts = RecordsOn(*plain, 1, TRecordKind::TextOut);
    const int w = MeasureTextWidth(TFont("arial", 10), u"1");
    // The footer is drawn before the code, so it is the first text on the sheet.
    EXPECT_EQ(texts[0].Text, "1");
    // Centred in the left half: the frame is 986 wide, a quarter of that is 246 in whole pixels,
    // so the middle lies at 35 + 246 = 281.
    EXPECT_EQ(texts[0].X1, 35 + 986 / 4 - w / 2);
    // Six pixels above the frame's lower edge at 780.
    EXPECT_EQ(texts[0].Y1, 816 - 36 - 6);
}

TEST(PageFrame, PageNamesFallBackToTheFileName) {
    auto engine = test::NewEngine();
    // The name has to be set before the build, which uses it to name the pages; this is why the
    // test takes a bare engine and starts the build itself.
    engine->FileName = "Utils.bas";
    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append("x");
    engine->BuildLines(nullptr, lines, TReports());
    ASSERT_GE(engine->PageStore->PageCount(), 2);
    EXPECT_EQ(engine->PageStore->Page(1)->Name, "Page 1")
        << "a one-list build keeps its first name";
    EXPECT_EQ(engine->PageStore->Page(2)->Name, "Page 2 - Utils.bas");
}
