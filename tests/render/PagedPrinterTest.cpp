// The print routine on real Qt printers that write PDF files — a QPdfWriter, and a QPrinter
// in PDF mode (the desktop's "Print to file") — counted and read back with poppler.

#include "platform/drawing/PagedPrinter.h"

#include "platform/Progress.h"
#include "render/PageStorage.h"
#include "render/PrintPages.h"
#include "SamplePages.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QFile>
#include <QPageSize>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#ifdef VELLIX_HAVE_PRINTSUPPORT
#include <QPrinter>
#endif

using namespace vellix;
using ::testing::ElementsAre;

namespace {

// Both tools must be on the PATH: pdfinfo gives the sheet count, title and sizes, pdftotext the
// words on a sheet. Tests that read a PDF back skip themselves without them; tests that look at
// the printer's answers or at whether a file exists run anyway.
bool HavePoppler() {
    return !QStandardPaths::findExecutable("pdftotext").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

// Blocks until the tool ends or 60 seconds have passed, then returns what it wrote to standard
// output. The exit code is not part of the answer: a tool that does not start gives an empty
// string, which Sheets turns into an empty list.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Asking for a page range makes pdfinfo write one size line per page ("Page 1 size: ..."), the
// form the orientation test matches. The end of 99 lies above the sheet count of the jobs printed
// here.
QString Info(const QString& pdf) {
    return RunTool("pdfinfo", {"-f", "1", "-l", "99", pdf});
}

// Each sheet of the PDF by the page it shows ("page 3"), or what else it holds.
QStringList Sheets(const QString& pdf) {
    const QRegularExpressionMatch pages = QRegularExpression("Pages:\\s+(\\d+)").match(Info(pdf));
    QStringList sheets;
    // Without a "Pages:" line the count is 0, the loop does not run and the list stays empty, so
    // an unreadable file fails the comparison in the test instead of stopping it here.
    const int count = pages.hasMatch() ? pages.captured(1).toInt() : 0;
    for (int number = 1; number <= count; ++number) {
        const QString n = QString::number(number);
        // The same number for -f and -l picks a single sheet, and the last "-" sends the text to
        // standard output. simplified() folds line breaks and the form feed into single spaces, so
        // the sheet of page 3 reads "page 3 end of page 3".
        const QString text =
            RunTool("pdftotext", {"-raw", "-f", n, "-l", n, "-enc", "UTF-8", pdf, "-"})
                .simplified();
        // The back reference asks for the same number at the top and the end of the sheet, and the
        // anchors allow nothing around them. A page cut short, or two pages drawn on one sheet,
        // does not match.
        const QRegularExpressionMatch shown =
            QRegularExpression("^page (\\d+) end of page \\1$").match(text);
        // A sheet that does not match is listed with its whole text, so a failing test shows what
        // was really on it; a blank sheet is listed as an empty string.
        sheets.append(shown.hasMatch() ? "page " + shown.captured(1) : text);
    }
    return sheets;
}

// A Letter-size PDF at 300 per inch with no margins: the sheet is the printable area.
void SetUpPdf(QPdfWriter& writer) {
    writer.setPageSize(QPageSize(QPageSize::Letter));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    // Letter's 8.5 by 11 inches become 2550 by 3300 units at this resolution, or 3300 by 2550 when
    // turned, which is the rectangle the tests compare with.
    writer.setResolution(300);
}

// A status window whose abort button is pressed while the named page is half printed.
struct AbortingStatus final : TPrintStatus {
    QString abortOn;
    QString page;
    struct Gauge : TProgressGauge {
        AbortingStatus* status = nullptr;
        // The print routine names a page before it replays it, so the name kept in the status
        // tells whose steps these are. Half is an integer division: with a maximum of 5 the button
        // is pressed at step 2. This sets a request and stops nothing itself, so the page is still
        // drawn to its end.
        void Changed() override {
            if (!status->abortOn.isEmpty() && status->page == status->abortOn &&
                Progress() == MaxValue() / 2)
                SetAbortRequested(true);
        }
    } gauge;
    // The gauge needs its way back to this object before its first step. A copy of the status
    // would carry a gauge that still points at the original, so the tests use it in place.
    AbortingStatus() { gauge.status = this; }

    void Show() override {}
    void SetPrintProgress(int) override {}
    TProgressGauge* PageGauge() override { return &gauge; }
    // This is the name meant for the window, "Page 2" with a capital, not the "page 2" drawn on
    // the sheet; abortOn has to be spelled the same way.
    void SetPageName(const QString& name) override { page = name; }
    void Close() override {}
};

// A QPdfWriter that writes through a QSaveFile: an aborted job throws the file away, so an
// aborted document leaves no file at all.
class SaveFilePrinter final : public TPagedPrinter {
public:
    // The writer must write into this same file, or cancelling would not touch the printed pages.
    // The file is held by reference and has to outlive the printer.
    SaveFilePrinter(QPdfWriter& writer, QSaveFile& file) : TPagedPrinter(writer), file_(file) {}

protected:
    // After cancelWriting a later commit() fails and the temporary file is discarded, so nothing
    // appears under the final path.
    void AbortDevice() override { file_.cancelWriting(); }

private:
    QSaveFile& file_;
};

// The page numbers count for PageNums; with AllPages they stay at 1 and 1 and do not narrow the
// job, as the test with two copies of three pages shows.
TPrintChoices Choose(TPrintRange range, int from = 1, int to = 1, int copies = 1) {
    TPrintChoices choices;
    choices.Range = range;
    choices.FromPage = from;
    choices.ToPage = to;
    choices.Copies = copies;
    return choices;
}

// Prints the store into a new PDF file through a QPdfWriter; the sheets it holds.
QStringList PrintToPdf(TPageStorage& store, const QString& path, const TPrintChoices& choices,
                       TPrintResult* result = nullptr) {
    {
        // The block destroys the printer and then the writer before Sheets opens the path, so
        // poppler reads a finished file that nobody is still writing.
        QPdfWriter writer(path);
        SetUpPdf(writer);
        TPagedPrinter printer(writer);
        TPresetPrintDialog dialog(choices);
        const TPrintResult printed = PrintPages(store, printer, {.Dialog = &dialog});
        if (result) *result = printed;
    }
    return Sheets(path);
}

#ifdef VELLIX_HAVE_PRINTSUPPORT
// The desktop's way with a QPrinter: its document name and its abort are reached through the
// subclass hooks. In PDF mode Qt's print engine refuses an abort; the pages already drawn
// are then written when the painter lets go, and nothing after them.
class QPrinterPrinter final : public TPagedPrinter {
public:
    // The base works on the printer as it does on a QPdfWriter. The reference kept here has the
    // full QPrinter type, which setDocName and abort need.
    explicit QPrinterPrinter(QPrinter& printer) : TPagedPrinter(printer), printer_(printer) {}
    // The count and the engine's last answer are public so that a test can copy them out before
    // the printer is destroyed.
    int aborts = 0;
    bool abortAccepted = false;

protected:
    void NameDocument(const QString& title) override { printer_.setDocName(title); }
    void AbortDevice() override {
        ++aborts;
        abortAccepted = printer_.abort();
    }

private:
    QPrinter& printer_;
};

void SetUpPdf(QPrinter& printer, const QString& path) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // A full page puts the origin at the corner of the sheet instead of inside the printer's
    // margins, in line with the zero margins of the QPdfWriter.
    printer.setFullPage(true);
}
#endif

} // namespace

TEST(PagedPrinter, TheRangeFromThreeToThreeOfTenPrintsOneSheetWithPageThree) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    test::ScratchDir dir;
    TPageStorage store;
    test::RecordNumberedPages(store, 10);
    TPrintResult result;
    EXPECT_THAT(
        PrintToPdf(store, dir.Path("three.pdf"), Choose(TPrintRange::PageNums, 3, 3), &result),
        ElementsAre("page 3"));
    EXPECT_TRUE(result.Ok()) << result.Error.toStdString();
    // Total counts the sheets the job asks for, one page times one copy, and not the ten pages in
    // the store.
    EXPECT_EQ(result.Total, 1);
}

TEST(PagedPrinter, TwoCopiesOfThreePagesAreSixSheetsCollated) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    test::ScratchDir dir;
    TPageStorage store;
    test::RecordNumberedPages(store, 3);
    TPrintResult result;
    EXPECT_THAT(
        PrintToPdf(store, dir.Path("copies.pdf"), Choose(TPrintRange::AllPages, 1, 1, 2), &result),
        ElementsAre("page 1", "page 2", "page 3", "page 1", "page 2", "page 3"));
    EXPECT_EQ(result.Total, 6);
}

TEST(PagedPrinter, TheSelectionPrintsTheMarkedPagesOnly) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    test::ScratchDir dir;
    TPageStorage store;
    test::RecordNumberedPages(store, 6);
    store.SetPageMark(2, true);
    store.SetPageMark(5, true);
    EXPECT_THAT(PrintToPdf(store, dir.Path("marked.pdf"), Choose(TPrintRange::Selection)),
                ElementsAre("page 2", "page 5"));
}

TEST(PagedPrinter, SheetsAreLetterSizeTurnedAsTheCurrentPageUnderTheJobsTitle) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    test::ScratchDir dir;
    TPageStorage store;
    test::RecordNumberedPages(store, 2);
    // No orientation is set on this store, and its sheets come out landscape: 11 by 8.5 inches at
    // 72 points per inch are 792 by 612. PrintToPdf gives no title either, so "Vellix" is the one
    // PrintPages uses by itself.
    PrintToPdf(store, dir.Path("landscape.pdf"), Choose(TPrintRange::AllPages));
    const QString landscape = Info(dir.Path("landscape.pdf"));
    EXPECT_TRUE(landscape.contains(QRegularExpression("Title:\\s+Vellix")))
        << landscape.toStdString();
    EXPECT_TRUE(landscape.contains(QRegularExpression("Page\\s+1 size:\\s+792 x 612 pts")));
    EXPECT_TRUE(landscape.contains(QRegularExpression("Page\\s+2 size:\\s+792 x 612 pts")));

    TPageStorage portrait;
    // The orientation is changed before the pages are recorded; the expected sheet then swaps its
    // sides to 612 by 792 points.
    portrait.SetOrientation(false);
    test::RecordNumberedPages(portrait, 2);
    PrintToPdf(portrait, dir.Path("portrait.pdf"), Choose(TPrintRange::AllPages));
    const QString info = Info(dir.Path("portrait.pdf"));
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+1 size:\\s+612 x 792 pts")))
        << info.toStdString();
}

TEST(PagedPrinter, TheCurrentPageStaysAndOnlyItsPrintRectangleIsCleared) {
    test::ScratchDir dir;
    TPageStorage store;
    test::RecordNumberedPages(store, 5);
    // Page 4 is neither the first nor the last page printed, so a job that left the current page
    // where its walk began or ended would be noticed.
    store.SelectPage(4);
    QPdfWriter writer(dir.Path("rect.pdf"));
    SetUpPdf(writer);
    TPagedPrinter printer(writer);
    ASSERT_TRUE(PrintPages(store, printer, {}).Ok());
    EXPECT_EQ(store.CurrentPage(), 4);
    EXPECT_EQ(store.Page(4)->Canvas->PrintRect(), TRect{});
    const TRect sheet{0, 0, 3300, 2550}; // Letter landscape at 300 per inch
    for (int number : {1, 2, 3, 5})
        EXPECT_EQ(store.Page(number)->Canvas->PrintRect(), sheet) << number;
}

TEST(PagedPrinter, AbortDuringPageTwoOfFiveLeavesNoDocumentWhenTheFileCanBeThrownAway) {
    test::ScratchDir dir;
    TPageStorage store;
    test::RecordNumberedPages(store, 5);
    const QString path = dir.Path("aborted.pdf");
    // A QSaveFile writes into a temporary file and puts it under the final path at commit(), so an
    // aborted job has nothing to delete there.
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QPdfWriter writer(&file);
    SetUpPdf(writer);
    AbortingStatus status;
    status.abortOn = "Page 2";
    TPrintResult result;
    {
        // The printer goes out of scope before commit() is tried. Aborted() is therefore asked
        // inside the block, while the result is declared outside to survive it.
        SaveFilePrinter printer(writer, file);
        result = PrintPages(store, printer, {.Status = &status});
        EXPECT_TRUE(printer.Aborted());
    }
    EXPECT_EQ(result.Outcome, TPrintOutcome::Aborted);
    // The request comes halfway through page 2, but that page is finished first and counts as
    // printed.
    EXPECT_EQ(result.Printed, 2);
    EXPECT_FALSE(file.commit());
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PagedPrinter, AJobThroughASaveFileIsThereWhenItEnds) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    test::ScratchDir dir;
    TPageStorage store;
    test::RecordNumberedPages(store, 3);
    const QString path = dir.Path("whole.pdf");
    QSaveFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    QPdfWriter writer(&file);
    SetUpPdf(writer);
    {
        // The printer must have let go of the writer before commit() moves the file to its path;
        // Sheets can find it there only after that.
        SaveFilePrinter printer(writer, file);
        ASSERT_TRUE(PrintPages(store, printer, {}).Ok());
    }
    ASSERT_TRUE(file.commit());
    EXPECT_THAT(Sheets(path), ElementsAre("page 1", "page 2", "page 3"));
}

TEST(PagedPrinter, APrinterThatCannotBeginIsReportedByName) {
    TPageStorage store;
    test::RecordNumberedPages(store, 2);
    QPdfWriter writer(QStringLiteral("/nonexistent-folder/job.pdf"));
    // The writer gets the path to open it; the printer gets it as the name to use in its messages.
    // Without this second argument the messages speak of "the printer", as the next test shows.
    TPagedPrinter printer(writer, QStringLiteral("/nonexistent-folder/job.pdf"));
    const TPrintResult result = PrintPages(store, printer, {});
    EXPECT_EQ(result.Outcome, TPrintOutcome::CannotBegin);
    EXPECT_EQ(result.Error, "Printing could not begin on /nonexistent-folder/job.pdf");
    EXPECT_EQ(result.Printed, 0);
}

TEST(PagedPrinter, OutsideADocumentNothingIsDrawnAndEveryStepIsRefused) {
    test::ScratchDir dir;
    QPdfWriter writer(dir.Path("steps.pdf"));
    SetUpPdf(writer);
    TPagedPrinter printer(writer);
    // Canvas() may be called with no document open. It then gives a target with an empty clip
    // rectangle.
    EXPECT_EQ(printer.Canvas().ClipRect(), TRect{});
    EXPECT_FALSE(printer.NewPage());
    EXPECT_EQ(printer.ErrorString(), "Nothing is being printed on the printer");
    EXPECT_FALSE(printer.EndDoc());

    // A successful BeginDoc also clears the error left by the refused NewPage. The second argument
    // asks for landscape, hence 3300 units across and 2550 down.
    ASSERT_TRUE(printer.BeginDoc("Vellix", true));
    EXPECT_TRUE(printer.ErrorString().isEmpty());
    EXPECT_TRUE(printer.Printing());
    EXPECT_EQ(printer.Canvas().ClipRect(), (TRect{0, 0, 3300, 2550}));
    EXPECT_EQ(printer.AspectX(), 300);
    EXPECT_EQ(printer.AspectY(), 300);
    // The second BeginDoc is refused without harming the document in progress: NewPage still
    // succeeds on it afterwards.
    EXPECT_FALSE(printer.BeginDoc("Vellix", true));
    EXPECT_EQ(printer.ErrorString(), "A document is already being printed on the printer");
    EXPECT_TRUE(printer.NewPage());

    // Aborting leaves the printer as it was before BeginDoc, with an empty canvas and its steps
    // refused, except that Aborted() now tells the two states apart.
    printer.Abort();
    EXPECT_TRUE(printer.Aborted());
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.Canvas().ClipRect(), TRect{}) << "nothing more is drawn";
    EXPECT_FALSE(printer.NewPage());
    EXPECT_FALSE(printer.EndDoc()) << "an aborted document is not ended";
}

#ifdef VELLIX_HAVE_PRINTSUPPORT

TEST(PagedPrinter, AQPrinterPrintsTheChosenPagesIntoItsFile) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    test::ScratchDir dir;
    TPageStorage store;
    test::RecordNumberedPages(store, 10);
    const struct {
        const char* what;
        TPrintChoices choices;
        std::vector<int> marks;
        QStringList sheets;
    } cases[] = {
        {"3 to 3 of 10", Choose(TPrintRange::PageNums, 3, 3), {}, {"page 3"}},
        {"two copies of 1 to 3",
         Choose(TPrintRange::PageNums, 1, 3, 2),
         {},
         {"page 1", "page 2", "page 3", "page 1", "page 2", "page 3"}},
        {"marks on 2 and 5", Choose(TPrintRange::Selection), {2, 5}, {"page 2", "page 5"}},
    };
    int job = 0;
    for (const auto& c : cases) {
        // The cases share one store, so the marks of an earlier case are taken off before the
        // marks of this one are set.
        for (int number = 1; number <= store.PageCount(); ++number)
            store.SetPageMark(number, false);
        for (int number : c.marks)
            store.SetPageMark(number, true);
        // The counter gives each case its own file, job1.pdf to job3.pdf, so a job that wrote
        // nothing cannot pass on an earlier case's output.
        const QString path = dir.Path(QStringLiteral("job%1.pdf").arg(++job));
        QPrinter qprinter(QPrinter::HighResolution);
        SetUpPdf(qprinter, path);
        TPrintResult result;
        {
            QPrinterPrinter printer(qprinter);
            TPresetPrintDialog dialog(c.choices);
            result = PrintPages(store, printer, {.Dialog = &dialog});
        }
        EXPECT_TRUE(result.Ok()) << c.what << ": " << result.Error.toStdString();
        EXPECT_EQ(Sheets(path), c.sheets) << c.what;
        EXPECT_TRUE(Info(path).contains(QRegularExpression("Title:\\s+Vellix"))) << c.what;
    }
}

TEST(PagedPrinter, AbortDuringPageTwoOfFiveOnAQPrinterSendsNothingAfterPageTwo) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    test::ScratchDir dir;
    TPageStorage store;
    test::RecordNumberedPages(store, 5);
    const QString path = dir.Path("aborted.pdf");
    QPrinter qprinter(QPrinter::HighResolution);
    SetUpPdf(qprinter, path);
    AbortingStatus status;
    status.abortOn = "Page 2";
    TPrintResult result;
    // Both answers are copied out of the printer inside the block, because the file is looked at
    // only after the printer is gone.
    int aborts = 0;
    bool accepted = false;
    {
        QPrinterPrinter printer(qprinter);
        result = PrintPages(store, printer, {.Status = &status});
        aborts = printer.aborts;
        accepted = printer.abortAccepted;
    }
    EXPECT_EQ(result.Outcome, TPrintOutcome::Aborted);
    EXPECT_EQ(result.Printed, 2);
    EXPECT_EQ(aborts, 1) << "QPrinter::abort is asked once";
    // Where the engine cannot abort (PDF, CUPS), the two pages drawn are all there is.
    if (accepted)
        EXPECT_FALSE(QFile::exists(path));
    else
        EXPECT_THAT(Sheets(path), ElementsAre("page 1", "page 2"));
}

#endif
