// vellix-print on another paper: --paper over the settings' Paper, refused names, the
// settings JSON, and a PDF whose every page is the paper with the whole listing on it.

#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>

using namespace vellix;
using test::CliResult;

namespace {

// Set before main creates the QGuiApplication, so SourcePath has to work without one.
const QString kExample = test::SourcePath("examples/ledger/Ledger.vbp");

// The settings path leads nowhere, so a run has the defaults unless the test passes --ini.
CliResult VellixPrint(const QStringList& args) {
    return test::RunVellixPrint({args, {{"VELLIX_INI", "/nonexistent/Vellix.INI"}}, {}, {}});
}

// A program that cannot be started gives an empty text. The page and word counts asked for below
// then fail, so a missing tool does not pass for a good result.
QString Tool(const QString& program, const QStringList& args) {
    QProcess tool;
    tool.start(program, args);
    tool.waitForFinished(60000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

// The words of a PDF's text that are not numbers (page numbers differ from paper to paper).
QSet<QString> WordsOf(const QString& pdf) {
    // A set, so neither the order of the words nor how often they occur matters; both may change
    // with the page breaks.
    QSet<QString> words;
    for (const QString& word : Tool("pdftotext", {pdf, "-"}).split(QRegularExpression("\\W+")))
        if (!word.isEmpty() && !word.contains(QRegularExpression("^\\d+$"))) words.insert(word);
    return words;
}

} // namespace

TEST(PaperCommand, AnA4PdfOfTheExampleHasA4PagesAndTheWholeListing) {
    test::ScratchDir dir;
    const QString ini = dir.WriteFile(
        "Vellix.INI", "[REPORTS]\nTitlePage=1\nTOC=1\nFunctionIndex=1\nIndexCallers=1\n"
                      // A diagonal watermark comes out of a PDF's text letter by letter.
                      "[PROJECT INFO]\nWatermark=\n");
    const QString a4 = dir.Path("a4.pdf");
    const QString letter = dir.Path("letter.pdf");
    ASSERT_EQ(
        VellixPrint({"--quiet", "--ini", ini, "--paper", "A4", "--pdf", a4, kExample}).exitCode, 0);
    ASSERT_EQ(VellixPrint({"--quiet", "--ini", ini, "--pdf", letter, kExample}).exitCode, 0);
    // Given a page range, pdfinfo prints a size line for each page in it, so the sizes can be
    // counted against the number of pages. The range ends at 1000, which a longer listing would
    // outgrow.
    const QString info = Tool("pdfinfo", {"-f", "1", "-l", "1000", a4});
    const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    ASSERT_GT(pages, 10);
    // A4 on its side in points, 72 to the inch: 297 mm / 25.4 x 72 = 841.89 and 210 mm / 25.4 x 72
    // = 595.276, of which the pattern leaves the last digits open.
    EXPECT_EQ(info.count(QRegularExpression("size:\\s+841\\.89 x 595\\.27\\d* pts")), pages)
        << info.toStdString();
    const QSet<QString> onA4 = WordsOf(a4);
    const QSet<QString> onLetter = WordsOf(letter);
    // Without this, two PDFs with no text at all would pass the comparison.
    ASSERT_GT(onLetter.size(), 500);
    // Compared in one direction: a word found on A4 alone is no fault, a word lost from it is.
    EXPECT_EQ(onLetter - onA4, QSet<QString>()) << "words printed on Letter but not on A4";
}

TEST(PaperCommand, TheOptionOverTheSettingsAndEveryNameInAnyCase) {
    test::ScratchDir dir;
    const QString ini = dir.WriteFile("Vellix.INI", "[PAGELAYOUT]\nPaper=a4\n");
    const struct {
        QStringList args;
        // The long side at 96 pixels per inch, rounded: A4 is 297 mm, or 1122.5, so 1123; Letter
        // 11 inches, 1056; Legal 14 inches, 1344; A3 420 mm, or 1587.4, so 1587.
        int width;
    } cases[] = {
        {{"--ini", ini}, 1123},
        {{"--ini", ini, "--paper", "letter"}, 1056},
        {{"--paper", "LEGAL"}, 1344},
        {{"--paper=A3"}, 1587},
    };
    const QString source = dir.WriteFile("m.bas", "Sub Main ()\r\n    x = 1\r\nEnd Sub\r\n");
    for (const auto& c : cases) {
        const CliResult run =
            VellixPrint(QStringList{"--quiet", "--dump"} + c.args + QStringList{source});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QJsonObject first =
            QJsonDocument::fromJson(run.out).object()["pages"].toArray()[0].toObject();
        EXPECT_EQ(first["width"].toInt(), c.width) << c.args.join(' ').toStdString();
    }
}

TEST(PaperCommand, AnUnknownPaperIsRefusedOnTheCommandLineAndReportedFromTheSettings) {
    const CliResult refused = VellixPrint({"--paper", "A5", "x.bas"});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("no paper is called \"A5\"")) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains("Letter, A4, Legal, A3")) << refused.err.toStdString();

    test::ScratchDir dir;
    const QString ini = dir.WriteFile("Vellix.INI", "[PAGELAYOUT]\nPaper=Tabloid\n");
    // From the settings a bad name does not stop the run: Letter takes its place, the status stays
    // 0 and a warning tells of it.
    const CliResult settings = VellixPrint({"--settings", "--ini", ini});
    ASSERT_EQ(settings.exitCode, 0);
    EXPECT_EQ(QJsonDocument::fromJson(settings.out).object()["Paper"].toString(), "Letter");
    EXPECT_TRUE(settings.err.contains("no paper is called \"Tabloid\""))
        << settings.err.toStdString();
    // With a paper chosen on the command line the bad name in the file no longer matters, so it is
    // not reported.
    const CliResult chosen = VellixPrint({"--settings", "--ini", ini, "--paper", "a3"});
    EXPECT_EQ(QJsonDocument::fromJson(chosen.out).object()["Paper"].toString(), "A3");
    EXPECT_TRUE(chosen.err.isEmpty()) << "the option decides: " << chosen.err.toStdString();
}
