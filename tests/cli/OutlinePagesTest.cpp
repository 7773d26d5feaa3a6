// Where a listing printed, as scripts ask for it (`--outline --with-pages`), and the PDF of
// `--pdf` with its bookmarks and document information.

#include "CliRun.h"
#include "platform/PdfReadBack.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>

using vellix::test::CliResult;

namespace {

// The path is absolute, which keeps it valid whatever folder the child process runs in.
const QString kExample = vellix::test::SourcePath("examples/ledger/Ledger.vbp");

// Every report, two pages a sheet, and a footer that shows the page number alone.
QString ReportsSettings(const vellix::test::ScratchDir& dir) {
    // Two pages a sheet make sheet and page numbers differ, so a mix-up of the two would show. The
    // plain footer leaves a text that can be compared whole.
    return dir.WriteFile("Vellix.INI", "[PAGELAYOUT]\nFooter=Page %p\nTwoPage=1\n"
                                       "[REPORTS]\nTitlePage=1\nTOC=1\nFunctionIndex=1\n");
}

// The variable points to a file that doesn't exist, which keeps the user's settings out; a test
// that wants settings passes --ini. No working directory is set, so paths should be absolute.
CliResult VellixPrint(const QStringList& args) {
    return vellix::test::RunVellixPrint(
        {args, {{"VELLIX_INI", "/nonexistent/Vellix.INI"}}, {}, {}});
}

QJsonObject Json(const CliResult& run) {
    return QJsonDocument::fromJson(run.out).object();
}

// The texts of every record on each sheet of a --dump, from sheet 1.
std::vector<QStringList> SheetTexts(const QJsonObject& dump) {
    // Sheet 1 lands at index 0. Records without a text, such as rectangles, are left out.
    std::vector<QStringList> sheets;
    for (const QJsonValue& page : dump["pages"].toArray()) {
        QStringList texts;
        for (const QJsonValue& record : page.toObject()["records"].toArray())
            if (record.toObject().contains("text"))
                texts.append(record.toObject()["text"].toString());
        sheets.push_back(texts);
    }
    return sheets;
}

} // namespace

TEST(OutlineWithPages, EachPrintedProcedureIsOnTheSheetAndPageGiven) {
    const vellix::test::ScratchDir dir;
    const QString settings = ReportsSettings(dir);
    // Two runs with the same settings are compared: the outline claims where each procedure is,
    // and the dump shows what each sheet really holds.
    const CliResult outline =
        VellixPrint({"--ini", settings, "--outline", "--with-pages", kExample});
    ASSERT_EQ(outline.exitCode, 0) << outline.err.toStdString();
    const CliResult dump = VellixPrint({"--ini", settings, "--dump", "--quiet", kExample});
    ASSERT_EQ(dump.exitCode, 0) << dump.err.toStdString();
    const std::vector<QStringList> sheets = SheetTexts(Json(dump));

    int procedures = 0;
    for (const QJsonValue& fileValue : Json(outline)["files"].toArray()) {
        const QJsonObject file = fileValue.toObject();
        ASSERT_TRUE(file.contains("Sheet")) << file["FileName"].toString().toStdString();
        for (const QJsonValue& procValue : file["Procs"].toArray()) {
            const QJsonObject proc = procValue.toObject();
            const QString name = proc["Name"].toString();
            const int sheet = proc["Sheet"].toInt();
            // A procedure can't come before the sheet its file starts on. The upper bound also
            // protects the index below, and a missing "Sheet" reads as 0 and fails here if the
            // file starts on sheet 1 or later.
            ASSERT_TRUE(sheet >= file["Sheet"].toInt() && sheet <= int(sheets.size()))
                << name.toStdString();
            const QStringList& texts = sheets[sheet - 1];
            // Its head, "Function Total% (...)" for a function named Total.
            const QRegularExpression head("\\b" + name + "[%&!#@$]? *\\(");
            // The word boundary keeps "Total" from matching "SubTotal (". One type character and
            // blanks may stand between the name and the parenthesis, so "Total% (" matches.
            EXPECT_FALSE(texts.filter(head).isEmpty()) << name.toStdString();
            // The example's footer is "Page %p": the sheet shows the page number given.
            EXPECT_TRUE(texts.contains(QString("Page %1").arg(proc["Page"].toInt())))
                << name.toStdString();
            ++procedures;
        }
    }
    // Without this count an empty outline would pass, as the loops would check nothing.
    EXPECT_GT(procedures, 50);
}

TEST(OutlineWithPages, WhatIsNotPrintedHasNoPlace) {
    const vellix::test::ScratchDir dir;
    const QString settings = ReportsSettings(dir);
    // The selection names one procedure of one file, so just these two may carry a place, although
    // the outline can list others.
    const CliResult run = VellixPrint({"--ini", settings, "--outline", "--with-pages", "--select",
                                       "modMain.bas:IniRead", kExample});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Each file is added before its own procedures, which fixes the order of the expected list.
    QStringList placed;
    for (const QJsonValue& file : Json(run)["files"].toArray()) {
        if (file.toObject().contains("Sheet")) placed.append(file["FileName"].toString());
        for (const QJsonValue& proc : file["Procs"].toArray())
            if (proc.toObject().contains("Sheet")) placed.append(proc["Name"].toString());
    }
    EXPECT_EQ(placed, QStringList({"modMain.bas", "IniRead"}));
}

TEST(OutlineWithPages, ASingleFileGetsThePlacesOfItsProcedures) {
    const QString path = vellix::test::FixturePath("forms/Tiny.frm");
    // The run without --with-pages is the control: it shows that the places come from that option
    // and aren't in every outline.
    const CliResult plain = VellixPrint({"--outline", path});
    const CliResult placed = VellixPrint({"--outline", "--with-pages", path});
    ASSERT_EQ(placed.exitCode, 0) << placed.err.toStdString();
    const QJsonObject before = Json(plain)["files"].toArray()[0].toObject();
    const QJsonObject after = Json(placed)["files"].toArray()[0].toObject();
    EXPECT_FALSE(before.contains("Sheet"));
    EXPECT_FALSE(before["Procs"].toArray()[0].toObject().contains("Sheet"));
    // With no settings file and no reports asked for, the listing begins at once, so the file and
    // its first procedure share sheet 1 and page 1.
    EXPECT_EQ(after["Sheet"].toInt(), 1);
    EXPECT_EQ(after["Page"].toInt(), 1);
    const QJsonObject proc = after["Procs"].toArray()[0].toObject();
    EXPECT_EQ(proc["Name"].toString(), "cmdOK_Click");
    EXPECT_EQ(proc["Sheet"].toInt(), 1);
    EXPECT_EQ(proc["Page"].toInt(), 1);
}

TEST(OutlineWithPages, IsRefusedWithoutOutline) {
    const CliResult run = VellixPrint({"--with-pages", kExample});
    // The exit code is 2, as for other arguments that don't go together.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.contains("--with-pages needs --outline")) << run.err.toStdString();
}

TEST(PdfCommand, TheListingCarriesItsBookmarksAndTitle) {
    // Reading the PDF back depends on qpdf, so the test is skipped where that tool is absent.
    if (!vellix::test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    vellix::test::ScratchDir dir;
    const QString pdf = dir.Path("demo.pdf");
    const CliResult run =
        VellixPrint({"--ini", ReportsSettings(dir), "--quiet", "--pdf", pdf, kExample});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const vellix::test::TReadPdf read = vellix::test::ReadPdf(pdf);
    EXPECT_EQ(read.Problems, "");
    // At least four bookmarks are required, which also makes the index 2 below valid.
    ASSERT_GT(read.Outline.size(), 3u);
    EXPECT_EQ(read.Outline[2].Title, "frmMain.frm");
    EXPECT_FALSE(read.Links.empty());
    // A sheet that carries two pages has both numbers in its label, here "1-2".
    EXPECT_EQ(read.Labels.value(2), "1-2");
    QProcess info;
    info.start("pdfinfo", {pdf});
    info.waitForFinished(60000);
    // The title is read with a second tool. It pads the field with blanks, hence the flexible gap,
    // and the closing newline rules out a longer title.
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput())
                    .contains(QRegularExpression("Title:\\s+Ledger.vbp\n")));
}
