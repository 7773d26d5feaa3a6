// A VB3 project written in Shift-JIS, opened with its code page: the project, its module and
// the listing read as Japanese, and so does the PDF.

#include "job/BuildJob.h"
#include "job/Deliver.h"
#include "job/OpenJob.h"
#include "job/PrintJob.h"
#include "job/Selection.h"
#include "layout/SourceCodePrint.h"
#include "model/SourceMgt.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QStandardPaths>

using namespace vellix;

namespace {

// Puts the program's source code page back to the default rule when a test ends.
struct SourceCodePageGuard {
    // This runs on every way out of a test, also when a failed ASSERT returns early, so a code
    // page chosen by one test can't reach the next.
    ~SourceCodePageGuard() { SetSourceCodePage({}); }
};

QString Japanese(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// The code page is a setting of the whole program, so a test declares its SourceCodePageGuard
// before calling this. A failed open is only recorded here, and the job is returned all the same.
TPrintJob OpenedProject(const char* codePage) {
    TOpenContext context;
    // The result of Named is dereferenced unchecked, so only names it knows may be passed in.
    context.CodePage = *TCodePage::Named(codePage);
    TPrintJob job;
    const TJobResult opened = OpenSource(test::FixturePath("shiftjis/URIAGE.MAK"), context, job);
    EXPECT_TRUE(opened.Ok()) << opened.Message().toStdString();
    AnalyzeProject(job, nullptr, nullptr);
    return job;
}

} // namespace

TEST(CodePageJob, AShiftJisProjectReadsAsJapanese) {
    SourceCodePageGuard guard;
    TPrintJob job = OpenedProject("932");
    ASSERT_TRUE(job.Model);
    ASSERT_EQ(job.Model->Files.size(), 2u);
    TSourceFile& file = *job.Model->Files[1];
    QStringList names;
    for (const TSourceProc& proc : file.Procs)
        names << proc.Name;
    EXPECT_EQ(names, (QStringList{"AddSale", "Zeikomi", "ShowTotal"}))
        << names.join(", ").toStdString();
    // The lines are loaded on request: file.Lines is tested as a pointer before it is read.
    job.Model->LoadLines(file);
    ASSERT_TRUE(file.Lines);
    EXPECT_EQ(file.Lines->at(1), Japanese("' 売上集計モジュール：一日の売上を表示する"));
    EXPECT_TRUE(file.Lines->contains(Japanese("    Path = \"C:\\売上\\データ.TXT\"")));
}

TEST(CodePageJob, WithoutItsCodePageTheSameBytesAreLatinLetters) {
    SourceCodePageGuard guard;
    TPrintJob job = OpenedProject("");
    job.Model->LoadLines(*job.Model->Files[1]);
    const QString comment = job.Model->Files[1]->Lines->at(1);
    EXPECT_FALSE(comment.contains(Japanese("売上")));
    // In Shift-JIS the first letter of the Japanese word above is the byte pair 94 84. Read one
    // byte at a time as Windows-1252, the pair becomes two quotation marks, U+201D and U+201E.
    EXPECT_TRUE(comment.contains(u'\u201E')) << "0x84 in Windows-1252";
}

TEST(CodePageJob, TheListingAndItsPdfShowTheJapaneseText) {
    if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "no pdftotext";
    SourceCodePageGuard guard;
    test::ScratchDir dir;
    TPrintJob job = OpenedProject("932");
    // An empty list of names selects the whole project.
    ASSERT_TRUE(SelectForPrinting(*job.Model, {}).Ok());
    const auto engine = NewEngine(dir.WriteFile("Vellix.INI", "[PAGELAYOUT]\nHeader=%f\n"));
    BuildJob(*engine, job, {});
    const QString pdf = dir.Path("uriage.pdf");
    ASSERT_TRUE(DeliverPdf(*engine->PageStore, pdf).Ok());
    QProcess tool;
    tool.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    // False comes back after 60 seconds or when the tool fails to start, so a hanging tool can't
    // block the run.
    ASSERT_TRUE(tool.waitForFinished(60000));
    const QString text = QString::fromUtf8(tool.readAllStandardOutput());
    for (const char* shown : {"消費税を加える", "本日の合計は", "データ.TXT", "二件目の売上"})
        EXPECT_TRUE(text.contains(Japanese(shown))) << shown << "\n" << text.toStdString();
}
