// vellix-print --designer: a form's designer block printed, left out or as a control tree,
// over what the settings file says; a block that never ends is printed whole with a warning;
// the outline of the files is the same in every mode.

#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace vellix;
using test::CliResult;

namespace {

// The settings path and the home folder both lie in a scratch folder that is new for each test, so
// a run sees no settings but those the test has written.
class DesignerCommand : public ::testing::Test {
protected:
    vellix::test::ScratchDir dir;

    CliResult VellixPrint(const QStringList& args) {
        return test::RunVellixPrint(
            {args,
             {{"VELLIX_INI", dir.Path("Vellix.INI")}, {"HOME", dir.Path("home")}},
             dir.Path(""),
             {}});
    }
};

// The texts drawn on the first page, in order.
QStringList TextsOfFirstPage(const QByteArray& dump) {
    QStringList texts;
    // Page index 0 is taken without a check, so the dump must hold at least one page.
    const QJsonArray records = QJsonDocument::fromJson(dump)
                                   .object()["pages"]
                                   .toArray()[0]
                                   .toObject()["records"]
                                   .toArray();
    // Records that draw no text, such as rectangles, have no "text" key and are passed over.
    for (const auto& record : records)
        if (record.toObject().contains("text")) texts << record.toObject()["text"].toString();
    return texts;
}

// A dump that does not parse, or has no such key, counts as 0 pages.
int PageCount(const QByteArray& dump) {
    return QJsonDocument::fromJson(dump).object()["pageCount"].toInt();
}

} // namespace

TEST_F(DesignerCommand, TheOptionChoosesWhatTheBlockPrintsAsOverTheSettings) {
    const QString form = test::SourcePath("examples/ledger/frmMain.frm");
    // 1 stands for skip, as 0 does for print and 2 for tree. The case without an option therefore
    // expects the block to be gone, and the other two show that the option wins over the file.
    dir.WriteFile("Vellix.INI", "[GENERAL]\nFormDesigner=1\n");
    const struct {
        QStringList option;
        const char* present;
        const char* absent;
    } cases[] = {
        {{"--designer", "print"}, "   ClientHeight    =   6840", "Uses: COMDLG32.OCX"},
        {{}, "Attribute VB_Name = \"frmMain\"", "   ClientHeight    =   6840"},
        {{"--designer=tree"}, "VB.Form frmMain \"Ledger\" 9600 \u00d7 6840", "VERSION 5.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.present);
        const CliResult run =
            VellixPrint(QStringList{"--quiet", "--dump"} + c.option + QStringList{form});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
        const QStringList texts = TextsOfFirstPage(run.out);
        // The list is searched for a whole text, not a part of one, so the leading spaces in the
        // table count.
        EXPECT_TRUE(texts.contains(c.present)) << texts.join('\n').toStdString();
        EXPECT_FALSE(texts.contains(c.absent));
    }
    // The settings are shown with the option applied: tree gives 2 although the file says 1.
    const CliResult settings = VellixPrint({"--settings", "--designer", "tree"});
    EXPECT_EQ(QJsonDocument::fromJson(settings.out).object()["FormDesigner"].toInt(), 2);
}

TEST_F(DesignerCommand, ABadModeIsRefusedWithTheChoices) {
    // No Form1.frm is written to the scratch folder; the complaint must be about the mode all the
    // same.
    const CliResult run = VellixPrint({"--designer", "compact", "Form1.frm"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.startsWith("vellix-print: --designer takes print, skip or tree\n"))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains("usage: vellix-print"));
}

TEST_F(DesignerCommand, ABlockThatNeverEndsPrintsWholeAndIsReportedEvenWhenQuiet) {
    const QString broken = test::FixturePath("designer/frmBroken.frm");
    const CliResult asked = VellixPrint({"--quiet", "--dump", "--designer", "tree", broken});
    ASSERT_EQ(asked.exitCode, 0);
    // An exact comparison, so the warning gets past --quiet and nothing else does. A form given by
    // itself is named by the path it was given with.
    EXPECT_EQ(asked.err, "vellix-print: warning: " + broken.toUtf8() +
                             ": the designer block never ends, so it is printed whole\n");
    // This test writes no Vellix.INI, so the run takes the default mode. That mode prints the
    // block, and so has nothing to warn about.
    const CliResult printed = VellixPrint({"--quiet", "--dump", broken});
    EXPECT_TRUE(printed.err.isEmpty()) << "printing the block is what was asked";
    EXPECT_EQ(TextsOfFirstPage(asked.out), TextsOfFirstPage(printed.out));

    const CliResult project = VellixPrint(
        {"--quiet", "--dump", "--designer", "skip", test::FixturePath("designer/Panels.vbp")});
    ASSERT_EQ(project.exitCode, 0);
    // Within a project the form goes by its file name alone, not by its full path.
    EXPECT_EQ(project.err, "vellix-print: warning: frmBroken.frm: the designer block never ends, "
                           "so it is printed whole\n");
}

TEST_F(DesignerCommand, FewerPagesAndTheSameOutlineInEveryMode) {
    const QString form = test::SourcePath("examples/ledger/frmEntry.frm");
    std::vector<int> pages;
    QByteArray outline;
    for (const char* mode : {"print", "skip", "tree"}) {
        SCOPED_TRACE(mode);
        const CliResult dump = VellixPrint({"--quiet", "--dump", "--designer", mode, form});
        ASSERT_EQ(dump.exitCode, 0);
        pages.push_back(PageCount(dump.out));
        const CliResult files = VellixPrint({"--outline", "--designer", mode, form});
        ASSERT_EQ(files.exitCode, 0);
        // The first mode's outline is kept as the measure for the other two.
        if (outline.isEmpty()) outline = files.out;
        EXPECT_EQ(files.out, outline);
    }
    // The indexes follow the order of the modes: 0 is print, 1 skip, 2 tree. A short tree may fit
    // on the pages that skip needs anyway, so those two may be equal, but both must beat the full
    // block.
    EXPECT_LT(pages[1], pages[0]);
    EXPECT_LE(pages[1], pages[2]);
    EXPECT_LT(pages[2], pages[0]);
}
