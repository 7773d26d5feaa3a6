// Listings laid out for another paper than Letter: the pages take its size at 96 units per
// inch, the margins keep their meaning in inches, and frames, columns, reports and brackets
// all stay on the sheet with nothing of the code lost.

#include "EngineSupport.h"
#include "model/SourceMgt.h"
#include "platform/drawing/TextMeasure.h"
#include "reports/Reports.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

using namespace vellix;

namespace {

// The extra text follows directly after the page layout keys, so it may add keys to that section
// or open sections of its own.
QByteArray Settings(TPaper paper, bool twoPage, const QByteArray& more = {}) {
    return "[PAGELAYOUT]\nPaper=" + PaperName(paper).toLatin1() +
           "\nTwoPage=" + (twoPage ? "1" : "0") + "\n" + more;
}

// Every point a record names lies on its sheet.
void ExpectOnTheSheets(TSourceCodePrint& engine) {
    // Sheets are numbered from 1.
    for (int sheet = 1; sheet <= engine.PageStore->PageCount(); ++sheet) {
        const TPageNode& page = *engine.PageStore->Page(sheet);
        for (const TRecordView& r : test::RecordsOn(engine, sheet)) {
            // These records select a font, pen or brush and draw nothing, so they have no point to
            // check.
            if (r.Kind == TRecordKind::SetFont || r.Kind == TRecordKind::SetPen ||
                r.Kind == TRecordKind::SetBrush)
                continue;
            // The far edges count as on the sheet, hence <= on both sides.
            EXPECT_TRUE(r.X1 >= 0 && r.X1 <= page.Width && r.Y1 >= 0 && r.Y1 <= page.Height)
                << "sheet " << sheet << " record " << static_cast<int>(r.Kind) << " at " << r.X1
                << "," << r.Y1 << " " << r.Text.toStdString();
        }
    }
}

// Blanks, punctuation and the marks of continued rows drop out, so code broken over several rows
// can be compared with its source.
QString Words(QString text) {
    return text.remove(QRegularExpression("[^A-Za-z0-9_]"));
}

} // namespace

TEST(PaperLayout, ThePagesAreThePapersAtNinetySixUnitsAnInch) {
    const struct {
        TPaper paper;
        bool twoPage;
        // Letter is 11 by 8.5 inches, so 1056 by 816 units. A4 is 297 by 210 mm: 297 / 25.4 * 96 =
        // 1122.5 and 793.7, rounded to 1123 and 794. One page per sheet stands upright, two lie
        // side by side.
        TSize size;
    } cases[] = {
        {TPaper::Letter, true, {1056, 816}}, {TPaper::A4, true, {1123, 794}},
        {TPaper::A4, false, {794, 1123}},    {TPaper::Legal, false, {816, 1344}},
        {TPaper::A3, true, {1587, 1123}},
    };
    // The If stays open across the filler so that its bracket has to continue over page ends, and
    // the 300-character string is there to be wrapped.
    QStringList code{"Sub Main ()", "    If a Then", "        Post a"};
    code += test::Filler(400);
    code += {"    End If", "    s = \"" + QString("long text ").repeated(30) + "\"", "End Sub"};
    for (const auto& c : cases) {
        SCOPED_TRACE(PaperName(c.paper).toStdString() + (c.twoPage ? " two pages" : " one page"));
        auto engine = test::BuildLines(code, Settings(c.paper, c.twoPage));
        for (int sheet = 1; sheet <= engine->PageStore->PageCount(); ++sheet) {
            const TPageNode& page = *engine->PageStore->Page(sheet);
            EXPECT_EQ(page.Paper, c.paper);
            EXPECT_EQ((TSize{page.Width, page.Height}), c.size);
        }
        // Half an inch less an eighth, whatever the paper: about 36 units.
        for (const int margin : {engine->Settings.MarginLeft, engine->Settings.MarginRight,
                                 engine->Settings.MarginTop, engine->Settings.MarginBottom})
            EXPECT_NEAR(margin, 36, 3);
        ExpectOnTheSheets(*engine);
        // Every row inside its column, and every word of the code printed.
        QString printed;
        for (int sheet = 1; sheet <= engine->PageStore->PageCount(); ++sheet)
            for (const TRecordView& row : test::CodeRows(*engine, sheet)) {
                // Strictly narrower, as in the line breaking: a row of exactly the column's width
                // does not fit.
                EXPECT_LT(MeasureTextWidth(engine->Settings.CodeFont, row.Text),
                          engine->MaxTextWidth);
                printed += row.Text;
            }
        // Rows are joined in printing order without separators, so a lost, repeated or misplaced
        // word shows up. The letter x is taken out of both sides and plays no part in the
        // comparison.
        EXPECT_EQ(Words(printed).remove("x"), Words(code.join(QString())).remove("x"));
    }
}

TEST(PaperLayout, AnA4LandscapeSheetIsWiderAndShorterThanLetter) {
    const QStringList code = test::Filler(300);
    auto letter = test::BuildLines(code, Settings(TPaper::Letter, true));
    auto a4 = test::BuildLines(code, Settings(TPaper::A4, true));
    // Only the paper differs between the two engines: 1123 units against 1056 across gives wider
    // columns, 794 against 816 down gives a higher bottom limit.
    EXPECT_GT(a4->MaxTextWidth, letter->MaxTextWidth);
    EXPECT_LT(a4->BottomLimit, letter->BottomLimit);
    EXPECT_EQ(a4->PageWidth(), 1123);
    EXPECT_EQ(a4->PageHeight(), 794);
}

TEST(PaperLayout, TheReportsAreOnThePaperToo) {
    test::ScratchDir dir;
    TSourceMgt model;
    // Thirty files of four procedures each give the contents and the index 120 procedures to list.
    for (int f = 0; f < 30; ++f) {
        auto file = std::make_unique<TSourceFile>();
        file->FileName = QString("Module%1.bas").arg(f);
        QStringList lines;
        for (int p = 0; p < 4; ++p)
            lines += {QString("Sub Proc%1_%2 ()").arg(f).arg(p), "    x = 1", "End Sub"};
        // The file is written and its path set before the scan, which works on the model's entry.
        file->Path = dir.WriteFile(file->FileName, lines.join("\r\n").toLatin1());
        model.AddFile(std::move(file));
        // The pointer was moved into the model, so from here the file is reached through the
        // model's list.
        model.ScanFile(*model.Files.back());
        TSourceMgt::SetFileSelection(*model.Files.back(), true);
    }
    for (const bool twoPage : {true, false}) {
        SCOPED_TRACE(twoPage ? "two pages" : "one page");
        // Each orientation gets a new engine, while the scanned model serves both.
        auto engine = test::NewEngine(
            Settings(TPaper::A4, twoPage,
                     "[REPORTS]\nTitlePage=1\nTOC=1\nFunctionIndex=1\nIndexCallers=1\n"));
        engine->BuildSelection(nullptr, model, nullptr, TReports());
        const TSize size = PaperPageUnits(TPaper::A4, twoPage);
        QStringList names;
        for (int sheet = 1; sheet <= engine->PageStore->PageCount(); ++sheet) {
            const TPageNode& page = *engine->PageStore->Page(sheet);
            EXPECT_EQ((TSize{page.Width, page.Height}), size) << page.Name.toStdString();
            names << page.Name;
        }
        // The size check above would also pass if no report had been produced, so their pages are
        // looked for by name.
        EXPECT_TRUE(names.contains("Title Page"));
        EXPECT_TRUE(names.contains("Table of Contents"));
        EXPECT_TRUE(names.contains("Function Index"));
        ExpectOnTheSheets(*engine);
    }
}
