// What vellix-print accepts as input and how it treats the files it writes: pipes and
// folders refused with a reason, a named settings file required, the page range applied to
// every output, the input never overwritten, and a failed write that keeps the old file.

#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <sys/stat.h>

using namespace vellix;
using test::CliResult;

namespace {

// Each test gets a fresh scratch folder that serves as working directory, as the place of the
// settings file and as the parent of HOME, so files written by default can be looked for in it.
class InputsAndOutputs : public ::testing::Test {
protected:
    test::ScratchDir dir;

    CliResult VellixPrint(const QStringList& args) {
        return test::RunVellixPrint(
            {args,
             {{"VELLIX_INI", dir.Path("Vellix.INI")}, {"HOME", dir.Path("home")}},
             dir.Path(""),
             {}});
    }

    // Writes one Attribute line and 150 procedures of three lines, 451 lines in all, so that the
    // listing runs over several pages. The bytes in `lead` go before the Attribute line.
    QString Module(const QString& name, const QByteArray& lead = {}) {
        QByteArray text = lead + "Attribute VB_Name = \"modDemo\"\r\n";
        for (int i = 0; i < 150; ++i)
            text += "Sub Step" + QByteArray::number(i) + " ()\r\n    x = 1\r\nEnd Sub\r\n";
        return dir.WriteFile(name, text);
    }

    // A file that can't be opened reads as empty, so a test comparing contents should first know
    // that the file was there.
    QByteArray Contents(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Counts page objects in the raw bytes. The newline or space after "/Page" keeps the page
    // tree's "/Type /Pages" out of the count. A missing file counts as 0.
    int PdfPages(const QString& path) {
        const QByteArray pdf = Contents(path);
        return static_cast<int>(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "));
    }
};

} // namespace

TEST_F(InputsAndOutputs, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
    const QString fifo = dir.Path("FORM1.FRM");
    // Nothing ever writes to this pipe, so a program that simply opened it for reading would block
    // until the timeout in RunVellixPrint.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const struct {
        QString input, why;
    } cases[] = {{fifo, "is not a regular file"},
                 {dir.Path("gone.bas"), "No such file"},
                 {dir.Path(""), "is a folder"}};
    for (const auto& c : cases) {
        const CliResult run = VellixPrint({"--pdf", dir.Path("o.pdf"), c.input});
        EXPECT_EQ(run.exitCode, 1) << c.input.toStdString();
        EXPECT_TRUE(run.err.contains(c.why.toUtf8())) << run.err.toStdString();
    }
    // The three runs name the same output, so one check after the loop covers them all.
    EXPECT_FALSE(QFile::exists(dir.Path("o.pdf")));
}

TEST_F(InputsAndOutputs, AFileOpeningWithBlanksOrAMarkPrintsAsItDoesInItsProject) {
    // The leads are an empty line, a tab and the three bytes of a UTF-8 byte order mark.
    for (const QByteArray& lead :
         {QByteArray("\r\n"), QByteArray("\t"), QByteArray("\xEF\xBB\xBF")}) {
        const CliResult run =
            VellixPrint({"--quiet", "--pdf", dir.Path("o.pdf"), Module("m.bas", lead)});
        EXPECT_EQ(run.exitCode, 0) << lead.toHex().toStdString() << run.err.toStdString();
        EXPECT_GE(PdfPages(dir.Path("o.pdf")), 2);
    }
}

TEST_F(InputsAndOutputs, ANamedSettingsFileMustExist) {
    const QString source = Module("m.bas");
    // The second path is the scratch folder itself: it exists, but is not a file.
    for (const QString& ini : {dir.Path("missing.ini"), dir.Path("")}) {
        const CliResult run = VellixPrint({"--quiet", "--ini", ini, source});
        EXPECT_EQ(run.exitCode, 2) << ini.toStdString();
        EXPECT_TRUE(run.err.contains("settings file")) << run.err.toStdString();
        const CliResult settings = VellixPrint({"--settings", "--ini", ini});
        EXPECT_EQ(settings.exitCode, 2);
    }
    // No output was named, so a listing would have gone to m.pdf in the working folder.
    EXPECT_FALSE(QFile::exists(dir.Path("m.pdf")));
}

TEST_F(InputsAndOutputs, ThePageRangeAppliesToEveryOutput) {
    const QString source = Module("m.bas");
    const CliResult run = VellixPrint({"--quiet", "--pages", "2-3", "--pdf", dir.Path("o.pdf"),
                                       "--png", dir.Path("png"), "--png-scale", "0.2", source});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Both ends of the range count, so 2-3 gives two pages. The PNG names keep the page numbers of
    // the full listing instead of starting again at 001.
    EXPECT_EQ(PdfPages(dir.Path("o.pdf")), 2);
    EXPECT_EQ(QDir(dir.Path("png")).entryList(QDir::Files),
              (QStringList{"page-002.png", "page-003.png"}));
    // The range is well formed but starts past the last page, which only shows once the listing is
    // laid out; hence exit code 1 and not the 2 of a bad argument.
    const CliResult beyond =
        VellixPrint({"--quiet", "--pages", "90-", "--pdf", dir.Path("x.pdf"), source});
    EXPECT_EQ(beyond.exitCode, 1);
    EXPECT_TRUE(beyond.err.contains("no page in that range")) << beyond.err.toStdString();
}

TEST_F(InputsAndOutputs, TheInputIsNeverWrittenOver) {
    // With this name the default output, the base name plus .pdf in the working folder, is the
    // input itself. The second run reaches the same clash through --pdf.
    const QString input = Module("code.pdf");
    const QByteArray before = Contents(input);
    const CliResult byDefault = VellixPrint({input});
    EXPECT_EQ(byDefault.exitCode, 1);
    EXPECT_TRUE(byDefault.err.contains("is the input")) << byDefault.err.toStdString();
    const CliResult named = VellixPrint({"--pdf", input, input});
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_EQ(Contents(input), before);
}

TEST_F(InputsAndOutputs, AFailedWriteLeavesTheOldListingWhole) {
    const QString source = Module("m.bas");
    const QString out = dir.Path("o.pdf");
    ASSERT_EQ(VellixPrint({"--quiet", "--pdf", out, source}).exitCode, 0);
    const QByteArray good = Contents(out);
    // The old listing must be larger than the limit below, or the second write would fit and
    // succeed.
    ASSERT_GT(good.size(), 8192);
    // A file-size limit of 8 KiB makes the next write fail part way, as a full disk would.
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELLIX_INI", dir.Path("Vellix.INI"));
    shell.setProcessEnvironment(env);
    // Bash counts the limit in units of 1024 bytes. Ignoring XFSZ, which carries over the exec,
    // turns the overrun into a write error the program can report; otherwise the signal would kill
    // it. The arguments after the script become $0, $1 and $2: program, output and source.
    shell.start("bash", {"-c", "trap '' XFSZ; ulimit -f 8; exec \"$0\" --quiet --pdf \"$1\" \"$2\"",
                         VELLIX_PRINT, out, source});
    ASSERT_TRUE(shell.waitForFinished(60000));
    EXPECT_EQ(shell.exitCode(), 1);
    EXPECT_TRUE(shell.readAllStandardError().contains("Unable to write to"));
    EXPECT_EQ(Contents(out), good);
    // The trailing star and the hidden flag widen the search to leftovers with a longer or dotted
    // name.
    EXPECT_EQ(QDir(dir.Path("")).entryList({"*.pdf*"}, QDir::Files | QDir::Hidden),
              QStringList{"o.pdf"})
        << "no temporary file is left behind";
}

TEST_F(InputsAndOutputs, HelpAndVersionAreAnswered) {
    const CliResult help = VellixPrint({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--ini", "--select", "--pdf", "--png", "--png-scale", "--print", "--pages", "--copies",
          "--outline", "--dump", "--settings", "--quiet", "--version"})
        EXPECT_TRUE(help.out.contains(option)) << option;
    EXPECT_EQ(VellixPrint({"-h"}).out, help.out);
    const CliResult version = VellixPrint({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_TRUE(version.out.startsWith("vellix-print 1.30")) << version.out.toStdString();
    const CliResult equals =
        VellixPrint({"--quiet", "--pdf=" + dir.Path("eq.pdf"), Module("m.bas")});
    EXPECT_EQ(equals.exitCode, 0) << equals.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.Path("eq.pdf")));
}
