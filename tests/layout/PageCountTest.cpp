// "%n" in headers and footers: the listing's page count, settled when the build ends.

#include "EngineSupport.h"
#include "model/SourceMgt.h"
#include "reports/Reports.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <optional>

using namespace vellix;

namespace {

using test::Filler;

// Returns a copy of the first matching record. The list from RecordsOn lives only for the loop, so
// a pointer into it would not survive the return.
std::optional<TRecordView> TextOn(TSourceCodePrint& engine, int sheet, const QString& text) {
    for (const auto& t : test::RecordsOn(engine, sheet, TRecordKind::TextOut))
        if (t.Text == text) return t;
    return std::nullopt;
}

// Counts exact matches, for texts that are drawn once on every half of a sheet.
int CountOn(TSourceCodePrint& engine, int sheet, const QString& text) {
    int n = 0;
    for (const auto& t : test::RecordsOn(engine, sheet, TRecordKind::TextOut))
        n += t.Text == text ? 1 : 0;
    return n;
}

} // namespace

TEST(PageCount, EveryFooterShowsTheFinalCountInBothPageModes) {
    // Each case gives the line count with the sheets and pages it must produce. With two pages a
    // sheet the count is twice the sheets, even when the last right half stays empty.
    const struct {
        QByteArray pages;
        int lines;
        int sheets;
        int count;
        const char* why;
    } cases[] = {
        {"TwoPage=1\n", 100, 2, 4, "two a sheet, ending in the left half of sheet 2"},
        {"TwoPage=1\n", 120, 2, 4, "two a sheet, ending in the right half"},
        {"TwoPage=0\n", 130, 3, 3, "one a sheet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto engine =
            test::BuildLines(Filler(c.lines), "[PAGELAYOUT]\nFooter=Page %p of %n\n" + c.pages);
        // A different sheet count would make the loop read pages that do not exist, so the test
        // stops here.
        ASSERT_EQ(engine->PageStore->PageCount(), c.sheets);
        for (int page = 1; page <= c.count; ++page) {
            // Equal counts mean one page a sheet. Otherwise pages 1 and 2 are on sheet 1 and pages
            // 3 and 4 on sheet 2: (3 + 1) / 2 = 2 and (4 + 1) / 2 = 2.
            const int sheet = c.count == c.sheets ? page : (page + 1) / 2;
            EXPECT_TRUE(TextOn(*engine, sheet, QString("Page %1 of %2").arg(page).arg(c.count)))
                << "page " << page;
        }
    }
}

TEST(PageCount, TheSettledTextStandsWhereTheFrameCentresItsText) {
    // "%n" settled to 4 is drawn exactly as a template that says 4 from the start.
    for (const QByteArray& pages : {QByteArray("TwoPage=1\n"), QByteArray("TwoPage=0\n")}) {
        SCOPED_TRACE(pages.constData());
        // Both lengths are chosen to give four pages, the number written into the literal
        // template: two sheets of two halves, or four single sheets.
        const int lines = pages == "TwoPage=1\n" ? 100 : 170;
        auto counted = test::BuildLines(
            Filler(lines), "[PAGELAYOUT]\nFooter=Page %p of %n\nHeader=%n pages\n" + pages);
        auto literal = test::BuildLines(
            Filler(lines), "[PAGELAYOUT]\nFooter=Page %p of 4\nHeader=4 pages\n" + pages);
        ASSERT_EQ(counted->PageStore->PageCount(), literal->PageStore->PageCount());
        for (const char* text : {"Page 1 of 4", "Page 2 of 4", "4 pages"}) {
            const auto a = TextOn(*counted, 1, text);
            const auto b = TextOn(*literal, 1, text);
            // A text may be absent from sheet 1, but then it has to be absent from both listings.
            ASSERT_EQ(a.has_value(), b.has_value()) << text;
            if (!b) continue; // "Page 2" is not on sheet 1 with one page a sheet
            EXPECT_EQ(a->X1, b->X1) << text;
            EXPECT_EQ(a->Y1, b->Y1) << text;
        }
        const int halves = pages == "TwoPage=1\n" ? 2 : 1;
        EXPECT_EQ(CountOn(*counted, 1, "4 pages"), halves) << "the header on every half";
    }
}

TEST(PageCount, TheTextKeepsTheFontItsFrameChose) {
    // Too wide for a column: the frame lowers the footer font by 2 points, and the settled
    // text is drawn in the lowered font.
    const QString wide = "Ledger listing - " + QString("x").repeated(60) + " - page %p of %n";
    auto engine = test::BuildLines(Filler(10), "[PAGELAYOUT]\nFooter=" + wide.toLatin1() + "\n");
    TFont font;
    bool found = false;
    for (const auto& r : test::RecordsOn(*engine, 1)) {
        // The font belongs to the text records that follow it, so the latest one is remembered
        // until the footer turns up.
        if (r.Kind == TRecordKind::SetFont) font = *r.Font;
        if (r.Kind == TRecordKind::TextOut && r.Text.endsWith("page 1 of 2")) {
            found = true;
            EXPECT_EQ(font.Size(), 8);
        }
    }
    // Without this the test would pass when no footer was drawn, since the size is checked only
    // inside the loop.
    EXPECT_TRUE(found);
}

TEST(PageCount, CountsTheCodePagesOfAProject) {
    test::ScratchDir dir;
    TSourceMgt model;
    // Each file is printed whole and its 30 lines fit on one page, so the three files take three
    // halves.
    for (int i = 0; i < 3; ++i) {
        auto file = std::make_unique<TSourceFile>();
        file->FileName = QString("M%1.bas").arg(i);
        file->Path = dir.WriteFile(file->FileName, Filler(30).join("\r\n").toLatin1() + "\r\n");
        file->WholeFile = true;
        model.AddFile(std::move(file));
    }
    auto engine = test::NewEngine("[PAGELAYOUT]\nFooter=%p/%n\n[REPORTS]\nTitlePage=1\nTOC=1\n"
                                  "FunctionIndex=1\n[GENERAL]\nFileSep=0\n");
    // Sheets 1 and 2 hold the title and the contents, and the page numbers start on sheet 3. The
    // two code sheets give 2 x 2 = 4 pages; title, contents and index are left out of the count.
    engine->BuildSelection(nullptr, model, nullptr, TReports());
    // Title, contents, then three files of one page each on two sheets, then the index.
    EXPECT_TRUE(TextOn(*engine, 3, "1/4"));
    EXPECT_TRUE(TextOn(*engine, 4, "4/4")) << "the last sheet's empty right half counts";
}
