// A PDF written while its job is laid out is the PDF of the finished pages, byte for byte
// the same on one thread and on several; the sheets the engine calls finished never change
// after it says so, and those it calls laid out get bracket lines only. Held back whole are
// the pages of a footer that shows the page count and the reserved contents; a sheet an
// open block's bracket may still reach is written in two parts, its page drawing what the
// whole store's does.

#include "job/BuildJob.h"
#include "job/BuildPdf.h"
#include "job/Deliver.h"
#include "job/OpenJob.h"
#include "job/PrintJob.h"
#include "job/Selection.h"
#include "layout/SourceCodePrint.h"
#include "platform/PdfReadBack.h"
#include "render/PageStorage.h"
#include "render/PdfPageStream.h"
#include "render/VirtCanvas.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <variant>
#include <vector>

using namespace vellix;

namespace {

QByteArray Code(int blocks, const QByteArray& extra = {}) {
    QByteArray code = "Attribute VB_Name = \"modLoops\"\n";
    for (int i = 0; i < blocks; ++i) {
        code += "Public Sub Work" + QByteArray::number(i) + " ()\n";
        code += "    For i = 1 To 10\n        If i > 2 Then\n            x = x + i\n";
        code += "        Else\n            x = 0\n        End If\n    Next i\n" + extra;
        code += "End Sub\n\n";
    }
    return code;
}

struct TCase {
    const char* why;
    QString input;   // a repository file, or empty for `code`
    QByteArray code; // a module written to the scratch folder
    QByteArray ini;  // the settings
    bool streams;    // some sheets are finished before the last line
    bool splits;     // some sheets are laid out before they are finished
};

std::vector<TCase> Cases() {
    const QString ledger = test::SourcePath("examples/ledger/Ledger.vbp");
    const QByteArray reports =
        "[PAGELAYOUT]\nTwoPage=0\n[REPORTS]\nTitlePage=1\nTOC=1\nFunctionIndex=1\n"
        "IndexCallers=1\n";
    return {
        {"a project with the defaults", ledger, {}, "", true, true},
        {"a project with every report: the contents hold what follows them, and only the "
         "title page before them goes",
         ledger,
         {},
         reports,
         true,
         false},
        {"closed blocks let their sheets go", {}, Code(400), "", true, false},
        {"one page a sheet, with a title page and the index",
         {},
         Code(400),
         "[PAGELAYOUT]\nTwoPage=0\n[REPORTS]\nTitlePage=1\nFunctionIndex=1\n",
         true,
         false},
        {"a block that never closes holds every sheet after it, each written in two parts",
         {},
         Code(400, "    Do While x < 3: x = x + 1: Loop\n"),
         "",
         false,
         true},
        {"a switched-off kind of block holds nothing",
         {},
         Code(400, "    Do While x < 3: x = x + 1: Loop\n"),
         "[BRACKETS]\nBracketAll=0\nDo=0\nWhile=0\n",
         true,
         false},
        {"no brackets at all",
         {},
         Code(400),
         "[BRACKETS]\nBracketAll=0\nIf=0\nIfElse=0\nFor=0\n",
         true,
         false},
        {"a footer that shows the page count holds every sheet",
         {},
         Code(400),
         "[PAGELAYOUT]\nFooter=Page %p of %n\n",
         false,
         false},
    };
}

// A job opened with everything selected.
void Open(const QString& input, TPrintJob& job) {
    const TJobResult opened = OpenSource(input, {}, job);
    ASSERT_TRUE(opened.Ok()) << opened.Message().toStdString();
    if (job.Kind == TJobKind::jkProject) {
        AnalyzeProject(job, nullptr, nullptr);
        SelectEverything(*job.Model);
    }
}

// The file without its creation date, the one thing two runs may write differently.
QByteArray Undated(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.readAll();
    const qsizetype at = bytes.indexOf("/CreationDate (");
    if (at >= 0) bytes.remove(at, bytes.indexOf(')', at) - at + 1);
    return bytes;
}

bool LinesOnly(const TDrawRecord& record) {
    return std::holds_alternative<rec::SetPen>(record) ||
           std::holds_alternative<rec::MoveTo>(record) ||
           std::holds_alternative<rec::LineTo>(record);
}

bool HavePoppler() {
    return !QStandardPaths::findExecutable("pdftoppm").isEmpty();
}

// Every page of the file, rendered small in grey.
std::vector<QImage> Pictures(const QString& path, const QString& prefix) {
    QProcess tool;
    tool.start("pdftoppm", {"-r", "20", "-gray", path, prefix});
    tool.waitForFinished(120000);
    std::vector<QImage> pictures;
    for (int page = 1;; ++page) {
        QImage picture;
        for (const int digits : {1, 2, 3, 4})
            if (picture.isNull())
                picture = QImage(prefix + QStringLiteral("-%1.pgm").arg(page, digits, 10, QChar('0')));
        if (picture.isNull()) break;
        pictures.push_back(picture);
    }
    return pictures;
}

struct TThreads {
    // 0: every core.
    explicit TThreads(int count) {
        if (count > 0) qputenv("VELLIX_THREADS", QByteArray::number(count));
        else qunsetenv("VELLIX_THREADS");
    }
    ~TThreads() { qunsetenv("VELLIX_THREADS"); }
};

} // namespace

TEST(StreamedPdf, FinishedSheetsNeverChangeAndThePdfIsTheWholeStoresOnAnyNumberOfThreads) {
    for (const TCase& c : Cases()) {
        SCOPED_TRACE(c.why);
        test::ScratchDir dir;
        const QString settings = dir.WriteFile("Vellix.INI", c.ini);
        const QString input = c.input.isEmpty() ? dir.WriteFile("Loops.bas", c.code) : c.input;

        // Built whole, watching what the engine calls finished.
        TPrintJob job;
        Open(input, job);
        auto engine = NewEngine(settings);
        std::vector<int> countAtFinish; // each finished sheet's record count when told
        engine->SheetsFinished = [&](int last) {
            EXPECT_GT(last, static_cast<int>(countAtFinish.size()));
            EXPECT_LT(last, engine->PageStore->CurrentPage());
            while (static_cast<int>(countAtFinish.size()) < last)
                countAtFinish.push_back(
                    engine->PageStore->Page(static_cast<int>(countAtFinish.size()) + 1)
                        ->Canvas->Count());
        };
        std::vector<int> countAtLayout; // each laid-out sheet's record count when told
        bool splits = false;
        engine->SheetsLaidOut = [&](int last) {
            EXPECT_LT(last, engine->PageStore->CurrentPage());
            EXPECT_GT(last, static_cast<int>(countAtFinish.size()));
            splits = true;
            while (static_cast<int>(countAtLayout.size()) < last)
                countAtLayout.push_back(
                    engine->PageStore->Page(static_cast<int>(countAtLayout.size()) + 1)
                        ->Canvas->Count());
        };
        BuildJob(*engine, job, {});
        const int sheets = engine->PageStore->PageCount();
        for (std::size_t i = 0; i < countAtFinish.size(); ++i)
            EXPECT_EQ(engine->PageStore->Page(static_cast<int>(i) + 1)->Canvas->Count(),
                      countAtFinish[i])
                << "sheet " << i + 1 << " of " << sheets << " changed after it was finished";
        EXPECT_EQ(!countAtFinish.empty() && static_cast<int>(countAtFinish.size()) < sheets,
                  c.streams)
            << countAtFinish.size() << " of " << sheets << " sheets finished early";
        EXPECT_EQ(splits, c.splits);
        // Only bracket lines come after a sheet is laid out: nothing that would claim a
        // glyph, a picture or a font of the document out of its order.
        for (std::size_t i = 0; i < countAtLayout.size(); ++i) {
            const auto& records = engine->PageStore->Page(static_cast<int>(i) + 1)->Canvas->Records();
            for (std::size_t r = static_cast<std::size_t>(countAtLayout[i]); r < records.size(); ++r)
                ASSERT_TRUE(LinesOnly(records[r]))
                    << "sheet " << i + 1 << " got record " << r << " of kind "
                    << records[r].index() << " after it was laid out";
        }
        const QString whole = dir.Path("whole.pdf");
        ASSERT_TRUE(DeliverListingPdf(*engine, job.JobTitle, whole).Ok());

        QByteArray first;
        for (const int threads : {1, 2, 5, 0}) {
            SCOPED_TRACE(threads);
            const TThreads chosen(threads);
            TPrintJob streamed;
            Open(input, streamed);
            auto fresh = NewEngine(settings);
            const QString path = dir.Path(QStringLiteral("streamed-%1.pdf").arg(threads));
            ASSERT_TRUE(BuildJobToPdf(*fresh, streamed, {}, streamed.JobTitle, path).Ok());
            EXPECT_EQ(fresh->PageStore->PageCount(), sheets);
            const QByteArray bytes = Undated(path);
            EXPECT_FALSE(bytes.isEmpty());
            if (first.isEmpty()) first = bytes;
            EXPECT_TRUE(bytes == first) << "the PDF depends on the number of threads";
            const bool split = bytes.contains("/Contents [");
            EXPECT_EQ(split, c.splits);
            if (!split) {
                EXPECT_TRUE(bytes == Undated(whole)) << "the streamed PDF differs from the whole one";
                continue;
            }
            if (threads != 1) continue;
            // Written in parts, each page draws what the whole store's does.
            if (test::HaveQpdf()) {
                EXPECT_EQ(test::ReadPdf(path).Problems, "");
            }
            if (!HavePoppler()) continue;
            const std::vector<QImage> expected = Pictures(whole, dir.Path("whole"));
            const std::vector<QImage> drawn = Pictures(path, dir.Path("streamed"));
            ASSERT_EQ(static_cast<int>(expected.size()), sheets);
            ASSERT_EQ(drawn.size(), expected.size());
            for (std::size_t i = 0; i < drawn.size(); ++i)
                EXPECT_TRUE(drawn[i] == expected[i]) << "page " << i + 1 << " looks different";
        }
    }
}

TEST(StreamedPdf, AFileThatCannotBeWrittenIsToldAndTheJobIsBuiltAllTheSame) {
    test::ScratchDir dir;
    const QString input = dir.WriteFile("Loops.bas", Code(20));
    TPrintJob job;
    Open(input, job);
    auto engine = NewEngine(dir.Path("none.ini"));
    const TJobResult r =
        BuildJobToPdf(*engine, job, {}, job.JobTitle, dir.Path("no/such/folder/out.pdf"));
    EXPECT_FALSE(r.Ok());
    EXPECT_EQ(r.Error(), TJobError::CannotWrite);
    EXPECT_GT(engine->PageStore->PageCount(), 1);
}

// The layout promises lines only on a sheet once it is laid out; were anything else drawn
// there, the file is refused rather than written with a glyph or a picture out of order.
TEST(StreamedPdf, ASplitSheetThatGetsMoreThanLinesLaterRefusesTheFile) {
    const struct {
        const char* why;
        bool text;
        bool written;
    } cases[] = {{"lines later", false, true}, {"a text later", true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        for (const int threads : {1, 3}) {
            test::ScratchDir dir;
            TPageStorage store;
            const TFont font("arial", 10);
            store.InitPage(&font, TPen{}, nullptr);
            store.CurrentCanvas().TextOut(100, 100, "first sheet");
            store.AddPage();
            store.CurrentCanvas().TextOut(100, 100, "second sheet");
            TPdfPageStream stream(store, dir.Path("out.pdf"), {}, threads);
            stream.WriteLaidOut(1);
            store.SelectPage(1);
            store.CurrentCanvas().MoveTo(10, 10);
            store.CurrentCanvas().LineTo(10, 500);
            if (c.text) store.CurrentCanvas().TextOut(200, 200, "late");
            store.SelectPage(2);
            EXPECT_EQ(stream.Finish(), c.written);
            if (c.written && test::HaveQpdf()) {
                EXPECT_EQ(test::ReadPdf(dir.Path("out.pdf")).Problems, "");
            }
        }
    }
}
