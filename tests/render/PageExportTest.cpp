// Whole stores into PDF: one page per stored page, real text, the same page as the PNG.

#include "render/PageExport.h"

#include "platform/drawing/ResourcePictures.h"
#include "platform/Progress.h"
#include "platform/ReadOnlyFolder.h"
#include "render/ImageRegistry.h"
#include "render/PageStorage.h"
#include "SamplePages.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QStandardPaths>

using namespace vellix;

namespace {

bool HavePoppler() {
    return !QStandardPaths::findExecutable("pdftoppm").isEmpty() &&
           !QStandardPaths::findExecutable("pdfinfo").isEmpty();
}

QString RunTool(const QString& program, const QStringList& arguments, QString* errors = nullptr) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    if (errors) *errors = QString::fromUtf8(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The text of one page as pdftotext reads it back, in the order it was drawn (so that the
// diagonal watermark reads as one word).
QString PageText(const QString& pdf, int number) {
    const QString n = QString::number(number);
    return RunTool("pdftotext", {"-raw", "-f", n, "-l", n, "-enc", "UTF-8", pdf, "-"});
}

// Page `number` of the PDF rendered back to pixels at 96 per inch. Rendered four times
// finer and reduced, because at 96 per inch poppler snaps small glyphs up to a pixel
// upwards, which says nothing about where the PDF put them.
QImage RenderPdfPage(const QString& pdf, int number, const QString& stem) {
    RunTool("pdftoppm", {"-r", "384", "-f", QString::number(number), "-l", QString::number(number),
                         "-singlefile", pdf, stem});
    const QImage fine(stem + ".ppm");
    return fine.scaled(fine.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_RGB32);
}

// Darkness per 4 x 4 cell, so that antialiasing differences between the two renderers
// average out while anything misplaced by a pixel or more still shows.
int DifferingCells(const QImage& a, const QImage& b, int threshold) {
    int differing = 0;
    for (int cy = 0; cy + 4 <= a.height(); cy += 4)
        for (int cx = 0; cx + 4 <= a.width(); cx += 4) {
            double sa = 0, sb = 0;
            for (int y = 0; y < 4; ++y)
                for (int x = 0; x < 4; ++x) {
                    sa += qGray(a.pixel(cx + x, cy + y));
                    sb += qGray(b.pixel(cx + x, cy + y));
                }
            differing += std::abs(sa - sb) / 16 > threshold;
        }
    return differing;
}

QRect Ink(const QImage& image) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) < 160) box |= QRect(x, y, 1, 1);
    return box;
}

const QString kPicture = QStringLiteral("NEXTLINE_1");

// Landscape, landscape, portrait, landscape: the showcase, a page of one line, a dense
// listing and every other record kind, with the continuation picture on pages 2 and 4.
void SamplePages(TPageStorage& store) {
    RegisterImage(LoadResourcePicture(kPicture), kPicture);
    const TFont font("arial", 10);
    store.InitPage(&font, TPen{}, nullptr);
    test::RecordShowcase(store.CurrentCanvas());
    store.SetPageName("Title");
    store.AddPage();
    store.TextOut(100, 100, "second page");
    store.CurrentCanvas().DrawImage(300, 100, kPicture);
    store.AddPage();
    store.SetOrientation(false);
    test::RecordDenseListing(store.CurrentCanvas(), 120);
    store.AddPage();
    store.SetOrientation(true);
    test::RecordEveryOtherKind(store.CurrentCanvas(), kPicture);
}

// A face whose tables hold no TrueType outlines (a Type 1 or CFF face), if one is installed.
QString FaceWithoutTrueTypeOutlines() {
    for (const QString& family : QFontDatabase::families()) {
        if (!QFontDatabase::isSmoothlyScalable(family)) continue;
        QFont font(family);
        font.setPixelSize(16);
        const QRawFont raw = QRawFont::fromFont(font);
        if (raw.isValid() && raw.familyName() == family && raw.fontTable("glyf").isEmpty() &&
            raw.supportsCharacter(QChar(u'A')))
            return family;
    }
    return {};
}

int Occurrences(const QByteArray& data, const QByteArray& what) {
    int count = 0;
    for (qsizetype at = data.indexOf(what); at >= 0; at = data.indexOf(what, at + 1))
        ++count;
    return count;
}

} // namespace

TEST(PageExport, WritesOneLetterPagePerStoredPageInItsOrientation) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    test::ScratchDir dir;
    TPageStorage store;
    SamplePages(store);
    store.SelectPage(2);
    QString error;
    ASSERT_TRUE(WritePdf(store, dir.Path("job.pdf"), &error)) << error.toStdString();
    EXPECT_EQ(store.CurrentPage(), 2);

    QString complaints;
    const QString info =
        RunTool("pdfinfo", {"-f", "1", "-l", "4", dir.Path("job.pdf")}, &complaints);
    EXPECT_TRUE(info.contains(QRegularExpression("Pages:\\s+4"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+1 size:\\s+792 x 612 pts")));
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+2 size:\\s+792 x 612 pts")));
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+3 size:\\s+612 x 792 pts")));
    EXPECT_TRUE(info.contains(QRegularExpression("Page\\s+4 size:\\s+792 x 612 pts")));
    EXPECT_TRUE(info.contains(QRegularExpression("Title:\\s+Vellix")));
    // A reader that has to repair the file says so on stderr.
    EXPECT_FALSE(complaints.contains("rror")) << complaints.toStdString();
    // Text stays text.
    const QString text = PageText(dir.Path("job.pdf"), 2);
    EXPECT_TRUE(text.contains("second page")) << text.toStdString();
}

TEST(PageExport, APageReplaysAlikeIntoAPngAndAPdf) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    test::ScratchDir dir;
    TPageStorage store;
    SamplePages(store);
    ASSERT_TRUE(WritePdf(store, dir.Path("job.pdf")));
    for (int number : {1, 3, 4}) {
        TVirtCanvas& canvas = *store.Page(number)->Canvas;
        const QImage png = RenderPageImage(canvas, PageImageSize(canvas, 1.0));
        const QImage pdf =
            RenderPdfPage(dir.Path("job.pdf"), number, dir.Path(QStringLiteral("p%1").arg(number)));
        ASSERT_EQ(pdf.size(), png.size()) << number;
        test::SaveForViewing(png, QStringLiteral("export-%1-png").arg(number));
        test::SaveForViewing(pdf, QStringLiteral("export-%1-pdf").arg(number));
        // A page misplaced by one pixel differs in more than a thousand cells.
        EXPECT_LE(DifferingCells(png, pdf, 40), 10) << number;
        EXPECT_EQ(Ink(png), Ink(pdf)) << number;
    }
}

TEST(PageExport, ALineThatJustFitsFitsInThePngAndInThePdf) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    // A rule ends where the text's measured width ends; the drawn text must stop there in
    // both, however different their resolutions.
    const QString line = QStringLiteral("    Total = Total + Amount(i) * Rate / 100 ' running sum");
    TPageStorage store;
    const TFont font("arial", 10);
    store.InitPage(&font, TPen{}, nullptr);
    TVirtCanvas& canvas = store.CurrentCanvas();
    canvas.SetFont(TFont("arial", 9)); // drawn at 8 points in the preview, at -11 + 1 printed
    canvas.SetFont(TFont("arial", 8)); // measured as the preview draws it
    const int width = canvas.TextWidth(line);
    canvas.SetFont(TFont("arial", 9));
    canvas.SetTransparent();
    canvas.TextOut(100, 100, line);
    test::ScratchDir dir;
    ASSERT_TRUE(WritePdf(store, dir.Path("fit.pdf")));
    const QImage png = RenderPageImage(canvas, PageImageSize(canvas, 1.0));
    const QImage pdf = RenderPdfPage(dir.Path("fit.pdf"), 1, dir.Path("fit"));
    const QRect pngInk = Ink(png);
    const QRect pdfInk = Ink(pdf);
    EXPECT_LE(pngInk.right(), 100 + width);
    EXPECT_LE(pdfInk.right(), 100 + width);
    EXPECT_NEAR(pngInk.right(), pdfInk.right(), 1);
    EXPECT_NEAR(pngInk.left(), pdfInk.left(), 1);
}

TEST(PageExport, WithThePrintersRulesEachPageFillsItsSheetAndKeepsItsPrintRectangle) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    test::ScratchDir dir;
    TPageStorage store;
    SamplePages(store);
    store.Page(1)->Canvas->SetPrintRect({0, 0, 3300, 2550});
    struct Gauge : TProgressGauge {
        int steps = 0;
        void Changed() override { steps += Progress() > 0; }
    } gauge;
    TPdfOptions options;
    options.PrinterRules = true;
    ASSERT_TRUE(WritePdf(store, dir.Path("printed.pdf"), nullptr, options, &gauge));
    EXPECT_EQ(store.Page(1)->Canvas->PrintRect(), (TRect{0, 0, 3300, 2550}));
    EXPECT_EQ(store.Page(3)->Canvas->PrintRect(), TRect{});
    int records = 0;
    for (int number = 1; number <= store.PageCount(); ++number)
        records += store.Page(number)->Canvas->Count();
    EXPECT_EQ(gauge.steps, records);
    EXPECT_EQ(gauge.Progress(), 0);
    // Portrait page 3 filled its own sheet: its frame spans the sheet as in the preview.
    TVirtCanvas& portrait = *store.Page(3)->Canvas;
    const QImage pdf = RenderPdfPage(dir.Path("printed.pdf"), 3, dir.Path("printed"));
    const QImage png = RenderPageImage(portrait, PageImageSize(portrait, 1.0));
    test::SaveForViewing(pdf, "export-printed-3");
    const QRect frame = Ink(png);
    EXPECT_EQ(qGray(pdf.pixel(frame.left(), frame.center().y())) < 160, true);
    EXPECT_EQ(qGray(pdf.pixel(frame.center().x(), frame.bottom())) < 160, true);
}

TEST(PageExport, TheTextOfEveryKindOfLineReadsBack) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    test::ScratchDir dir;
    TPageStorage store;
    SamplePages(store);
    ASSERT_TRUE(WritePdf(store, dir.Path("job.pdf")));
    const QString showcase = PageText(dir.Path("job.pdf"), 1);
    for (const char* line :
         {"arial 10pt: Private Sub Form_Load()", "arial 14pt: Private Sub Form_Load()",
          "times new roman 12pt: Private Sub Form_Load()", "Opaque text paints a white cell",
          "If Total > 0 Then", "thornquell"})
        EXPECT_TRUE(showcase.contains(QString::fromUtf8(line))) << line << "\n"
                                                                << showcase.toStdString();
    // Underlined, struck out, bold italic and beyond Latin-1: the last holds a character
    // that may be in no installed face, which must still come back.
    const QString other = PageText(dir.Path("job.pdf"), 4);
    for (const QString& line : test::EveryOtherKindTexts())
        EXPECT_TRUE(other.contains(line)) << line.toStdString() << "\n" << other.toStdString();
}

TEST(PageExport, CharactersThatDrawNothingKeepTheirPlaceAndTheirText) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    // Control characters draw nothing but hold the room the layout measured for them; a
    // character beyond 16 bits is one glyph. All of them come back as text.
    const QString line = QStringLiteral("Print \u0001\u007f total ") +
                         QString::fromUtf8("\xF0\x9F\x98\x80") + QStringLiteral(" done");
    TPageStorage store;
    const TFont font("arial", 10);
    store.InitPage(&font, TPen{}, nullptr);
    TVirtCanvas& canvas = store.CurrentCanvas();
    canvas.SetFont(TFont("arial", 13));
    canvas.SetFont(TFont("arial", 12)); // measured as it is drawn
    const int width = canvas.TextWidth(line);
    const int gapFrom = 100 + canvas.TextWidth(QStringLiteral("Print "));
    const int gapTo = 100 + canvas.TextWidth(QStringLiteral("Print \u0001\u007f"));
    canvas.SetFont(TFont("arial", 13));
    canvas.SetTransparent();
    canvas.TextOut(100, 100, line);
    test::ScratchDir dir;
    ASSERT_TRUE(WritePdf(store, dir.Path("odd.pdf")));
    EXPECT_TRUE(PageText(dir.Path("odd.pdf"), 1).contains(line));
    const QImage pdf = RenderPdfPage(dir.Path("odd.pdf"), 1, dir.Path("odd"));
    EXPECT_NEAR(Ink(pdf).right(), 100 + width, 2);
    EXPECT_TRUE(Ink(pdf.copy(gapFrom + 1, 90, gapTo - gapFrom - 2, 40)).isEmpty());
}

TEST(PageExport, LettersOfAScriptNoInstalledFaceCoversReadBackAsThemselves) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    // Tamil, Devanagari, Tibetan and Egyptian hieroglyphs: for a script no face covers, Qt
    // draws a box that comes from no face at all, which the writer must not take for one.
    const QString line = QString::fromUtf8("x = \"\u0B95\u0915\u0F40\U00013000\" ' end");
    TPageStorage store;
    const TFont font("arial", 10);
    store.InitPage(&font, TPen{}, nullptr);
    for (const char* face : {"arial", "Courier New"}) {
        store.CurrentCanvas().SetFont(TFont(QString::fromLatin1(face), 12));
        store.CurrentCanvas().TextOut(100, 100, line);
    }
    test::ScratchDir dir;
    ASSERT_TRUE(WritePdf(store, dir.Path("scripts.pdf")));
    EXPECT_EQ(PageText(dir.Path("scripts.pdf"), 1).count(line), 2)
        << PageText(dir.Path("scripts.pdf"), 1).toStdString();
}

TEST(PageExport, EachFaceIsEmbeddedWithItsCharacterMap) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    test::ScratchDir dir;
    TPageStorage store;
    SamplePages(store);
    ASSERT_TRUE(WritePdf(store, dir.Path("job.pdf")));
    const QStringList lines =
        RunTool("pdffonts", {dir.Path("job.pdf")}).split(u'\n', Qt::SkipEmptyParts).mid(2);
    QStringList faces;
    for (const QString& line : lines) {
        const QStringList columns = line.simplified().split(u' ');
        ASSERT_GE(columns.size(), 6) << line.toStdString();
        // name, type..., encoding, emb, sub, uni, object, generation
        const qsizetype emb = columns.size() - 5;
        EXPECT_EQ(columns[emb], "yes") << line.toStdString();
        EXPECT_EQ(columns[emb + 2], "yes") << line.toStdString();
        EXPECT_TRUE(line.contains("CID TrueType")) << line.toStdString();
        faces.append(columns[0].section(u'+', 1));
    }
    for (const char* face : {"LiberationSans", "LiberationSans-Bold", "LiberationSerif-Italic",
                             "LiberationSerif-BoldItalic", "LiberationMono"})
        EXPECT_TRUE(faces.contains(QString::fromLatin1(face))) << face << "\n"
                                                               << faces.join(u' ').toStdString();
}

TEST(PageExport, APictureIsWrittenOnceHoweverManyPagesDrawIt) {
    test::ScratchDir dir;
    TPageStorage store;
    SamplePages(store);
    ASSERT_TRUE(WritePdf(store, dir.Path("job.pdf")));
    QFile file(dir.Path("job.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The picture and its transparency mask, though pages 2 and 4 draw it three times.
    EXPECT_EQ(Occurrences(file.readAll(), "/Subtype /Image"), 2);
}

TEST(PageExport, AFaceWithoutTrueTypeOutlinesIsDrawnFromItsOwnOutlines) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    const QString family = FaceWithoutTrueTypeOutlines();
    if (family.isEmpty()) GTEST_SKIP() << "no Type 1 or CFF face installed";
    TPageStorage store;
    const TFont font("arial", 10);
    store.InitPage(&font, TPen{}, nullptr);
    TVirtCanvas& canvas = store.CurrentCanvas();
    canvas.SetFont(TFont(family, 16));
    const QString line = QStringLiteral("Sub Main() ' set in another kind of face");
    canvas.TextOut(80, 100, line);
    test::ScratchDir dir;
    ASSERT_TRUE(WritePdf(store, dir.Path("type1.pdf")));
    EXPECT_TRUE(PageText(dir.Path("type1.pdf"), 1).contains(line)) << family.toStdString();
    const QImage png = RenderPageImage(canvas, PageImageSize(canvas, 1.0));
    const QImage pdf = RenderPdfPage(dir.Path("type1.pdf"), 1, dir.Path("type1"));
    test::SaveForViewing(pdf, "export-type1-pdf");
    EXPECT_LE(DifferingCells(png, pdf, 40), 10) << family.toStdString();
    EXPECT_EQ(Ink(png), Ink(pdf)) << family.toStdString();
}

TEST(PageExport, AFileThatCannotBeWrittenIsReported) {
    test::ScratchDir dir;
    QDir().mkpath(dir.Path("locked"));
    test::ReadOnlyFolder locked(dir.Path("locked"));
    const struct {
        const char* what;
        QString path;
    } cases[] = {
        {"a folder that does not exist", QStringLiteral("/nonexistent-folder/job.pdf")},
        {"a folder that refuses new files", dir.Path("locked/job.pdf")},
        // Opens, then fails on the first write: the failure must not be lost.
        {"a device that is full", QStringLiteral("/dev/full")},
    };
    for (const auto& c : cases) {
        if (c.path.startsWith(dir.Path("locked")) && !locked.Refuses()) continue;
        if (c.path == "/dev/full" && !QFile::exists(c.path)) continue;
        TPageStorage store;
        SamplePages(store);
        QString error;
        EXPECT_FALSE(WritePdf(store, c.path, &error)) << c.what;
        EXPECT_EQ(error, "Unable to write to " + c.path) << c.what;
    }
}

// Leading blanks are not drawn as glyphs, yet a reader that copies the page with its layout
// still sees the indentation, from where the first glyph stands.
TEST(PageExport, IndentationSurvivesInTheTextWithoutGlyphsForItsBlanks) {
    if (!HavePoppler()) GTEST_SKIP() << "poppler-utils not installed";
    test::ScratchDir dir;
    TPageStorage store;
    store.InitPage(nullptr, TPen{}, nullptr);
    store.TextOut(100, 100, QStringLiteral("Sub Main ()"));
    store.TextOut(100, 120, QStringLiteral("        Indented = 1"));
    store.TextOut(100, 140, QStringLiteral("End Sub"));
    ASSERT_TRUE(WritePdf(store, dir.Path("job.pdf")));
    const QStringList lines = RunTool("pdftotext", {"-layout", dir.Path("job.pdf"), "-"})
                                  .split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3);
    const auto column = [](const QString& line) {
        qsizetype at = 0;
        while (at < line.size() && line[at] == u' ')
            ++at;
        return at;
    };
    EXPECT_GT(column(lines[1]), column(lines[0]) + 3) << lines.join('\n').toStdString();
    EXPECT_EQ(column(lines[2]), column(lines[0]));
}
