// What the desktop is told about the program: the menu entry, the file types it opens and
// the manual page of vellix-print, checked with the desktop's own tools when they are
// installed.

#include "cli/Options.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>

using namespace vellix;

namespace {

// Checks the files that describe the program to the desktop, partly by running external tools on
// them and partly by comparing their contents with each other and with the program's own help
// text. The helpers locate a file in the source tree, read it whole, run a tool with a time limit
// and pick one value out of the menu entry. A test that depends on an external tool looks it up
// first and skips itself when it is absent. The file type test also compiles a private type
// database, and must point the environment at it before Qt is first asked.
QString Desktop(const QString& name) {
    return test::SourcePath(QStringLiteral("resources/desktop/") + name);
}

// A file that can't be opened gives the same empty result as an empty file, so callers that search
// the contents first assert that they found something.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The -1 stands until a run ends normally, so a tool that fails to start, times out or crashes
// can't pass for exit code 0.
struct ToolRun {
    int exitCode = -1;
    QString output;
};

ToolRun RunTool(const QString& program, const QStringList& arguments) {
    QProcess process;
    // Error output is merged into the normal output, so a failed expectation can print the tool's
    // complaint.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    ToolRun run;
    // False both when the tool never started and when it is still running after 60 seconds; the
    // output then stays empty.
    if (!process.waitForFinished(60000)) return run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = QString::fromLocal8Bit(process.readAll());
    return run;
}

// The value of a key of the desktop entry's main group.
QString EntryValue(const QString& key) {
    // The first line that begins with the key and '=' wins, and group headings are not looked at.
    // For "Exec=vellix %F" the five characters "Exec=" are dropped. The length is counted in
    // characters but cut in bytes, so keys must be ASCII.
    for (const QByteArray& line : ReadAll(Desktop(QStringLiteral("vellix.desktop"))).split('\n'))
        if (line.startsWith(key.toUtf8() + '=')) return QString::fromUtf8(line.mid(key.size() + 1));
    return {};
}

TEST(DesktopFiles, TheMenuEntryPassesDesktopFileValidate) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (tool.isEmpty()) GTEST_SKIP() << "desktop-file-validate is not installed";
    const ToolRun run = RunTool(tool, {Desktop(QStringLiteral("vellix.desktop"))});
    EXPECT_EQ(run.exitCode, 0) << run.output.toStdString();
    // Silence is required as well as exit code 0, so a mere warning or hint fails the test too.
    EXPECT_TRUE(run.output.trimmed().isEmpty()) << run.output.toStdString();
}

TEST(DesktopFiles, TheFileTypesAndTheScalableIconAreWellFormedXml) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (tool.isEmpty()) GTEST_SKIP() << "xmllint is not installed";
    for (const QString& file :
         {Desktop(QStringLiteral("vellix.xml")), test::SourcePath("resources/icons/vellix.svg")}) {
        // With --noout the tool parses the file without printing it back, so the output holds only
        // error messages.
        const ToolRun run = RunTool(tool, {QStringLiteral("--noout"), file});
        EXPECT_EQ(run.exitCode, 0) << file.toStdString() << "\n" << run.output.toStdString();
    }
}

TEST(DesktopFiles, TheMenuEntryStartsTheProgramWithItsFilesIconAndWindowClass) {
    EXPECT_EQ(EntryValue(QStringLiteral("Exec")), QStringLiteral("vellix %F"));
    EXPECT_EQ(EntryValue(QStringLiteral("Icon")), QStringLiteral("vellix"));
    EXPECT_EQ(EntryValue(QStringLiteral("StartupWMClass")), QStringLiteral("vellix"));
}

TEST(DesktopFiles, TheMenuEntryOpensEveryFileTypeTheProgramDefines) {
    static const QRegularExpression type(QStringLiteral("<mime-type type=\"([^\"]+)\""));
    QSet<QString> defined;
    for (const auto& match : type.globalMatch(QString::fromUtf8(ReadAll(Desktop("vellix.xml")))))
        defined.insert(match.captured(1));
    // Without this, an unreadable file and a missing MimeType key would give two empty sets that
    // compare equal.
    ASSERT_FALSE(defined.isEmpty());
    QSet<QString> opened;
    for (const QString& name : EntryValue(QStringLiteral("MimeType")).split(u';'))
        if (!name.isEmpty()) opened.insert(name);
    EXPECT_EQ(opened, defined);
}

// Compiles the program's file types with the system's into a folder of their own and asks
// Qt what some files are. Qt reads the folders named in the environment once, at its first
// question, and every test here runs in a process of its own.
TEST(DesktopFiles, VisualBasicFilesAreKnownByNameAndByContentsWhereTheNameIsShared) {
    const QString update = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    // The system's own definitions are needed beside the program's, because some cases below
    // expect the ordinary makefile and TeX types.
    const QString system = QStringLiteral("/usr/share/mime/packages/freedesktop.org.xml");
    if (update.isEmpty() || !QFile::exists(system))
        GTEST_SKIP() << "shared-mime-info is not installed";
    test::ScratchDir data;
    const QString packages = data.Path(QStringLiteral("mime/packages"));
    ASSERT_TRUE(QDir().mkpath(packages));
    ASSERT_TRUE(QFile::copy(system, packages + QStringLiteral("/freedesktop.org.xml")));
    ASSERT_TRUE(QFile::copy(Desktop(QStringLiteral("vellix.xml")),
                            packages + QStringLiteral("/vellix.xml")));
    // The tool takes the folder above `packages`, reads the definitions in there and writes the
    // compiled database beside it.
    const ToolRun run = RunTool(update, {data.Path(QStringLiteral("mime"))});
    ASSERT_EQ(run.exitCode, 0) << run.output.toStdString();

    struct Case {
        const char* name;
        QByteArray text;
        const char* type;
    };
    // The .mak and .cls endings each appear with two meanings, so the name alone can't decide:
    // LEDGER.MAK lists forms and modules and is a project, while build.mak holds a rule and is a
    // makefile. Upper case names check that case doesn't matter.
    const Case cases[] = {
        {"Ledger.vbp", "Type=Exe\r\nForm=frmMain.frm\r\n", "text/x-vb-project"},
        {"LEDGER.MAK", "LEDGER.FRM\r\nMODMAIN.BAS\r\nProjWinSize=152,402,248,215\r\n",
         "text/x-vb-project"},
        {"build.mak", "all:\n\tcc -o x x.c\n", "text/x-makefile"},
        {"modMain.BAS", "Attribute VB_Name = \"modMain\"\r\n", "text/x-vb-module"},
        {"frmMain.frm", "VERSION 5.00\r\nBegin VB.Form frmMain\r\n", "text/x-vb-form"},
        {"CAccount.cls", "VERSION 1.0 CLASS\r\nBEGIN\r\n", "text/x-vb-class"},
        {"report.cls", "\\NeedsTeXFormat{LaTeX2e}\n", "text/x-tex"},
        {"Gauge.ctl", "VERSION 5.00\r\nBegin VB.UserControl Gauge\r\n", "text/x-vb-usercontrol"},
    };
    for (const Case& c : cases)
        data.WriteFile(QString::fromLatin1(c.name), c.text);

    // Both variables must be set before the database is first asked. The home folder points at a
    // name that is never created, which keeps the user's own file types out of the result.
    qputenv("XDG_DATA_DIRS", data.Path(QString()).toLocal8Bit());
    qputenv("XDG_DATA_HOME", data.Path(QStringLiteral("nothing")).toLocal8Bit());
    QMimeDatabase types;
    for (const Case& c : cases)
        EXPECT_EQ(types.mimeTypeForFile(data.Path(QString::fromLatin1(c.name))).name(),
                  QString::fromLatin1(c.type))
            << c.name;
}

TEST(DesktopFiles, TheManualPageDescribesEveryOptionOfTheHelp) {
    const QString page = QString::fromUtf8(ReadAll(Desktop(QStringLiteral("vellix-print.1"))));
    ASSERT_FALSE(page.isEmpty());
    // The look-behind refuses a match that starts inside a word or a longer run of hyphens, so a
    // ruled line of hyphens is not taken for an option.
    static const QRegularExpression option(QStringLiteral("(?<![\\w-])--[a-z][a-z-]*"));
    QSet<QString> options;
    for (const auto& match : option.globalMatch(cli::HelpText()))
        options.insert(match.captured());
    // Guards the loop below: with few or no options found, it would pass without having checked
    // much.
    ASSERT_GT(options.size(), 10);
    for (const QString& name : options) {
        // An entry of its own: a tagged paragraph whose tag line names the option.
        QString escaped = QRegularExpression::escape(name);
        // The manual's source writes a hyphen as a backslash and a hyphen. The escaped name holds
        // `\-` for each hyphen, which as a pattern means a bare hyphen; doubling the backslash
        // makes it match the source form.
        escaped.replace(QStringLiteral("\\-"), QStringLiteral("\\\\-"));
        // Other text, such as a short form, may precede the name on the tag line. The look-ahead
        // stops a longer option from standing in for a shorter one that begins the same way.
        const QRegularExpression entry(QStringLiteral("\\.TP\n\\.B[IR]? [^\n]*") + escaped +
                                       QStringLiteral("(?![a-z]|\\\\-)"));
        EXPECT_TRUE(entry.match(page).hasMatch()) << name.toStdString() << " has no entry";
    }
}

TEST(DesktopFiles, TheManualPageFormatsWithoutWarnings) {
    const QString man = QStandardPaths::findExecutable(QStringLiteral("man"));
    if (man.isEmpty()) GTEST_SKIP() << "man is not installed";
    // RunTool is not used here because the test needs its own environment and must see warnings
    // apart from the formatted page.
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // A fixed width and locale keep line breaking and messages the same on each machine, whatever
    // the terminal.
    env.insert(QStringLiteral("MANWIDTH"), QStringLiteral("80"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    process.setProcessEnvironment(env);
    process.start(man, {QStringLiteral("--warnings"), QStringLiteral("-l"),
                        Desktop(QStringLiteral("vellix-print.1"))});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_TRUE(process.readAllStandardError().trimmed().isEmpty());
    EXPECT_TRUE(process.readAllStandardOutput().contains("vellix-print"));
}

} // namespace
