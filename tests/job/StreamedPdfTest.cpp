// A PDF written while its job is laid out is the PDF of the finished pages, byte for byte,
// on one thread and on several; the sheets the engine calls finished never change after it
// says so. Held back are the sheets an open block's bracket may still reach, the pages of a
// footer that shows the page count and the reserved contents.

#include "job/BuildJob.h"
#include "job/BuildPdf.h"
#include "job/Deliver.h"
#include "job/OpenJob.h"
#include "job/PrintJob.h"
#include "job/Selection.h"
#include "layout/SourceCodePrint.h"
#include "render/VirtCanvas.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <memory>
#include <QFile>
#include <QRegularExpression>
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
};

std::vector<TCase> Cases() {
    const QString ledger = test::SourcePath("examples/ledger/Ledger.vbp");
    const QByteArray reports =
        "[PAGELAYOUT]\nTwoPage=0\n[REPORTS]\nTitlePage=1\nTOC=1\nFunctionIndex=1\n"
        "IndexCallers=1\n";
    return {
        {"a project with the defaults", ledger, {}, "", true},
        {"a project with every report: the contents hold what follows them, and only the "
         "title page before them goes",
         ledger,
         {},
         reports,
         true},
        {"closed blocks let their sheets go", {}, Code(400), "", true},
        {"one page a sheet, with a title page and the index",
         {},
         Code(400),
         "[PAGELAYOUT]\nTwoPage=0\n[REPORTS]\nTitlePage=1\nFunctionIndex=1\n",
         true},
        {"a block that never closes holds every sheet after it",
         {},
         Code(400, "    Do While x < 3: x = x + 1: Loop\n"),
         "",
         false},
        {"a switched-off kind of block holds nothing",
         {},
         Code(400, "    Do While x < 3: x = x + 1: Loop\n"),
         "[BRACKETS]\nBracketAll=0\nDo=0\nWhile=0\n",
         true},
        {"no brackets at all",
         {},
         Code(400),
         "[BRACKETS]\nBracketAll=0\nIf=0\nIfElse=0\nFor=0\n",
         true},
        {"a footer that shows the page count holds every sheet",
         {},
         Code(400),
         "[PAGELAYOUT]\nFooter=Page %p of %n\n",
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

struct TThreads {
    explicit TThreads(int count) { qputenv("VELLIX_THREADS", QByteArray::number(count)); }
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
        BuildJob(*engine, job, {});
        const int sheets = engine->PageStore->PageCount();
        for (std::size_t i = 0; i < countAtFinish.size(); ++i)
            EXPECT_EQ(engine->PageStore->Page(static_cast<int>(i) + 1)->Canvas->Count(),
                      countAtFinish[i])
                << "sheet " << i + 1 << " of " << sheets << " changed after it was finished";
        EXPECT_EQ(!countAtFinish.empty() && static_cast<int>(countAtFinish.size()) < sheets,
                  c.streams)
            << countAtFinish.size() << " of " << sheets << " sheets finished early";
        const QString whole = dir.Path("whole.pdf");
        ASSERT_TRUE(DeliverListingPdf(*engine, job.JobTitle, whole).Ok());

        for (const int threads : {1, 2, 5}) {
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
            EXPECT_TRUE(bytes == Undated(whole)) << "the streamed PDF differs from the whole one";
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
