// vellix-print when the way out fails: a print server that does not answer ends the command
// with status 1 and the reason instead of a long wait, and a file-size limit (`ulimit -f`,
// the way a full disk stops a file) makes the write fail, not the program die of SIGXFSZ.

#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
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
    CliResult VellixPrint(const QStringList& args, const QString& cupsServer = {}) {
        QMap<QString, QString> env{{"VELLIX_INI", dir.Path("Vellix.INI")},
                                   {"HOME", dir.Path("home")}};
        if (!cupsServer.isEmpty()) env.insert("CUPS_SERVER", cupsServer);
        return test::RunVellixPrint({args, env, dir.Path(""), {}});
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
