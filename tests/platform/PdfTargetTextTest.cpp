// The text operators the PDF target writes, read back from the page's content: each glyph
// where the layout put it, even where a PDF reader's own width for the glyph would move it
// elsewhere.

#include "platform/pdf/PdfTarget.h"

#include "platform/drawing/TextMeasure.h"
#include "platform/pdf/PdfBytes.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/PdfReadBack.h"
#include "TestSupport.h"

#include <cmath>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QFile>
#include <QProcess>

using namespace vellix;

namespace {

// The page content with its streams inflated, as qpdf's inspection form shows it.
QByteArray InflatedContent(const QString& pdf, const QString& inspected) {
    QProcess qpdf;
    qpdf.start("qpdf", {"--qdf", "--object-streams=disable", pdf, inspected});
    qpdf.waitForFinished(60000);
    QFile file(inspected);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(PdfTargetText, AGlyphWhoseWidthIsNotItsAdvanceIsShiftedBackEachTimeItIsDrawn) {
    if (!test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    test::ScratchDir dir;
    const QString path = dir.Path("shift.pdf");
    const TFont font(QStringLiteral("arial"), 10);
    QByteArray shift;
    {
        TPdfDocument document(path, {"shift", "", "test"});
        ASSERT_TRUE(document.IsOpen());
        TPdfTarget target(document, 96);
        target.BeginPage(612, 792);
        target.SetBackgroundMode(TBackgroundMode::Transparent);
        target.SetFont(font);
        target.TextOut(10, 10, QStringLiteral("A"));
        // The resource's width of "B" set by a font that measured it two units wider, as
        // a face shared by two fonts of other advances does: a reader moves by that width,
        // and every later text with "B" must bring the next glyph back.
        TPdfFonts& fonts = document.Fonts();
        TPdfTextFont& drawn = fonts.For(font);
        const TPdfGlyph b = fonts.Glyph(drawn, u'B');
        ASSERT_GE(b.Resource, 0);
        fonts.Widths(b.Resource)[b.Glyph] = TTextMetrics::For(font).AdvanceOf(u'B') + 2;
        shift = QByteArray::fromStdString(
            TPdfBytes().Real(2 * 1000 / fonts.PixelSize(b.Resource)).Data());
        target.TextOut(10, 30, QStringLiteral("BA"));
        target.TextOut(10, 50, QStringLiteral("BA"));
        // Without "B" nothing moves the reader off the layout's places.
        target.TextOut(10, 70, QStringLiteral("AAA"));
        target.EndPage();
        ASSERT_TRUE(document.Finish());
    }
    const QByteArray content = InflatedContent(path, dir.Path("shift.qdf"));
    ASSERT_FALSE(content.isEmpty());
    EXPECT_EQ(content.count("TJ"), 2) << content.toStdString();
    EXPECT_EQ(content.count(shift), 2) << shift.toStdString();
    EXPECT_EQ(content.count("Tj"), 2);
}

TEST(PdfTargetText, UnderlineAndStrikeOutSpanTheWholeTextWithItsBlanks) {
    if (!test::HaveQpdf()) GTEST_SKIP() << "qpdf not installed";
    test::ScratchDir dir;
    const QString path = dir.Path("lines.pdf");
    TFont font(QStringLiteral("arial"), 10);
    font.Style.Underline = true;
    font.Style.StrikeOut = true;
    const QString text = QStringLiteral("  Underlined");
    {
        TPdfDocument document(path, {"lines", "", "test"});
        ASSERT_TRUE(document.IsOpen());
        TPdfTarget target(document, 96);
        target.BeginPage(612, 792);
        target.SetBackgroundMode(TBackgroundMode::Transparent);
        target.SetFont(font);
        // Twice: the second time every glyph's width is settled.
        target.TextOut(10, 10, text);
        target.TextOut(10, 40, text);
        target.EndPage();
        ASSERT_TRUE(document.Finish());
    }
    double width = 0;
    for (QChar c : text)
        width += TTextMetrics::For(font).AdvanceOf(c.unicode());
    const QByteArray expected =
        QByteArray::fromStdString(TPdfBytes().Real(std::floor(10 + width) - 10).Data());
    const QByteArray content = InflatedContent(path, dir.Path("lines.qdf"));
    QList<QByteArray> widths;
    for (const QByteArray& line : content.split('\n')) {
        const QList<QByteArray> words = line.trimmed().split(' ');
        if (words.size() == 5 && words[4] == "re") widths << words[2];
    }
    EXPECT_THAT(widths, ::testing::ElementsAre(expected, expected, expected, expected));
}
