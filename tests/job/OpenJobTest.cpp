// Opening, choosing and naming the settings: the job layer's answers, one table each.

#include "job/OpenJob.h"

#include "job/Selection.h"
#include "job/SettingsFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace vellix;

namespace {

// Three lines: the line end after "End Sub" doesn't start a fourth, which a later test relies on
// when it counts them.
const QByteArray kModule = "Attribute VB_Name = \"Util\"\r\nSub Main ()\r\nEnd Sub\r\n";

} // namespace

TEST(OpenSource, EachInputGetsItsOwnAnswer) {
    test::ScratchDir dir;
    // Opening a pipe for reading waits until someone writes to it, so OpenSource has to refuse it
    // by its kind before it tries to read. If it didn't, this test would hang.
    const QString fifo = dir.Path("pipe.bas");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // A leading blank line or a byte order mark doesn't stop a file from being text, while an
    // empty file is refused. The length 2 for data.bas is given because its first byte is zero and
    // would otherwise end the string.
    const struct {
        QString path;
        TJobError error;
        QString message; // the text after "path: "; empty on success
        TJobKind kind;
    } cases[] = {
        {dir.WriteFile("a.bas", kModule), TJobError::None, {}, TJobKind::jkFile},
        {dir.WriteFile("blank.bas", "\r\n\tSub Main ()\r\n"),
         TJobError::None,
         {},
         TJobKind::jkFile},
        {dir.WriteFile("bom.bas", "\xEF\xBB\xBFSub Main ()\r\n"),
         TJobError::None,
         {},
         TJobKind::jkFile},
        {dir.WriteFile("data.bas", QByteArray("\x00\x01", 2)), TJobError::NotText,
         "not a text file", TJobKind::jkNone},
        {dir.WriteFile("empty.bas", ""), TJobError::NotText, "not a text file", TJobKind::jkNone},
        {dir.Path("missing.bas"), TJobError::Unreadable, "No such file", TJobKind::jkNone},
        {dir.Path("."), TJobError::Unreadable, "is a folder", TJobKind::jkNone},
        {fifo, TJobError::Unreadable, "is not a regular file", TJobKind::jkNone},
        {dir.WriteFile("bad.vbp", "Form=Form1.frm\r\n"),
         TJobError::NotProject,
         {},
         TJobKind::jkNone},
    };
    for (const auto& c : cases) {
        // A fresh job for each case, so that a refused input must leave the kind at jkNone and
        // can't show the kind of the case before.
        TPrintJob job;
        const TJobResult result = OpenSource(c.path, {}, job);
        EXPECT_EQ(result.Error(), c.error) << c.path.toStdString();
        EXPECT_EQ(result.ExitStatus(), c.error == TJobError::None ? 0 : 1);
        EXPECT_EQ(job.Kind, c.kind) << c.path.toStdString();
        // The message is empty in the table for successes and also for bad.vbp, whose message has
        // no path in front and is checked after the loop.
        if (!c.message.isEmpty()) {
            EXPECT_EQ(result.Message(), c.path + ": " + c.message);
        }
    }
    TPrintJob job;
    EXPECT_EQ(OpenSource(dir.Path("bad.vbp"), {}, job).Message(),
              "This is Not a Valid VB Project File.");
}

TEST(OpenSource, AFileIsReadOnceIntoTheJob) {
    test::ScratchDir dir;
    // The file begins with an empty line and its last line has no line end; both still count,
    // which makes three.
    const QString path = dir.WriteFile("a.bas", "\r\nx = 1\r\ny = 2");
    TPrintJob job;
    ASSERT_TRUE(OpenSource(path, {}, job).Ok());
    EXPECT_EQ(job.Lines, (QStringList{"", "x = 1", "y = 2"}));
    EXPECT_EQ(job.JobTitle, path);
    // With the file gone, the lines can only come from the job.
    QFile::remove(path);
    EXPECT_EQ(job.Lines.size(), 3) << "the job keeps what it read";
}

TEST(OpenSource, TheSizeLimitRefusesFromItsValueOn) {
    test::ScratchDir dir;
    // The limit itself is already too much: 199999 bytes pass and 200000 are refused.
    const QString under = dir.WriteFile("under.bas", QByteArray(199999, 'x'));
    const QString at = dir.WriteFile("at.bas", QByteArray(200000, 'x'));
    TOpenContext desktop;
    desktop.MaxBytes = 200000;
    TPrintJob job;
    EXPECT_TRUE(OpenSource(under, desktop, job).Ok());
    EXPECT_EQ(OpenSource(at, desktop, job).Error(), TJobError::NotText);
    EXPECT_TRUE(OpenSource(at, {}, job).Ok()) << "a script prints whatever it is given";
}

TEST(OpenSource, AFailedOpenKeepsTheJobThatWasOpen) {
    test::ScratchDir dir;
    TPrintJob job;
    ASSERT_TRUE(OpenSource(dir.WriteFile("a.bas", kModule), {}, job).Ok());
    EXPECT_FALSE(OpenSource(dir.Path("gone.bas"), {}, job).Ok());
    EXPECT_EQ(job.Kind, TJobKind::jkFile);
    // These are the three lines of the first file, so the failed open changed neither the kind nor
    // the text.
    EXPECT_EQ(job.Lines.size(), 3);
}

TEST(OpenSource, ProjectsAreKnownByTheirExtensionInAnyCase) {
    for (const char* name : {"a.vbp", "A.VBP", "x.Mak", "y.mak"})
        EXPECT_TRUE(IsProjectFile(name)) << name;
    // Only the last extension counts, and it needs a dot: "a.vbp.txt" is a text file and "vbp" has
    // no extension.
    for (const char* name : {"a.bas", "vbp", "a.vbp.txt", "a.frm"})
        EXPECT_FALSE(IsProjectFile(name)) << name;
}

TEST(TextJobs, StandardInputIsTestedAndClipboardTextsAppend) {
    TPrintJob job;
    // Bytes from standard input go through the same test for text as files do, and a refusal
    // leaves the job empty.
    EXPECT_EQ(OpenText(QByteArray("\x01\x02"), job).Error(), TJobError::NotText);
    EXPECT_EQ(job.Kind, TJobKind::jkNone);
    ASSERT_TRUE(OpenText("\r\nx = 1\r\n", job).Ok());
    EXPECT_EQ(job.Kind, TJobKind::jkClipboard);
    EXPECT_EQ(job.JobTitle, "Vellix - Clipboard Print");

    OpenClipboardText("a\nb", job);
    AppendClipboardText("c", job);
    AppendClipboardText("d", job);
    // Each append puts an empty line, the stars and another empty line before the new text. The
    // first text has nothing before it, so two appends give two separators.
    EXPECT_EQ(job.Lines,
              (QStringList{"a", "b", "", "**********", "", "c", "", "**********", "", "d"}));

    TPrintJob file;
    file.Kind = TJobKind::jkFile;
    file.Lines = {"old"};
    // The job holds a file and not a text, so its old line is dropped and no separator is written.
    AppendClipboardText("new", file);
    EXPECT_EQ(file.Kind, TJobKind::jkClipboard);
    EXPECT_EQ(file.Lines, QStringList{"new"}) << "appending to no text job starts one";
}

TEST(SelectForPrinting, NamesMarkFilesAndProceduresOrFailWithUsage) {
    TSourceMgt model;
    auto file = std::make_unique<TSourceFile>();
    file->FileName = "Util.bas";
    file->Procs.push_back(TSourceProc{});
    file->Procs.back().Name = "Main";
    model.AddFile(std::move(file));
    auto other = std::make_unique<TSourceFile>();
    other->FileName = "Other.bas";
    model.AddFile(std::move(other));

    // File and procedure are joined by a colon, and both are found whatever their case.
    EXPECT_TRUE(SelectForPrinting(model, {"util.BAS:main"}).Ok());
    EXPECT_TRUE(model.Files[0]->Procs[0].Selected);
    EXPECT_FALSE(model.Files[1]->WholeFile);
    const struct {
        QString spec, message;
    } refused[] = {{"Nope.bas", "the project has no file Nope.bas"},
                   {"Util.bas:Nope", "Util.bas has no procedure Nope"}};
    for (const auto& c : refused) {
        const TJobResult r = SelectForPrinting(model, {c.spec});
        EXPECT_EQ(r.Error(), TJobError::Selection);
        // A wrong name is a mistake in the command, so the status is 2, where an input that can't
        // be opened gives 1.
        EXPECT_EQ(r.ExitStatus(), 2);
        EXPECT_EQ(r.Message(), c.message);
    }
    EXPECT_TRUE(SelectForPrinting(model, {}).Ok());
    EXPECT_TRUE(model.Files[1]->WholeFile) << "no names select everything";
}

TEST(ChooseSettingsFile, ANamedFileMustBeThereAnUnnamedOneNeedNot) {
    test::ScratchDir dir;
    const QString present = dir.WriteFile("Vellix.INI", "[GENERAL]\r\n");
    const struct {
        QString name;
        bool ok;
    } cases[] = {{present, true}, {dir.Path("missing.ini"), false}, {dir.Path("."), false}};
    for (const auto& c : cases) {
        QString path;
        const TJobResult r = ChooseSettingsFile(c.name, path);
        EXPECT_EQ(r.Ok(), c.ok) << c.name.toStdString();
        EXPECT_EQ(r.ExitStatus(), c.ok ? 0 : 2);
        // The path is filled in even when the choice is refused.
        EXPECT_FALSE(path.isEmpty());
    }
    // With no name given, the path comes from this variable, and here a missing file is accepted.
    qputenv("VELLIX_INI", QFile::encodeName(dir.Path("nowhere.ini")));
    QString path;
    EXPECT_TRUE(ChooseSettingsFile({}, path).Ok()) << "without a name, defaults serve";
    EXPECT_EQ(path, dir.Path("nowhere.ini"));
    // The variable belongs to the whole process, so it is removed before other tests run.
    qunsetenv("VELLIX_INI");
}
