// vellix-print driven as a script would drive it.

#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Runs vellix-print on single sources and compares its JSON, messages and exit codes with fixed
// values. A test finds or writes an input, runs the program, then reads the outline from standard
// output or the refusal from standard error. Exit code 0 comes with JSON, 1 with an input that
// cannot be outlined, and 2 with a command line that cannot be understood. The helper passes empty
// standard input, so the test that pipes text in calls the runner itself.
vellix::test::CliResult VellixPrint(const QStringList& args) {
    // No settings file is read for an outline; a scratch path keeps it that way.
    return vellix::test::RunVellixPrint(
        {args, {{"VELLIX_INI", "/nonexistent/Vellix.INI"}}, {}, {}});
}

} // namespace

TEST(OutlineCommand, FormFile) {
    const QString path = vellix::test::FixturePath("forms/Tiny.frm");
    const vellix::test::CliResult run = VellixPrint({"--outline", path});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(root["input"].toString(), path);
    EXPECT_EQ(root["kind"].toString(), "file");
    EXPECT_TRUE(root["valid"].toBool());
    const QJsonArray files = root["files"].toArray();
    // The size is asserted, not just expected, because files[0] below would be out of range on an
    // empty array.
    ASSERT_EQ(files.size(), 1);
    const QJsonObject file = files[0].toObject();
    EXPECT_EQ(file["FileName"].toString(), "Tiny.frm");
    EXPECT_EQ(file["Path"].toString(), path);
    EXPECT_EQ(file["Ext"].toString(), ".FRM");
    EXPECT_EQ(file["FirstCodeLine"].toInt(), 10);
    EXPECT_EQ(file["LineCount"].toInt(), 14);
    const QJsonArray procs = file["Procs"].toArray();
    ASSERT_EQ(procs.size(), 1);
    const QJsonObject proc = procs[0].toObject();
    EXPECT_EQ(proc["Name"].toString(), "cmdOK_Click");
    EXPECT_EQ(proc["StartLine"].toInt(), 11);
    EXPECT_EQ(proc["LineCount"].toInt(), 3);
    EXPECT_TRUE(proc["IsSub"].toBool());
    EXPECT_TRUE(proc["IsPrivate"].toBool());
    EXPECT_FALSE(proc["IsStatic"].toBool());
}

TEST(OutlineCommand, NamesTheFileAsGivenAndReadsStandardInput) {
    vellix::test::ScratchDir dir;
    // Names far beyond the old 14 characters, one with a colon and a backslash in it.
    const QString longName = QString(40, 'L') + ".bas";
    // Outside Windows the colon and backslashes are ordinary name characters, so the whole string
    // must come back as FileName, not just Module.bas.
    const QString odd = "C:\\Old\\Module.bas";
    const QByteArray text = "Sub Main ()\r\nEnd Sub\r\n";
    const struct {
        QString input;
        QByteArray stdinText;
        QString fileName, ext;
    } cases[] = {
        {dir.WriteFile("deep/" + QString(150, 'p') + "/" + longName, text), {}, longName, ".BAS"},
        {dir.WriteFile(odd, text), {}, odd, ".BAS"},
        {"-", text, "Clipboard Print", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input.toStdString());
        const vellix::test::CliResult run = vellix::test::RunVellixPrint(
            {{"--outline", c.input}, {{"VELLIX_INI", "/nonexistent/Vellix.INI"}}, {}, c.stdinText});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject file =
            QJsonDocument::fromJson(run.out).object()["files"].toArray()[0].toObject();
        EXPECT_EQ(file["FileName"].toString(), c.fileName);
        // Path repeats the argument as typed, so it is "-" for piped text although FileName is
        // then "Clipboard Print".
        EXPECT_EQ(file["Path"].toString(), c.input);
        EXPECT_EQ(file["Ext"].toString(), c.ext);
        const QJsonArray procs = file["Procs"].toArray();
        ASSERT_EQ(procs.size(), 1);
        EXPECT_EQ(procs[0].toObject()["Name"].toString(), "Main");
    }
}

TEST(OutlineCommand, RefusesWhatIsNotText) {
    vellix::test::ScratchDir dir;
    // The length 3 is needed: built from the bare literal, the array would stop at the leading
    // zero byte and the file would be empty, the same as the next case.
    const QString binary = dir.WriteFile("data.bas", QByteArray("\x00\x01\x02", 3));
    const QString empty = dir.WriteFile("empty.bas", "");
    const struct {
        QString path, why;
    } cases[] = {
        {binary, "not a text file"},
        {empty, "not a text file"},
        {dir.Path("missing.bas"), "No such file"},
        {dir.Path("."), "is a folder"},
    };
    for (const auto& c : cases) {
        const vellix::test::CliResult run = VellixPrint({"--outline", c.path});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.out.isEmpty());
        EXPECT_EQ(QString::fromLocal8Bit(run.err).trimmed(),
                  "vellix-print: " + c.path + ": " + c.why);
    }
}

TEST(OutlineCommand, BadUsageExitsTwo) {
    // No argument at all, an unknown option, and --ini without its value.
    for (const QStringList& args :
         {QStringList{}, QStringList{"--bogus", "a.bas"}, QStringList{"--ini"}}) {
        const vellix::test::CliResult run = VellixPrint(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(' ').toStdString();
        EXPECT_TRUE(run.err.contains("usage: vellix-print"));
    }
}
