// A built listing as a PDF a reader can find their way in: on the example project with every
// report, the outline holds each printed file and procedure in print order at the sheet where
// its first line is drawn, every contents and index entry leads to its head, the sheets carry
// the listing's page numbers and the document says what it is. The pages themselves are the
// same as without any of it.

#include "job/BuildJob.h"
#include "job/Deliver.h"
#include "job/OpenJob.h"
#include "job/Outline.h"
#include "job/PrintJob.h"
#include "job/Selection.h"
#include "layout/SourceCodePrint.h"
#include "platform/PdfReadBack.h"
#include "render/OutlinePdf.h"
#include "render/VirtCanvas.h"
#include "TestSupport.h"

#include <cmath>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

using namespace vellix;

namespace {

// Returns the standard output alone. A tool that is not installed, fails or runs past two minutes
// gives no error here, just empty or partial text, so a caller has to check for output it expects.
QString RunTool(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.start(program, arguments);
    tool.waitForFinished(120000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// A job opened, with everything selected, and built on an engine of its own.
struct TBuiltJob {
    // Declared before the engine so that it is destroyed after it: the outline in the engine keeps
    // pointers to the source files of this job's model.
    TPrintJob Job;
    std::unique_ptr<TSourceCodePrint> Engine;

    // The order matters: the project is opened, analyzed and selected before the build reads it. A
    // failed opening is reported with EXPECT because a fatal assertion cannot be used in a
    // constructor.
    TBuiltJob(const QString& input, const QString& settings) {
        const TJobResult opened = OpenSource(input, {}, Job);
        EXPECT_TRUE(opened.Ok()) << opened.Message().toStdString();
        // A single file or a clipboard text skips this step, and its Model is not touched.
        if (Job.Kind == TJobKind::jkProject) {
            AnalyzeProject(Job, nullptr, nullptr);
            SelectEverything(*Job.Model);
        }
        Engine = NewEngine(settings);
        BuildJob(*Engine, Job, {});
    }
    const TListingOutline& Outline() const { return Engine->Outline; }
    // Sheets are counted from 1, as in the page store.
    TVirtCanvas& Canvas(int sheet) const { return *Engine->PageStore->Page(sheet)->Canvas; }
};

// The texts drawn on a sheet at that height.
QStringList TextsAt(const TVirtCanvas& canvas, int y) {
    // Only the height is compared, so on a sheet with two pages the rows of both columns come
    // back. Callers filter the result by name.
    QStringList texts;
    for (int i = 0; i < canvas.Count(); ++i) {
        const TRecordView view = canvas.View(i);
        if (view.Kind == TRecordKind::TextOut && view.Y1 == y) texts.append(view.Text);
    }
    return texts;
}

// The text drawn at the corner of a link's area.
QString TextAtCorner(const TVirtCanvas& canvas, int x, int y) {
    // Both coordinates must match exactly. An empty result means that no text starts at that
    // point.
    for (int i = 0; i < canvas.Count(); ++i) {
        const TRecordView view = canvas.View(i);
        if (view.Kind == TRecordKind::TextOut && view.X1 == x && view.Y1 == y) return view.Text;
    }
    return {};
}

// Points (from the foot of a landscape sheet) back to page units (from its top).
int UnitsDown(double top) {
    // A unit is 0.75 point and PDF heights run upwards, hence the subtraction: a top of 576 gives
    // (612 - 576) / 0.75 = 48 units. Rounding absorbs the decimals lost when the PDF was written.
    return static_cast<int>(std::lround((612 - top) / 0.75));
}
// Both systems count from the left edge, so there is no subtraction: 72 points are 96 units.
int UnitsAcross(double x) {
    return static_cast<int>(std::lround(x / 0.75));
}

const QString kExample = test::SourcePath("examples/ledger/Ledger.vbp");

// The example's own settings may change with the demo; these stay: every report, two pages
// a sheet, each file under a separator, the project's name and producer.
const QByteArray kReportsIni = "[PAGELAYOUT]\nFooter=Page %p\nTwoPage=1\n"
                               "[PROJECT INFO]\nProject Name=Ledger\nProduced By=Vellix demo\n"
                               "[GENERAL]\nFileSep=1\n"
                               "[REPORTS]\nTitlePage=1\nTOC=1\nFunctionIndex=1\n";

// The example built with every report.
struct TExampleBuild : TBuiltJob {
    // The default folder is a temporary that lasts until the constructor is done, long enough to
    // write the settings, create the engine and build. A test that needs the folder later has to
    // pass its own.
    explicit TExampleBuild(const test::ScratchDir& dir = test::ScratchDir())
        : TBuiltJob(kExample, dir.WriteFile("Vellix.INI", kReportsIni)) {}
};

} // namespace

// Walks the model and the outline side by side. The outline has its own counters, k and p, which
// are checked against its sizes before each access and once more at the end, so a missing entry
// and a surplus one both fail.
TEST(ListingOutlineOfABuild, EveryPrintedFileAndProcedureIsThereInOrderAtItsFirstLine) {
    const TExampleBuild built;
    const TListingOutline& outline = built.Outline();
    std::size_t k = 0;
    for (const auto& file : built.Job.Model->Files) {
        // A file with nothing selected has no entry in the outline, so k stays where it is.
        if (!TSourceMgt::FileHasSelection(*file)) continue;
        ASSERT_LT(k, outline.Files().size());
        const TOutlineFile& entry = outline.Files()[k++];
        // The same object, not just an equal name: the outline points into the job's model.
        EXPECT_EQ(entry.Source, file.get());
        EXPECT_EQ(entry.Name, file->FileName);
        EXPECT_FALSE(TextsAt(built.Canvas(entry.At.Sheet), entry.At.Y).isEmpty())
            << file->FileName.toStdString();
        std::size_t p = 0;
        for (std::size_t i = 0; i < file->Procs.size(); ++i) {
            const TSourceProc& proc = file->Procs[i];
            ASSERT_LT(p, entry.Procs.size());
            const TOutlineProc& head = entry.Procs[p++];
            // The outline refers to a procedure by its index in the file's Procs.
            EXPECT_EQ(head.Proc, static_cast<int>(i));
            EXPECT_EQ(head.Name, proc.Name);
            // The head line is drawn on that sheet at that height, on the page it names.
            const QStringList texts = TextsAt(built.Canvas(head.At.Sheet), head.At.Y);
            // The filter keeps texts that contain the name. Exactly one must, even though the
            // other column may have a row at the same height.
            EXPECT_TRUE(texts.filter(proc.Name).size() == 1) << proc.Name.toStdString();
            const TSheetLabel sheet = outline.Sheet(head.At.Sheet);
            EXPECT_EQ(sheet.Kind, TSheetKind::Code);
            // A sheet covers the pages from First up to, but not including, First + Count: with
            // First 5 and Count 2 it shows pages 5 and 6.
            EXPECT_GE(head.At.Page, sheet.First);
            EXPECT_LT(head.At.Page, sheet.First + sheet.Count);
        }
        // Nothing may be left over: each entry of the file was matched by a procedure of the
        // model.
        EXPECT_EQ(p, entry.Procs.size());
    }
    EXPECT_EQ(k, outline.Files().size());
}

TEST(ListingPdf, BookmarksLeadToEveryFileAndProcedureAndTheReports) {
    if (!test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    test::ScratchDir dir;
    TExampleBuild built;
    const QString path = dir.Path("demo.pdf");
    ASSERT_TRUE(DeliverListingPdf(*built.Engine, built.Job.JobTitle, path).Ok());
    const test::TReadPdf pdf = test::ReadPdf(path);
    EXPECT_EQ(pdf.Problems, "");
    EXPECT_EQ(pdf.PageMode, "/UseOutlines");

    const auto& files = built.Outline().Files();
    // The three extra bookmarks are the title page, the contents and the index. The first two come
    // before the files, which is why file f is found at f + 2.
    ASSERT_EQ(pdf.Outline.size(), files.size() + 3);
    EXPECT_EQ(pdf.Outline.front().Title, kTitleBookmark);
    EXPECT_EQ(pdf.Outline.front().Page, 1);
    EXPECT_EQ(pdf.Outline[1].Title, kContentsBookmark);
    EXPECT_EQ(pdf.Outline[1].Page, 2);
    EXPECT_EQ(pdf.Outline.back().Title, kIndexBookmark);
    // The index may run over several sheets, and its bookmark leads to the first.
    EXPECT_EQ(pdf.Outline.back().Page, built.Outline().FirstSheet(TSheetKind::Index));
    for (std::size_t f = 0; f < files.size(); ++f) {
        const test::TReadOutlineItem& item = pdf.Outline[f + 2];
        EXPECT_EQ(item.Title, files[f].Name);
        EXPECT_EQ(item.Page, files[f].At.Sheet);
        // Shown at the file level: the procedures wait inside their file.
        EXPECT_FALSE(item.Open);
        ASSERT_EQ(item.Kids.size(), files[f].Procs.size());
        for (std::size_t p = 0; p < item.Kids.size(); ++p) {
            const TOutlineProc& proc = files[f].Procs[p];
            EXPECT_EQ(item.Kids[p].Title, proc.Name);
            EXPECT_EQ(item.Kids[p].Page, proc.At.Sheet);
            // The target lies kLeadRoom above the head so that the line is not stuck to the edge
            // of the window. Near the top of a sheet it stops at 0 instead of going off the page.
            EXPECT_EQ(UnitsDown(item.Kids[p].Top), std::max(proc.At.Y - kLeadRoom, 0));
        }
    }
}

// Goes from the links back to the drawing: the corner of a link gives the entry's text, the target
// gives the head, and the two have to name the same thing.
TEST(ListingPdf, EveryContentsAndIndexEntryLeadsToTheHeadItNames) {
    if (!test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    test::ScratchDir dir;
    TExampleBuild built;
    const QString path = dir.Path("demo.pdf");
    ASSERT_TRUE(DeliverListingPdf(*built.Engine, built.Job.JobTitle, path).Ok());
    const test::TReadPdf pdf = test::ReadPdf(path);
    const TListingOutline& outline = built.Outline();

    int contents = 0, index = 0, procedures = 0;
    for (const TOutlineFile& file : outline.Files())
        procedures += static_cast<int>(file.Procs.size());
    for (const test::TReadLink& link : pdf.Links) {
        // The link's corner has to convert back to the exact position of its text, so a link area
        // that is shifted finds no entry and fails below.
        const QString entry =
            TextAtCorner(built.Canvas(link.Page), UnitsAcross(link.Left), UnitsDown(link.Top));
        ASSERT_FALSE(entry.isEmpty()) << "a link over no entry on sheet " << link.Page;
        const TSheetKind kind = outline.Sheet(link.Page).Kind;
        // Adds back the room left above the head, to get the height at which the head itself was
        // drawn.
        const int headY = UnitsDown(link.TargetTop) + kLeadRoom;
        const QStringList heads = TextsAt(built.Canvas(link.TargetPage), headY);
        if (kind == TSheetKind::Contents) {
            ++contents;
            // The contents entry is compared with the whole file name, which is how the outline
            // stores it.
            const auto file = std::find_if(outline.Files().begin(), outline.Files().end(),
                                           [&](const TOutlineFile& f) { return f.Name == entry; });
            ASSERT_NE(file, outline.Files().end()) << entry.toStdString();
            EXPECT_EQ(link.TargetPage, file->At.Sheet) << entry.toStdString();
            EXPECT_FALSE(heads.isEmpty()) << entry.toStdString();
        } else {
            // Links are expected on contents and index sheets only, so one on a code sheet stops
            // the test.
            ASSERT_EQ(kind, TSheetKind::Index);
            ++index;
            // "Name,  7": the head of Name is drawn on the sheet that shows page 7.
            const QRegularExpressionMatch m = QRegularExpression("^(.*),  (\\d+)$").match(entry);
            ASSERT_TRUE(m.hasMatch()) << entry.toStdString();
            // The first capture is the name and the second the page, so "Name,  7" gives "Name"
            // and 7. One text at the target height has to contain that name.
            EXPECT_EQ(heads.filter(m.captured(1)).size(), 1) << entry.toStdString();
            const TSheetLabel sheet = outline.Sheet(link.TargetPage);
            const int page = m.captured(2).toInt();
            EXPECT_TRUE(page >= sheet.First && page < sheet.First + sheet.Count)
                << entry.toStdString();
        }
    }
    // The loop checks just the links that exist. These totals show that no file and no procedure
    // went without one.
    EXPECT_EQ(contents, static_cast<int>(outline.Files().size()));
    EXPECT_EQ(index, procedures);
}

TEST(ListingPdf, EachCallerPageOfTheIndexLeadsToTheSheetOfThatPage) {
    if (!test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    test::ScratchDir dir;
    // The extra key works because REPORTS is the last section of kReportsIni, so a line added at
    // the end falls into it.
    const TBuiltJob built(kExample, dir.WriteFile("Vellix.INI", kReportsIni + "IndexCallers=1\n"));
    const QString path = dir.Path("callers.pdf");
    ASSERT_TRUE(DeliverListingPdf(*built.Engine, built.Job.JobTitle, path).Ok());
    const test::TReadPdf pdf = test::ReadPdf(path);
    EXPECT_EQ(pdf.Problems, "");
    const TListingOutline& outline = built.Outline();

    // The sheets the numbers name, and the sheets their links lead to, counted alike.
    std::map<int, int> named, reached;
    for (const auto& file : built.Job.Model->Files)
        for (const TSourceProc& proc : file->Procs)
            for (const int page : proc.CallerPages)
                for (int sheet = 1; sheet <= built.Engine->PageStore->PageCount(); ++sheet) {
                    // The sheet is looked up through its label. The kind is tested as well,
                    // because contents and index sheets have numbers of their own that could match
                    // a code page.
                    const TSheetLabel label = outline.Sheet(sheet);
                    if (label.Kind == TSheetKind::Code && page >= label.First &&
                        page < label.First + label.Count)
                        ++named[sheet];
                }
    // Without this, two empty maps would compare as equal and the test would prove nothing.
    ASSERT_GT(named.size(), 10u);
    for (const test::TReadLink& link : pdf.Links) {
        // An entry's link leads to its head; a page number's to the top of its sheet.
        if (UnitsDown(link.TargetTop) != 0) continue;
        EXPECT_EQ(outline.Sheet(link.Page).Kind, TSheetKind::Index);
        ++reached[link.TargetPage];
    }
    // Equal maps mean the same sheets and the same number of links to each.
    EXPECT_EQ(reached, named);
}

TEST(ListingPdf, SheetsAreLabelledAndTheDocumentSaysWhatItIs) {
    if (!test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    test::ScratchDir dir;
    TExampleBuild built;
    const QString path = dir.Path("demo.pdf");
    ASSERT_TRUE(DeliverListingPdf(*built.Engine, built.Job.JobTitle, path).Ok());
    const test::TReadPdf pdf = test::ReadPdf(path);
    const int sheets = built.Engine->PageStore->PageCount();
    ASSERT_EQ(pdf.Labels.size(), sheets);
    EXPECT_EQ(pdf.Labels[0], "Title");
    EXPECT_EQ(pdf.Labels[1], "Contents 1");
    // Two pages a sheet, after the two report sheets.
    EXPECT_EQ(pdf.Labels[2], "1-2");
    // The labels are counted from 0, so this is the fifth sheet: the third shows pages 1-2, the
    // fourth 3-4 and this one 5-6.
    EXPECT_EQ(pdf.Labels[4], "5-6");
    const int index = built.Outline().FirstSheet(TSheetKind::Index);
    // The index is numbered from 1 again: if it began on sheet 20, sheet 21 would be "Index 2".
    for (int sheet = index; sheet <= sheets; ++sheet)
        EXPECT_EQ(pdf.Labels[sheet - 1], QString("Index %1").arg(sheet - index + 1));

    const QString info = RunTool("pdfinfo", {path});
    // The title is the project's file name without its folder, while the subject and the author
    // come from the PROJECT INFO section of kReportsIni.
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Ledger.vbp\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Subject:\\s+Ledger\n")));
    EXPECT_TRUE(info.contains(QRegularExpression("Author:\\s+Vellix demo\n")));
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Vellix\n")));
    // The date differs on each run, so only its presence is checked.
    EXPECT_TRUE(info.contains(QRegularExpression("CreationDate:\\s+\\S")));
}

TEST(ListingPdf, ThePagesAreTheSameWithAndWithoutTheOutline) {
    test::ScratchDir dir;
    TExampleBuild built;
    const QString plain = dir.Path("plain.pdf");
    const QString navigable = dir.Path("navigable.pdf");
    ASSERT_TRUE(DeliverPdf(*built.Engine->PageStore, plain).Ok());
    ASSERT_TRUE(DeliverListingPdf(*built.Engine, built.Job.JobTitle, navigable).Ok());
    const QString text = RunTool("pdftotext", {"-layout", plain, "-"});
    // If pdftotext is missing, both texts are empty and would compare as equal, so the first must
    // hold something.
    EXPECT_FALSE(text.isEmpty());
    EXPECT_EQ(RunTool("pdftotext", {"-layout", navigable, "-"}), text);
    // One small grey picture of the third sheet, the first with code after the title and the
    // contents. With -singlefile the tool adds no page number to the name, so the result is
    // plain.pgm.
    const QStringList pixels = {"-r", "30", "-gray", "-f", "3", "-l", "3", "-singlefile"};
    RunTool("pdftoppm", pixels + QStringList{plain, dir.Path("plain")});
    RunTool("pdftoppm", pixels + QStringList{navigable, dir.Path("navigable")});
    const QImage before(dir.Path("plain.pgm"));
    // Two images that failed to load would also compare as equal.
    EXPECT_FALSE(before.isNull());
    EXPECT_EQ(QImage(dir.Path("navigable.pgm")), before);
}

TEST(ListingPdf, ARangeNavigatesOnlyTheSheetsItHolds) {
    if (!test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    test::ScratchDir dir;
    TExampleBuild built;
    const QString path = dir.Path("part.pdf");
    // Both ends belong to the range: 5 to 12 is eight sheets.
    ASSERT_TRUE(DeliverListingPdf(*built.Engine, built.Job.JobTitle, path, {5, 12}).Ok());
    const test::TReadPdf pdf = test::ReadPdf(path);
    EXPECT_EQ(pdf.Problems, "");
    ASSERT_EQ(pdf.Labels.size(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(pdf.Labels[i], built.Outline().Label(5 + i));
    EXPECT_FALSE(pdf.Outline.empty());
    for (const test::TReadOutlineItem& item : pdf.Outline) {
        // Bookmark targets are counted within the file written, from 1 to 8, unlike the labels. A
        // target left at its number in the listing could fall outside.
        EXPECT_TRUE(item.Page >= 1 && item.Page <= 8) << item.Title.toStdString();
        for (const test::TReadOutlineItem& kid : item.Kids)
            EXPECT_TRUE(kid.Page >= 1 && kid.Page <= 8) << kid.Title.toStdString();
    }
    // The contents and the index are not among the sheets written.
    EXPECT_TRUE(pdf.Links.empty());
}

TEST(ListingPdf, ASingleFileGetsOneBookmarkForEachProcedure) {
    if (!test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    test::ScratchDir dir;
    const QString file = test::SourcePath("examples/ledger/modMain.bas");
    // The settings file named here is not written, so nothing asks for reports and the bookmarks
    // are the procedures alone.
    TBuiltJob built(file, dir.Path("none.ini"));
    const QString path = dir.Path("file.pdf");
    ASSERT_TRUE(DeliverListingPdf(*built.Engine, built.Job.JobTitle, path).Ok());
    const test::TReadPdf pdf = test::ReadPdf(path);
    EXPECT_EQ(pdf.Problems, "");
    QStringList titles;
    for (const test::TReadOutlineItem& item : pdf.Outline) {
        titles.append(item.Title);
        EXPECT_TRUE(item.Kids.empty());
    }
    // The procedures as the scanner names them, in the order of the file.
    std::unique_ptr<TSourceMgt> holder;
    QStringList names;
    for (const TSourceProc& proc : OutlineModel(built.Job, holder)->Files.front()->Procs)
        names.append(proc.Name);
    EXPECT_EQ(titles, names);
    // Named outright as well, since the list comparison would still pass if the scanner and the
    // bookmarks both kept the suffix.
    EXPECT_TRUE(titles.contains("AccountTypeName")) << "named without its type suffix";
    EXPECT_TRUE(RunTool("pdfinfo", {path}).contains(QRegularExpression("Title:\\s+modMain.bas\n")));
}

TEST(ListingPdf, AClipboardTextGetsOneBookmarkForEachProcedure) {
    if (!test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    test::ScratchDir dir;
    TPrintJob job;
    // The text has bare line feeds and a blank before each parenthesis, and neither may end up in
    // a bookmark's name.
    OpenClipboardText("Sub First ()\nEnd Sub\nFunction Second (x)\nEnd Function\n", job);
    auto engine = NewEngine(dir.Path("none.ini"));
    BuildJob(*engine, job, {});
    const QString path = dir.Path("text.pdf");
    ASSERT_TRUE(DeliverListingPdf(*engine, job.JobTitle, path).Ok());
    const test::TReadPdf pdf = test::ReadPdf(path);
    ASSERT_EQ(pdf.Outline.size(), 2u);
    EXPECT_EQ(pdf.Outline[0].Title, "First");
    EXPECT_EQ(pdf.Outline[1].Title, "Second");
    // The title is escaped so that characters with a meaning in a regular expression are matched
    // literally.
    EXPECT_TRUE(RunTool("pdfinfo", {path})
                    .contains(QRegularExpression("Title:\\s+" +
                                                 QRegularExpression::escape(kClipboardJobTitle))));
}

TEST(ListingPdf, TwoThousandProceduresStayValidAtAFewHundredBytesEach) {
    if (!test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    test::ScratchDir dir;
    constexpr int kProcedures = 2000;
    QByteArray module = "Attribute VB_Name = \"Big\"\r\n";
    for (int i = 0; i < kProcedures; ++i)
        module += QString("Sub Procedure%1 ()\r\n    x = %1\r\nEnd Sub\r\n").arg(i).toLatin1();
    // The project names the module without a folder, so both files go into the same one, and they
    // have to be there before TBuiltJob opens the project.
    dir.WriteFile("Big.bas", module);
    const QString project = dir.WriteFile("Big.vbp", "Type=Exe\r\nModule=Big; Big.bas\r\n");
    const QString settings =
        dir.WriteFile("Vellix.INI", "[REPORTS]\r\nTitlePage=1\r\nTOC=1\r\nFunctionIndex=1\r\n");
    TBuiltJob built(project, settings);
    const QString plain = dir.Path("plain.pdf");
    const QString navigable = dir.Path("navigable.pdf");
    ASSERT_TRUE(DeliverPdf(*built.Engine->PageStore, plain).Ok());
    ASSERT_TRUE(DeliverListingPdf(*built.Engine, built.Job.JobTitle, navigable).Ok());

    const test::TReadPdf pdf = test::ReadPdf(navigable);
    EXPECT_EQ(pdf.Problems, "");
    // Title, contents, the one file and the index, which puts the file at position 2.
    ASSERT_EQ(pdf.Outline.size(), 4u);
    EXPECT_EQ(pdf.Outline[2].Kids.size(), static_cast<std::size_t>(kProcedures));
    // One index link for each procedure and one contents link for the single file: 2001.
    EXPECT_EQ(pdf.Links.size(), static_cast<std::size_t>(kProcedures + 1));
    // Each procedure has a bookmark and an index link, and each sheet a label.
    const qint64 growth = QFileInfo(navigable).size() - QFileInfo(plain).size();
    // The page content is in both files and cancels out, which leaves the cost of navigation: at
    // most 400 * 2000 = 800,000 bytes, with labels and document details included.
    EXPECT_LT(growth, 400 * kProcedures) << growth / kProcedures << " bytes a procedure";
}

// Just the part after the last slash is kept. A name without a folder, the clipboard title and an
// empty string come back unchanged.
TEST(PdfTitle, AJobIsTitledByItsNameWithoutTheFolder) {
    const struct {
        QString jobTitle, title;
    } cases[] = {
        {"/home/ann/books/Ledger.vbp", "Ledger.vbp"},
        {"modMain.bas", "modMain.bas"},
        {kClipboardJobTitle, kClipboardJobTitle},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PdfTitle(c.jobTitle), c.title) << c.jobTitle.toStdString();
}
