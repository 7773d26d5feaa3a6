// The navigation of a PDF as a reader finds it: bookmarks closed below the top level, links
// that lead to their page and height, page labels in as few ranges as they need, and the
// document information; nothing ever points at a page the file lacks.

#include "platform/pdf/PdfOutline.h"

#include "platform/pdf/PdfBytes.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/PdfReadBack.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QProcess>
#include <QRegularExpression>

using namespace vellix;

namespace {

QString PdfInfo(const QString& path) {
    QProcess tool;
    tool.start("pdfinfo", {path});
    tool.waitForFinished(60000);
    return QString::fromUtf8(tool.readAllStandardOutput());
}

} // namespace

TEST(PdfPageLabels, LabelsThatGoOnCountingShareOneRange) {
    const struct {
        std::vector<QString> labels;
        const char* expected;
    } cases[] = {
        {{"Title", "Contents 1", "1-2", "3-4", "Index 1", "Index 2"},
         "<</Nums [0 <</P (Title)>> 1 <</P (Contents 1)>> 2 <</P (1-2)>> 3 <</P (3-4)>> "
         "4 <</P (Index ) /S /D>>]>>"},
        {{"1", "2", "3"}, "<</Nums [0 <</S /D>>]>>"},
        {{"5", "6", "8"}, "<</Nums [0 <</S /D /St 5>> 2 <</P (8)>>]>>"},
        // A leading zero is no number a viewer could count on from.
        {{"Index 09", "Index 10"}, "<</Nums [0 <</P (Index 09)>> 1 <</P (Index 10)>>]>>"},
        {{"Ж 1", "Ж 2"}, "<</Nums [0 <</P <FEFF04160020> /S /D>>]>>"},
        {{}, "<</Nums []>>"},
    };
    for (const auto& c : cases) {
        TPdfBytes out;
        WritePageLabels(out, c.labels);
        EXPECT_EQ(out.Data(), c.expected);
    }
}

TEST(PdfDocument, OutlineLinksLabelsAndInformationReadBackAsWritten) {
    if (!test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    test::ScratchDir dir;
    const QString path = dir.Path("nav.pdf");
    {
        TPdfDocument document(path, {"Ledger.vbp", "", "Produced here"});
        ASSERT_TRUE(document.IsOpen());
        // The first page links to the last, which is not written yet.
        document.AddPage(612, 792, "", {{72, 700, 300, 712, {2, 300}}});
        document.AddPage(612, 792, "");
        document.AddPage(792, 612, "");
        document.SetOutline(
            {{"Title Page", {0, 792}, {}},
             {"modMain.bas", {1, 700}, {{"Main", {1, 700}, {}}, {"Ratio", {2, 300}, {}}}}});
        document.SetPageLabels({"Title", "1", "2"});
        ASSERT_TRUE(document.Finish());
    }
    const test::TReadPdf pdf = test::ReadPdf(path);
    EXPECT_EQ(pdf.Problems, "");
    ASSERT_EQ(pdf.Outline.size(), 2u);
    EXPECT_EQ(pdf.Outline[0].Title, "Title Page");
    EXPECT_EQ(pdf.Outline[0].Page, 1);
    EXPECT_EQ(pdf.Outline[0].Top, 792);
    EXPECT_EQ(pdf.Outline[1].Title, "modMain.bas");
    EXPECT_FALSE(pdf.Outline[1].Open);
    ASSERT_EQ(pdf.Outline[1].Kids.size(), 2u);
    EXPECT_EQ(pdf.Outline[1].Kids[1].Title, "Ratio");
    EXPECT_EQ(pdf.Outline[1].Kids[1].Page, 3);
    EXPECT_EQ(pdf.Outline[1].Kids[1].Top, 300);
    EXPECT_EQ(pdf.PageMode, "/UseOutlines");
    ASSERT_EQ(pdf.Links.size(), 1u);
    EXPECT_EQ(pdf.Links[0].Page, 1);
    EXPECT_EQ(pdf.Links[0].Left, 72);
    EXPECT_EQ(pdf.Links[0].Top, 712);
    EXPECT_EQ(pdf.Links[0].TargetPage, 3);
    EXPECT_EQ(pdf.Links[0].TargetTop, 300);
    EXPECT_EQ(pdf.Labels, QStringList({"Title", "1", "2"}));

    const QString info = PdfInfo(path);
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Ledger.vbp\n"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Author:\\s+Produced here\n")));
    EXPECT_TRUE(info.contains(QRegularExpression("Creator:\\s+Vellix\n")));
    EXPECT_TRUE(info.contains(QRegularExpression("CreationDate:\\s+\\S")));
    // An empty subject is left out rather than written empty.
    EXPECT_FALSE(info.contains("Subject:"));
}

TEST(PdfDocument, PlacesOnPagesThatWereNeverWrittenAreLeftOut) {
    if (!test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    test::ScratchDir dir;
    const QString path = dir.Path("short.pdf");
    {
        TPdfDocument document(path, {"t", "", ""});
        document.AddPage(612, 792, "", {{0, 0, 10, 10, {5, 100}}, {0, 20, 10, 30, {-1, 100}}});
        document.AddPage(612, 792, "");
        document.SetOutline({{"Gone", {7, 100}, {{"Here", {1, 50}, {}}}}});
        document.SetPageLabels({"only one"});
        ASSERT_TRUE(document.Finish());
    }
    const test::TReadPdf pdf = test::ReadPdf(path);
    EXPECT_EQ(pdf.Problems, "");
    EXPECT_TRUE(pdf.Links.empty());
    // The item keeps its title and what is below it, and leads nowhere itself.
    ASSERT_EQ(pdf.Outline.size(), 1u);
    EXPECT_EQ(pdf.Outline[0].Page, 0);
    ASSERT_EQ(pdf.Outline[0].Kids.size(), 1u);
    EXPECT_EQ(pdf.Outline[0].Kids[0].Page, 2);
    EXPECT_EQ(pdf.Labels.size(), 2);
    EXPECT_EQ(pdf.Labels[0], "only one");
}

TEST(PdfDocument, WithoutNavigationTheCatalogNamesNone) {
    if (!test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    test::ScratchDir dir;
    const QString path = dir.Path("plain.pdf");
    {
        TPdfDocument document(path, {"t", "", ""});
        document.AddPage(612, 792, "");
        ASSERT_TRUE(document.Finish());
    }
    const test::TReadPdf pdf = test::ReadPdf(path);
    EXPECT_EQ(pdf.Problems, "");
    EXPECT_TRUE(pdf.Outline.empty());
    EXPECT_EQ(pdf.PageMode, "");
    // A viewer numbers the pages itself.
    EXPECT_TRUE(pdf.Labels.isEmpty());
}
