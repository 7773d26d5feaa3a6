/*
 * Writes small project files and their sources into a scratch folder, runs ReadProjectFile on
 * them, and checks which files reach the model, which entries are left out and for what reason,
 * and what is shown on the way. The sources are written before the read, because an entry is kept
 * or left out by what is on disk at that moment. Each read goes through a Reader, which holds the
 * model and the recording status, gauge and message objects, so the outcome can be checked from
 * one place. Some tests go on to Analyze, which proves that the files found can also be opened.
 */
#include "model/ProjectFile.h"

#include "model/SourceMgt.h"
#include "platform/MessageSink.h"
#include "platform/Progress.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>

using namespace vellix;

namespace {

using test::RecordingGauge;
using test::RecordingSink;
struct RecordingMessages : TMessageSink {
    QStringList errors;
    void ShowError(const QString& text) override { errors.append(text); }
};

// Recorded errors add up from one read to the next, so the tests that loop over several projects
// make a new Reader for each.
struct Reader {
    RecordingSink status;
    RecordingGauge gauge;
    RecordingMessages messages;
    TSourceMgt model;
    TProjectReadResult Read(const QString& path, const TDriveMap& drives = {}) {
        return ReadProjectFile(model, path, drives, {&status, &gauge, &messages});
    }
};

// Every line is ended, the last one too, yet the tests expect ProjectLines to equal the list
// passed in: the final CR LF must not count as one more, blank line.
QByteArray ProjectText(const QStringList& lines) {
    return lines.join("\r\n").toLatin1() + "\r\n";
}

// QDir takes the "." away and leaves no slash at the end, so callers add the u'/' themselves when
// they build an expected path.
QString Root(const test::ScratchDir& dir) {
    return QDir(dir.Path(".")).absolutePath();
}

// The blank at the end belongs to the text: the recorded message is compared in full.
const QString kNotValid = QStringLiteral("This is Not a Valid VB Project File. ");

} // namespace

// The older format's lines and the newer format's entries, for a project in C:\VB\ with the
// drive mapped onto a scratch folder whose names differ in case from the project's.
TEST(ProjectFile, ProjectLineTable) {
    test::ScratchDir dir;
    const QStringList lines = {
        "MAIN.FRM",
        "C:\\LIB\\UTIL.BAS",
        "Form=MAIN.FRM",
        "Module=Utils; UTILS.BAS",
        "Class=Account; ACCOUNT.CLS",
        "C:\\WINDOWS\\SYSTEM\\GRID.VBX",
        "ProjWinSize=152,403,248,215",
        "Title=My Program",
    };
    dir.WriteFile("VB/Test.mak", ProjectText(lines));
    dir.WriteFile("VB/Main.frm", "VERSION 2.00\r\nBegin Form Main\r\nEnd\r\n");
    dir.WriteFile("Lib/util.bas", "Sub U ()\r\n");
    dir.WriteFile("VB/Utils.Bas", "Sub V ()\r\n");
    dir.WriteFile("VB/account.cls", "VERSION 1.0 CLASS\r\n");
    // The length is given because the bytes hold a NUL; as a plain literal the content would stop
    // after three bytes.
    dir.WriteFile("windows/system/grid.vbx", QByteArray("MZ\x90\x00\x03", 5));
    const QString root = Root(dir);

    Reader reader;
    // Drive C stands for the scratch folder, so C:\VB\TEST.MAK has to be found as VB/Test.mak even
    // where the file system tells upper from lower case.
    const auto result = reader.Read("C:\\VB\\TEST.MAK", {{u'C', root}});
    EXPECT_TRUE(result.Opened);
    EXPECT_TRUE(result.Valid);
    EXPECT_EQ(result.JobTitle, "C:\\VB\\TEST.MAK");
    EXPECT_EQ(reader.model.ProjectLines, lines);
    EXPECT_TRUE(reader.messages.errors.isEmpty());

    struct Expected {
        QString fileName, path, ext, local;
    };
    // One row for each kept entry, in project order. MAIN.FRM comes twice, since the bare line and
    // the Form= line each make a file and duplicates are not merged. A name without a folder is
    // placed in the project's own, C:\VB\. FileName and Path keep the project's spelling, while
    // LocalPath has the spelling on disk: C:\LIB\UTIL.BAS is Lib/util.bas.
    const Expected expected[] = {
        {"MAIN.FRM", "C:\\VB\\MAIN.FRM", ".FRM", "VB/Main.frm"},
        {"UTIL.BAS", "C:\\LIB\\UTIL.BAS", ".BAS", "Lib/util.bas"},
        {"MAIN.FRM", "C:\\VB\\MAIN.FRM", ".FRM", "VB/Main.frm"},
        {"UTILS.BAS", "C:\\VB\\UTILS.BAS", ".BAS", "VB/Utils.Bas"},
        {"ACCOUNT.CLS", "C:\\VB\\ACCOUNT.CLS", ".CLS", "VB/account.cls"},
    };
    ASSERT_EQ(reader.model.Files.size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        const TSourceFile& file = *reader.model.Files[i];
        SCOPED_TRACE(file.Path.toStdString());
        EXPECT_EQ(file.FileName, expected[i].fileName);
        EXPECT_EQ(file.Path, expected[i].path);
        EXPECT_EQ(file.Ext, expected[i].ext);
        EXPECT_EQ(file.LocalPath, root + u'/' + expected[i].local);
        // Reading a project only lists its files. Their text, procedures and first code line stay
        // unset until Analyze or a load.
        EXPECT_FALSE(file.WholeFile);
        EXPECT_FALSE(file.Loaded);
        EXPECT_TRUE(file.Procs.empty());
        EXPECT_EQ(file.FirstCodeLine, 0);
    }
    // The VBX exists on disk and is still left out, for what it is. The ProjWinSize= and Title=
    // lines make neither a file nor a left-out entry.
    ASSERT_EQ(result.LeftOut.size(), 1u);
    EXPECT_EQ(result.LeftOut[0].LineIndex, 5);
    EXPECT_EQ(result.LeftOut[0].FullName, "C:\\WINDOWS\\SYSTEM\\GRID.VBX");
    EXPECT_EQ(result.LeftOut[0].Reason, TLeftOutReason::Library);

    // The files open where they were found, although no Path exists as written.
    reader.model.Analyze(nullptr, nullptr);
    // One Sub line without its End Sub is enough for a procedure. In Main.frm the three designer
    // lines, 0 to 2, are passed over, so code starts at 3, which is also the file's line count.
    EXPECT_EQ(reader.model.Files[1]->Procs.size(), 1u);
    EXPECT_EQ(reader.model.Files[0]->FirstCodeLine, 3);
}

TEST(ProjectFile, Vb6EntriesWithParentFoldersAndOtherCase) {
    test::ScratchDir dir;
    // The two Reference= literals join into one project line, which puts Form=..\Dialog.frm at
    // index 11, the LineIndex checked below.
    const QStringList lines = {
        "Type=Exe",
        "Reference=*\\G{00020430-0000-0000-C000-000000000046}#2.0#0#..\\..\\Windows\\stdole2."
        "tlb#OLE Automation",
        "Form=FRMMAIN.FRM",
        "UserControl=ctlGrid.ctl",
        "PropertyPage=ppGrid.PAG",
        "UserDocument=docView.dob",
        "Module=modMain; ..\\Common\\UTILS.BAS",
        "Class=CAccount; .\\sub\\..\\CAccount.cls",
        "Object={F9043C88-F6F2-101A-A3C9-08002B10D0B0}#1.2#0; COMDLG32.OCX",
        "IconForm=\"frmMain\"",
        "Title=\"Ledger\"",
        "Form=..\\Dialog.frm",
        "",
        "[MS Transaction Server]",
        "AutoRefresh=1",
    };
    const QByteArray designer =
        "VERSION 5.00\r\nBegin VB.UserControl c\r\n   Caption = \"x\"\r\nEnd\r\n"
        "Attribute VB_Name = \"c\"\r\nPublic Sub Refresh ()\r\nEnd Sub\r\n";
    const QString project = dir.WriteFile("proj/Ledger.vbp", ProjectText(lines));
    dir.WriteFile("proj/frmMain.frm", designer);
    dir.WriteFile("proj/ctlGrid.ctl", designer);
    dir.WriteFile("proj/ppGrid.pag", designer);
    dir.WriteFile("proj/docView.dob", designer);
    dir.WriteFile("common/Utils.bas", "Sub Main ()\r\nEnd Sub\r\n");
    dir.WriteFile("proj/CAccount.cls", "VERSION 1.0 CLASS\r\n");

    Reader reader;
    const auto result = reader.Read(project);
    EXPECT_TRUE(result.Valid) << "a VB5/6 project has no ProjWinSize line";
    const QString root = Root(dir);
    const QString projDir = QFileInfo(project).absolutePath() + u'/';
    const QStringList names = {"FRMMAIN.FRM", "ctlGrid.ctl", "ppGrid.PAG",
                               "docView.dob", "UTILS.BAS",   "CAccount.cls"};
    const QStringList local = {"proj/frmMain.frm", "proj/ctlGrid.ctl", "proj/ppGrid.pag",
                               "proj/docView.dob", "common/Utils.bas", "proj/CAccount.cls"};
    ASSERT_EQ(reader.model.Files.size(), 6u);
    for (int i = 0; i < 6; ++i) {
        const TSourceFile& file = *reader.model.Files[i];
        EXPECT_EQ(file.FileName, names[i]);
        // The path is cleaned before comparing because LocalPath may still hold "..\" steps. The
        // Class= entry goes through a folder "sub" that is never made, so such steps must be
        // resolved by name and not by walking the disk.
        EXPECT_EQ(QDir::cleanPath(file.LocalPath), root + u'/' + local[i])
            << file.Path.toStdString();
    }
    // Path is the project's folder with the entry's text added as written, backslashes and parent
    // steps included.
    EXPECT_EQ(reader.model.Files[4]->Path, projDir + "..\\Common\\UTILS.BAS");
    EXPECT_EQ(reader.model.Files[4]->Ext, ".BAS");

    // IconForm= holds "Form=" and the section header is a plain line: both are tried, found
    // nowhere and not reported, nor is the blank line. The form never committed is.
    ASSERT_EQ(result.LeftOut.size(), 1u);
    EXPECT_EQ(result.LeftOut[0].LineIndex, 11);
    EXPECT_EQ(result.LeftOut[0].FullName, projDir + "..\\Dialog.frm");
    EXPECT_EQ(result.LeftOut[0].Reason, TLeftOutReason::NotFound);

    reader.model.Analyze(nullptr, nullptr);
    // Only the first four files were written with a designer part; Utils.bas and CAccount.cls are
    // left out of this check.
    for (int i = 0; i < 4; ++i) {
        const TSourceFile& file = *reader.model.Files[i];
        EXPECT_EQ(file.FirstCodeLine, 4) << file.FileName.toStdString() << " skips its designer";
        ASSERT_EQ(file.Procs.size(), 1u) << file.FileName.toStdString();
        EXPECT_EQ(file.Procs[0].Name, "Refresh");
    }
}

TEST(ProjectFile, Validity) {
    // There are two ways to be valid: the first line begins with "Type=", or some line from index
    // 2 on contains "ProjWinSize". Both compare letter case exactly. {"A.BAS",
    // "ProjWinSize=1,2,3,4", "B.BAS"} fails because its only match is at index 1.
    const struct {
        QStringList lines;
        bool valid;
        const char* why;
    } cases[] = {
        {{"ProjWinSize=1,2,3,4", "A.BAS", "B.BAS"}, false, "line 0 is not examined"},
        {{"A.BAS", "ProjWinSize=1,2,3,4", "B.BAS"}, false, "line 1 is not examined"},
        {{"A.BAS", "B.BAS", "ProjWinSize=1,2,3,4"}, true, "line 2 is"},
        {{"A.BAS", "B.BAS", "C.BAS", "x ProjWinSize y"}, true, "anywhere in a later line"},
        {{"A.BAS", "B.BAS", "projwinsize=1,2,3,4"}, false, "exact case"},
        {{"ProjWinSize=1", "ProjWinSize=2"}, false, "fewer than three lines"},
        {{"Type=Exe"}, true, "a VB5/6 project"},
        {{"Type=OleDll", "Class=C; A.BAS"}, true, "any project type"},
        {{"type=Exe", "A.BAS", "B.BAS"}, false, "Type= in exact case"},
        {{" Type=Exe", "A.BAS"}, false, "Type= must begin the line"},
        {{"A.BAS", "Type=Exe", "B.BAS"}, false, "Type= only on the first line"},
        {{}, false, "an empty file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        test::ScratchDir dir;
        // Both modules really exist, so an empty file list for a refused project shows that its
        // entries were not taken up, not that they were missing.
        dir.WriteFile("A.BAS", "Sub A ()\r\n");
        dir.WriteFile("B.BAS", "Sub B ()\r\n");
        // ProjectText would turn an empty list into one CR LF, which is a blank line and not an
        // empty file.
        const QString path =
            dir.WriteFile("P.MAK", c.lines.isEmpty() ? QByteArray() : ProjectText(c.lines));
        Reader reader;
        const auto result = reader.Read(path);
        EXPECT_TRUE(result.Opened);
        EXPECT_EQ(result.Valid, c.valid);
        EXPECT_EQ(result.JobTitle, path);
        // The lines and the job title are filled in for a refused project too, so neither tells
        // whether the read succeeded; Valid does.
        EXPECT_EQ(reader.model.ProjectLines, c.lines);
        if (c.valid) {
            EXPECT_TRUE(reader.messages.errors.isEmpty());
            continue;
        }
        EXPECT_EQ(reader.messages.errors, QStringList{kNotValid});
        // A refused project still ends with "Task Complete", unlike one that cannot be opened.
        EXPECT_EQ(reader.status.texts, (QStringList{"Loading MAK/VBP File",
                                                    "Unrecognizable MAK File", "Task Complete"}));
        EXPECT_TRUE(reader.model.Files.empty());
        EXPECT_TRUE(result.LeftOut.empty());
    }
}

TEST(ProjectFile, EveryLineIsShownOnceAndTheGaugeFollows) {
    test::ScratchDir dir;
    const QStringList lines = {"Type=Exe",    "Form=A.frm", "",      "Module=M; gone.bas",
                               "Title=\"T\"", "Form=A.frm", "B.BAS", "[Section]"};
    dir.WriteFile("A.frm", "VERSION 5.00\r\n");
    dir.WriteFile("B.BAS", "Sub B ()\r\n");
    Reader reader;
    // The gauge starts away from 0 and its record is then cleared, so the list below holds only
    // what Read itself shows.
    SetGauge(&reader.gauge, 50);
    reader.gauge.shown.clear();
    reader.Read(dir.WriteFile("P.vbp", ProjectText(lines)));
    QStringList expected{"Loading MAK/VBP File"};
    // Blank lines, repeated entries and missing files are announced like the others; the blank one
    // gives "Loading " with nothing after it.
    for (const QString& line : lines)
        expected.append("Loading " + line);
    expected.append("Task Complete");
    EXPECT_EQ(reader.status.texts, expected);
    // Eight lines: i / 8 x 100 with halves to even (12.5 -> 12, 37.5 -> 38), then back to 0.
    EXPECT_EQ(reader.gauge.shown, (std::vector<int>{0, 12, 25, 38, 50, 62, 75, 88, 0}));
    // A.frm counts twice and B.BAS once; gone.bas is not on disk, and the other lines name no
    // file.
    EXPECT_EQ(reader.model.FileCount(), 3);
}

TEST(ProjectFile, ModuleOrClassLineWithoutSemicolonSpace) {
    test::ScratchDir dir;
    // Utils and Utils.bas exist so that a reader which took the name after "=" or after ";" would
    // find one and fail the test. The file "lass=Other" is there to be found.
    dir.WriteFile("Utils", "Sub U ()\r\n");
    dir.WriteFile("Utils.bas", "Sub U ()\r\n");
    dir.WriteFile("lass=Other", "Sub O ()\r\n");
    // A semicolon counts only with a blank after it, so "Module=Utils;Utils.bas" is treated like a
    // line without one and gives "odule=Utils;Utils.bas".
    const QString project = dir.WriteFile(
        "P.vbp",
        ProjectText({"Type=Exe", "Module=Utils", "Module=Utils;Utils.bas", "Class=Other"}));
    Reader reader;
    const auto result = reader.Read(project);
    const QString projDir = QFileInfo(project).absolutePath() + u'/';
    // The text runs from the line's second character: it names a real file only by chance.
    ASSERT_EQ(result.LeftOut.size(), 2u);
    EXPECT_EQ(result.LeftOut[0].FullName, projDir + "odule=Utils");
    EXPECT_EQ(result.LeftOut[1].FullName, projDir + "odule=Utils;Utils.bas");
    ASSERT_EQ(reader.model.FileCount(), 1);
    EXPECT_EQ(reader.model.Files[0]->FileName, "lass=Other");
}

// A module that opens with a blank line (real code does) must not vanish from its project;
// binary and empty files still do.
TEST(ProjectFile, EntriesThatAreText) {
    // The NUL case needs its length, 8, or the literal would be empty. "ELF" stands in a literal
    // of its own because E is a hex digit and would otherwise be read as part of the \x7F escape.
    const struct {
        QByteArray bytes;
        bool kept;
    } cases[] = {
        {"\r\nDeclare Function mciSendString Lib \"winmm\" () As Long\r\n", true},
        {"\n\nSub A ()\n", true},
        {"\tOption Explicit\r\n", true},
        {"\xEF\xBB\xBFOption Explicit\r\n", true},
        {" Sub A ()", true},
        {"", false},
        {"\r\n\r\n\t", false},
        {QByteArray("\0\1binary", 8), false},
        {"\r\n\x01\x02", false},
        {"\xEF\xBB\xBF", false},
        {"\xEF\xBB", false},
        {"\x7F"
         "ELF",
         false},
        {"\xE9t\xE9", false},
    };
    test::ScratchDir dir;
    QStringList lines{"Type=Exe"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        const QString name = QString("m%1.bas").arg(i);
        dir.WriteFile(name, cases[i].bytes);
        lines.append(QString("Module=M%1; %2").arg(i).arg(name));
    }
    // A folder whose name looks like a module's is found but cannot be read as text, so it is
    // reported as NotText rather than NotFound.
    QDir().mkpath(dir.Path("folder.bas"));
    lines.append("Module=F; folder.bas");
    Reader reader;
    const auto result = reader.Read(dir.WriteFile("P.vbp", ProjectText(lines)));
    QStringList kept;
    for (const auto& file : reader.model.Files)
        kept.append(file->FileName);
    QStringList expectedKept;
    for (size_t i = 0; i < std::size(cases); ++i)
        if (cases[i].kept) expectedKept.append(QString("m%1.bas").arg(i));
    EXPECT_EQ(kept, expectedKept);
    for (const auto& entry : result.LeftOut)
        EXPECT_EQ(entry.Reason, TLeftOutReason::NotText) << entry.Line.toStdString();
    // 13 cases less the 5 kept, plus 1 for the folder, makes 9. The casts keep the comparison and
    // the subtraction signed.
    EXPECT_EQ(static_cast<qsizetype>(result.LeftOut.size()),
              static_cast<qsizetype>(std::size(cases)) - expectedKept.size() + 1);
}

TEST(ProjectFile, LibrariesAreLeftOutWhateverTheirCase) {
    test::ScratchDir dir;
    // These contents begin with a printable letter and would pass as text, so only the extension
    // can be what keeps them out.
    dir.WriteFile("grid.vbx", "MZ text-like header");
    dir.WriteFile("Helper.Dll", "MZ text-like header");
    dir.WriteFile("real.bas", "Sub A ()\r\n");
    Reader reader;
    const auto result = reader.Read(dir.WriteFile(
        "P.MAK", ProjectText({"GRID.VBX", "helper.dll", "real.bas", "ProjWinSize=1,2,3,4"})));
    ASSERT_EQ(result.LeftOut.size(), 2u);
    EXPECT_EQ(result.LeftOut[0].Reason, TLeftOutReason::Library);
    EXPECT_EQ(result.LeftOut[1].Reason, TLeftOutReason::Library);
    ASSERT_EQ(reader.model.FileCount(), 1);
    EXPECT_EQ(LeftOutReasonText(TLeftOutReason::Library), "library or custom control");
}

TEST(ProjectFile, UnreadableProjectFile) {
    test::ScratchDir dir;
    // The second path names a drive, but Read gets no drive map here, so it leads to no file.
    for (const QString& path : {dir.Path("missing.vbp"), QString("C:\\VB\\TEST.MAK")}) {
        Reader reader;
        const auto result = reader.Read(path);
        EXPECT_FALSE(result.Opened);
        EXPECT_FALSE(result.Valid);
        EXPECT_EQ(result.JobTitle, path);
        EXPECT_EQ(reader.messages.errors, QStringList{"Unable to open " + path});
        EXPECT_EQ(reader.status.texts, QStringList{"Loading MAK/VBP File"})
            << "a failed open is never reported as complete";
        EXPECT_TRUE(reader.model.ProjectLines.isEmpty());
    }
}

TEST(ProjectFile, OddProjectsAreReadSafely) {
    test::ScratchDir dir;
    // 131 is odd, so each run of 256 steps gives every byte value once, NUL, CR and LF among them.
    // The content is the same on every run.
    QByteArray binary;
    for (int i = 0; i < 4096; ++i)
        binary.append(static_cast<char>((i * 131) % 256));
    // The name is over a million characters long, far more than a file system accepts, and has to
    // end as a plain NotFound.
    const QByteArray hugeLine = "Form=" + QByteArray(1 << 20, 'a') + ".frm";
    // Eleven bytes with a NUL inside the name. A.frm exists, so dropping the NUL would wrongly
    // find it.
    const QByteArray withNul = QByteArray("Form=A\0.frm", 11);
    dir.WriteFile("A.frm", "VERSION 5.00\r\n");

    Reader binaryReader;
    EXPECT_FALSE(binaryReader.Read(dir.WriteFile("bin.vbp", binary)).Valid);

    Reader reader;
    const auto result =
        reader.Read(dir.WriteFile("odd.vbp", "Type=Exe\r\n" + hugeLine + "\r\n" + withNul +
                                                 "\r\nForm=odd.vbp\r\n"
                                                 "Form=" +
                                                 QByteArray(3000, '.') + "\\A.frm\r\n"));
    EXPECT_TRUE(result.Valid);
    ASSERT_EQ(result.LeftOut.size(), 3u);
    for (const auto& entry : result.LeftOut)
        EXPECT_EQ(entry.Reason, TLeftOutReason::NotFound);
    // A project that names itself is just another text file; a run of dots is a name, not a
    // way up.
    ASSERT_EQ(reader.model.FileCount(), 1);
    EXPECT_EQ(reader.model.Files[0]->FileName, "odd.vbp");
    // The project is now scanned as a source file, with its huge line and its NUL, and Analyze has
    // to reach its end.
    reader.model.Analyze(nullptr, nullptr);
    EXPECT_TRUE(reader.model.Analysed);
}
