// vellix-print when the way out fails: a print server that does not answer ends the command
// with status 1 and the reason instead of a long wait, and a file-size limit (`ulimit -f`,
// the way a full disk stops a file) makes the write fail, not the program die of SIGXFSZ.
// The printing module is looked for beside the program as installed (../lib/*/vellix): a copy
// without it still makes every other output, and a print says what is missing.

#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

using namespace vellix;
using test::CliResult;

namespace {

class PrintFaultsCommand : public ::testing::Test {
protected:
    test::ScratchDir dir;

    QString Source() {
        QByteArray text = "Attribute VB_Name = \"modDemo\"\r\n";
        for (int i = 0; i < 400; ++i)
            text += "Sub Step" + QByteArray::number(i) + " ()\r\n    Debug.Print " +
                    QByteArray::number(i) + "\r\nEnd Sub\r\n";
        return dir.WriteFile("modDemo.bas", text);
    }
    CliResult VellixPrint(const QStringList& args, const QString& cupsServer = {},
                          const QString& program = {}) {
        QMap<QString, QString> env{{"VELLIX_INI", dir.Path("Vellix.INI")},
                                   {"HOME", dir.Path("home")}};
        if (!cupsServer.isEmpty()) env.insert("CUPS_SERVER", cupsServer);
        return test::RunVellixPrint({args, env, dir.Path(""), {}}, program);
    }
};

QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST_F(PrintFaultsCommand, AServerThatDoesNotAnswerEndsThePrintWithTheReason) {
    const QString source = Source();
    const QString server = dir.Path("nobody-listens.sock");
    const CliResult named = VellixPrint({"--quiet", "--print=Lab Printer", source}, server);
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_TRUE(named.err.contains("Printing on Lab Printer failed: the print server (" +
                                   server.toUtf8() + ") does not answer"))
        << named.err.toStdString();
    const CliResult standard = VellixPrint({"--quiet", "--print", source}, server);
    EXPECT_EQ(standard.exitCode, 1);
    EXPECT_TRUE(standard.err.contains("Printing failed: the print server")) << standard.err.toStdString();
}

TEST_F(PrintFaultsCommand, APrintWithoutThePrintingModuleSaysWhatIsMissingAndOtherOutputsWork) {
    const QString source = Source();
    const QString server = dir.Path("nobody-listens.sock");
    const QString copy = dir.Path("bare/bin/vellix-print");
    ASSERT_TRUE(QDir().mkpath(dir.Path("bare/bin")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(VELLIX_PRINT), copy));
    const CliResult pdf = VellixPrint({"--quiet", "--pdf", "bare.pdf", source}, server, copy);
    EXPECT_EQ(pdf.exitCode, 0) << pdf.err.toStdString();
    EXPECT_TRUE(Contents(dir.Path("bare.pdf")).startsWith("%PDF-"));

    const QString module = QDir::cleanPath(dir.Path("bare/bin/" VELLIX_CUPS_MODULE_DIR "/vellix-cups.so"));
    const CliResult missing = VellixPrint({"--quiet", "--print=Lab Printer", source}, server, copy);
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("Printing on Lab Printer failed: the printing module cannot "
                                     "be loaded: " + module.toUtf8()))
        << missing.err.toStdString();

    ASSERT_TRUE(QDir().mkpath(QFileInfo(module).path()));
    QFile garbage(module);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly) && garbage.write("not a module\n") > 0);
    garbage.close();
    const CliResult broken = VellixPrint({"--quiet", "--print", source}, server, copy);
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_TRUE(broken.err.contains("Printing failed: the printing module cannot be loaded: " +
                                    module.toUtf8()))
        << broken.err.toStdString();
}

// A program started through a link finds the module beside the file it links to.
TEST_F(PrintFaultsCommand, AProgramStartedThroughALinkFindsItsPrintingModule) {
    const QString source = Source();
    const QString server = dir.Path("nobody-listens.sock");
    const QString link = dir.Path("vellix-print");
    ASSERT_TRUE(QFile::link(QStringLiteral(VELLIX_PRINT), link));
    const CliResult named = VellixPrint({"--quiet", "--print=Lab Printer", source}, server, link);
    EXPECT_EQ(named.exitCode, 1);
    EXPECT_TRUE(named.err.contains("Printing on Lab Printer failed: the print server (" +
                                   server.toUtf8() + ") does not answer"))
        << named.err.toStdString();
}

TEST_F(PrintFaultsCommand, AWritePastTheFileSizeLimitFailsAndLeavesTheOldFile) {
    const QString source = Source();
    const QByteArray old = "%PDF-1.4 the listing of last week\n";
    const QString pdf = dir.WriteFile("out/modDemo.pdf", old);
    QProcess shell;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VELLIX_INI", dir.Path("Vellix.INI"));
    shell.setProcessEnvironment(env);
    // 16 blocks of 1024 bytes: room for the start of the listing only.
    shell.start("/bin/sh", {"-c", "ulimit -f 16 && exec \"$0\" --quiet --pdf \"$1\" \"$2\"",
                            QStringLiteral(VELLIX_PRINT), pdf, source});
    ASSERT_TRUE(shell.waitForFinished(120000)) << "vellix-print did not end";
    EXPECT_EQ(shell.exitStatus(), QProcess::NormalExit) << "killed by a signal";
    EXPECT_EQ(shell.exitCode(), 1);
    EXPECT_TRUE(shell.readAllStandardError().contains("Unable to write to"));
    EXPECT_EQ(Contents(pdf), old);
    EXPECT_EQ(QDir(dir.Path("out")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"modDemo.pdf"});
}
