// vellix-print on whole projects: outline, selection, refusals and left-out entries.

#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace vellix;
using test::CliResult;

namespace {

// Runs vellix-print on a small project written into a scratch folder and checks what is outlined,
// printed or refused. Project() writes two modules and a project file that refers to them, and
// returns the path to put on the command line. The folder belongs to the fixture, so those paths
// stay good for the length of a test. Outlines are read from the files array of the JSON, while
// selections are judged by the text records of a --dump.
class ProjectCommand : public ::testing::Test {
protected:
    vellix::test::ScratchDir dir;

    CliResult VellixPrint(const QStringList& args) {
        return test::RunVellixPrint(
            {args, {{"VELLIX_INI", dir.Path("Vellix.INI")}}, dir.Path(""), {}});
    }

    // A VB6 project in lower case, with entries in other letter case than the files, a
    // missing form and a custom control.
    QString Project() {
        // Two procedures in one module let a test pick one and see the other left out.
        dir.WriteFile("src/Main.bas",
                      "Attribute VB_Name = \"Main\"\r\nSub Main ()\r\nEnd Sub\r\n"
                      "Function Twice% (x)\r\n    Twice = 2 * x\r\nEnd Function\r\n");
        dir.WriteFile("src/Util.bas",
                      "Attribute VB_Name = \"Util\"\r\nSub Helper ()\r\nEnd Sub\r\n");
        // From proj/, the entry ..\SRC\MAIN.BAS has to lead to src/Main.bas, so backslashes must
        // act as separators and letter case must not matter.
        return dir.WriteFile("proj/app.vbp", "Type=Exe\r\n"
                                             "Module=Main; ..\\SRC\\MAIN.BAS\r\n"
                                             "Module=Util; ..\\src\\util.BAS\r\n"
                                             "Form=..\\src\\Gone.frm\r\n"
                                             "Object={X}#1.0#0; GRID.VBX\r\n"
                                             "Title=\"App\"\r\n");
    }
};

QStringList ProcNames(const QJsonObject& file) {
    QStringList names;
    for (const auto& proc : file["Procs"].toArray())
        names.append(proc.toObject()["Name"].toString());
    return names;
}

} // namespace

TEST_F(ProjectCommand, OutlineOfAVb6Project) {
    const CliResult run = VellixPrint({"--outline", Project()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(run.out).object();
    EXPECT_EQ(root["kind"].toString(), "project");
    EXPECT_TRUE(root["valid"].toBool());
    const QJsonArray files = root["files"].toArray();
    // The two modules count. Gone.frm, which is not on disk, and the Object line do not, and
    // neither makes the project invalid.
    ASSERT_EQ(files.size(), 2);
    // The name is spelled as in the project entry, not as on disk, where it is Main.bas.
    EXPECT_EQ(files[0].toObject()["FileName"].toString(), "MAIN.BAS");
    EXPECT_EQ(ProcNames(files[0].toObject()), (QStringList{"Main", "Twice"}));
    EXPECT_EQ(ProcNames(files[1].toObject()), QStringList{"Helper"});
    EXPECT_TRUE(run.err.contains("Gone.frm"))
        << "the missing form is listed: " << run.err.toStdString();
}

TEST_F(ProjectCommand, SelectFilesAndProcedures) {
    const QString project = Project();
    // Returns the texts drawn for a selection, in page order. An empty list adds no --select,
    // which prints the whole project.
    const auto pagesNamed = [&](const QStringList& select) {
        QStringList args{"--quiet", "--dump"};
        for (const QString& s : select)
            args << "--select" << s;
        const CliResult run = VellixPrint(args << project);
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QStringList texts;
        for (const auto& page : QJsonDocument::fromJson(run.out).object()["pages"].toArray())
            for (const auto& r : page.toObject()["records"].toArray())
                if (r.toObject()["kind"].toString() == "TextOut")
                    texts.append(r.toObject()["text"].toString());
        return texts;
    };
    const QStringList all = pagesNamed({});
    EXPECT_TRUE(all.contains("Sub Helper ()"));
    EXPECT_TRUE(all.contains("Sub Main ()"));
    // A colon parts file from procedure, and main.bas finds the entry MAIN.BAS.
    const QStringList one = pagesNamed({"main.bas:Twice"});
    EXPECT_TRUE(one.contains("Function Twice% (x)"));
    EXPECT_FALSE(one.contains("Sub Main ()"));
    EXPECT_FALSE(one.contains("Sub Helper ()"));
    const QStringList file = pagesNamed({"UTIL.BAS"});
    EXPECT_TRUE(file.contains("Sub Helper ()"));
    EXPECT_FALSE(file.contains("Sub Main ()"));
}

TEST_F(ProjectCommand, RefusalsAndBadSelections) {
    const QString project = Project();
    // A name the project lacks counts as bad usage, exit 2; the malformed project below exits 1.
    const CliResult unknownFile = VellixPrint({"--quiet", "--select", "Nope.bas", project});
    EXPECT_EQ(unknownFile.exitCode, 2);
    EXPECT_TRUE(unknownFile.err.contains("no file Nope.bas"));
    const CliResult unknownProc = VellixPrint({"--quiet", "--select", "Util.bas:Nope", project});
    EXPECT_EQ(unknownProc.exitCode, 2);

    const QString invalid =
        dir.WriteFile("bad/Bad.MAK", "Form1.frm\r\nModule1.bas\r\nno window sizes here\r\n");
    const CliResult refused = VellixPrint({"--outline", invalid});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(QString::fromLocal8Bit(refused.err).trimmed(),
              "This is Not a Valid VB Project File.");

    // Selecting belongs to projects: on a plain source it exits 2, even though A.bas differs from
    // the file's name just in case.
    const CliResult notProject =
        VellixPrint({"--select", "A.bas", dir.WriteFile("a.bas", "x = 1\r\n")});
    EXPECT_EQ(notProject.exitCode, 2);
}
