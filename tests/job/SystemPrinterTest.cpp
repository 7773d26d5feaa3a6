// The system printer behind the print routine, with a QPrinter writing a PDF: the pages and
// copies chosen reach it in order, and an abort leaves the job unended.

#include "job/printer/SystemPrinter.h"

#include "job/NumberedPages.h"
#include "render/PageStorage.h"
#include "render/PrintPages.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>

using namespace vellix;
using test::NumberedPages;

namespace {

// The words "sheetN" of the PDF's text, page by page.
QStringList SheetsOf(const QString& pdf) {
    // The trailing "-" sends the text to standard output, in page order, so the words come back in
    // the order the pages were printed.
    QProcess tool;
    tool.start("pdftotext", {pdf, "-"});
    // A tool that does not start or takes over 30 seconds gives an empty list, so the comparisons
    // in the tests fail instead of hanging.
    if (!tool.waitForFinished(30000)) return {};
    QStringList sheets;
    for (const QString& word : QString::fromUtf8(tool.readAllStandardOutput())
                                   .split(QRegularExpression("\\s+"), Qt::SkipEmptyParts))
        if (word.startsWith("sheet")) sheets.append(word);
    return sheets;
}

} // namespace

TEST(SystemPrinter, ThePagesAndCopiesChosenArePrintedCollated) {
    test::ScratchDir dir;
    TPageStorage store;
    // Five sheets leave some unwanted on both sides of the range 2 to 3: sheet1 before it, sheet4
    // and sheet5 after it.
    NumberedPages(store, 5);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.Path("out.pdf"));
    TPrintChoices wanted;
    wanted.Range = TPrintRange::PageNums;
    wanted.MaxPage = 5;
    wanted.FromPage = 2;
    wanted.ToPage = 3;
    wanted.Copies = 2;
    TPresetPrintDialog dialog(wanted);
    TPrintSetup setup;
    // The setup keeps only a pointer, so the dialog has to outlive the PrintWith call.
    setup.Dialog = &dialog;
    ASSERT_TRUE(PrintWith(store, printer, setup).Ok());
    // Collated means the whole range is repeated: 2, 3, 2, 3. Copies made page by page would read
    // 2, 2, 3, 3.
    EXPECT_EQ(SheetsOf(dir.Path("out.pdf")), (QStringList{"sheet2", "sheet3", "sheet2", "sheet3"}));
    EXPECT_EQ(printer.copyCount(), 1) << "the routine prints the copies, not the printer";
}

TEST(SystemPrinter, ThePrinterIsAskedForTheListingsPaper) {
    for (const TPaper paper : kPapers) {
        SCOPED_TRACE(PaperName(paper).toStdString());
        test::ScratchDir dir;
        TPageStorage store;
        ASSERT_TRUE(store.SetPaper(paper));
        NumberedPages(store, 2);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.Path("out.pdf"));
        // Whatever the printer held before.
        printer.setPageSize(QPageSize(paper == TPaper::Letter ? QPageSize::A5 : QPageSize::Letter));
        // No range or copy count is set here, and the defaults must give both sheets once.
        TPrintChoices wanted;
        wanted.MaxPage = 2;
        TPresetPrintDialog dialog(wanted);
        TPrintSetup setup;
        setup.Dialog = &dialog;
        ASSERT_TRUE(PrintWith(store, printer, setup).Ok());
        // The size set beforehand always differs from the listing's, A5 for Letter and Letter for
        // the rest, so a printer left as it was fails here.
        EXPECT_EQ(printer.pageLayout().pageSize().id(), PaperPageSize(paper).id());
        EXPECT_EQ(SheetsOf(dir.Path("out.pdf")), (QStringList{"sheet1", "sheet2"}));
    }
}

TEST(SystemPrinter, ANamedPrinterThatIsNotThereIsReported) {
    TPageStorage store;
    // With a page ready to print, the failure comes from the printer's name and not from an empty
    // store.
    NumberedPages(store, 1);
    const TJobResult r = PrintOnPrinter(store, "No Such Printer 42", {}, 1);
    EXPECT_EQ(r.Error(), TJobError::Printer);
    EXPECT_EQ(r.ExitStatus(), 1);
    EXPECT_FALSE(r.Message().isEmpty());
}
