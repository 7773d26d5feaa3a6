// vellix-print making listings, run as a script would run it, with settings of its own.

#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace vellix;
using test::CliResult;

namespace {

// No Vellix.INI exists in the scratch folder until a test writes one, and from then on the test's
// later runs read it. The runs also start in that folder, so relative output names land there.
class ListingCommand : public ::testing::Test {
protected:
    vellix::test::ScratchDir dir;

    CliResult VellixPrint(const QStringList& args, const QByteArray& input = {}) {
        return test::RunVellixPrint(
            {args,
             {{"VELLIX_INI", dir.Path("Vellix.INI")}, {"HOME", dir.Path("home")}},
             dir.Path(""),
             input});
    }

    // Two header lines and 120 procedures of three lines make 362 lines, enough to fill the two
    // pages or more that PdfPngAndDumpOfOneFile asks for.
    QString Source() {
        QByteArray text = "Attribute VB_Name = \"modDemo\"\r\nOption Explicit\r\n";
        for (int i = 0; i < 120; ++i)
            text += "Sub Step" + QByteArray::number(i) + " ()\r\n    Debug.Print " +
                    QByteArray::number(i) + "\r\nEnd Sub\r\n";
        return dir.WriteFile("modDemo.bas", text);
    }
};

// `index` counts from 0, so "Page 1" is index 0.
QJsonArray RecordsOfPage(const QJsonObject& dump, int index) {
    return dump["pages"].toArray()[index].toObject()["records"].toArray();
}

// Every text the dump's pages draw, one after another.
QString TextsOf(const QByteArray& dumpJson) {
    QString texts;
    // A record without text adds just a line break. The break after each text keeps a search from
    // matching across two records.
    for (const auto& page : QJsonDocument::fromJson(dumpJson).object()["pages"].toArray())
        for (const auto& record : page.toObject()["records"].toArray())
            texts += record.toObject()["text"].toString() + u'\n';
    return texts;
}

} // namespace

TEST_F(ListingCommand, AShiftJisProjectPrintsInJapaneseWithItsCodePage) {
    const QString project = test::FixturePath("shiftjis/URIAGE.MAK");
    const QString japanese = QString::fromUtf8("    Rem 消費税を加える");
    const CliResult named = VellixPrint({"--quiet", "--dump", "--codepage", "932", project});
    ASSERT_EQ(named.exitCode, 0) << named.err.toStdString();
    EXPECT_TRUE(TextsOf(named.out).contains(japanese));

    // The same from the settings file; the option wins over it.
    dir.WriteFile("Vellix.INI", "[GENERAL]\nCodePage=Shift_JIS\n");
    // "Shift_JIS" here and "932" on the command line name the same code page, so the two dumps
    // must agree byte for byte.
    const CliResult fromSettings = VellixPrint({"--quiet", "--dump", project});
    ASSERT_EQ(fromSettings.exitCode, 0) << fromSettings.err.toStdString();
    EXPECT_EQ(fromSettings.out, named.out);
    // An empty value sets the file's CodePage aside and asks for the usual rule. That rule does
    // not read this project as Japanese, which shows that the text found above came from the
    // chosen code page.
    const CliResult overridden = VellixPrint({"--quiet", "--dump", "--codepage=", project});
    ASSERT_EQ(overridden.exitCode, 0) << overridden.err.toStdString();
    EXPECT_FALSE(TextsOf(overridden.out).contains(japanese));
}

TEST_F(ListingCommand, AnUnknownCodePageIsRefusedOrReported) {
    const QString source = Source();
    // On the command line a bad name ends the run with status 2, the status for options that
    // cannot be used.
    const CliResult refused = VellixPrint({"--quiet", "--dump", "--codepage", "cp9999", source});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains("cp9999")) << refused.err.toStdString();
    // In the settings file, like any value that does not parse, it falls back to the usual
    // rule, but says so.
    dir.WriteFile("Vellix.INI", "[GENERAL]\nCodePage=cp9999\n");
    // The listing is still made, with status 0, and --quiet does not hold the warning back.
    const CliResult warned = VellixPrint({"--quiet", "--dump", source});
    EXPECT_EQ(warned.exitCode, 0) << warned.err.toStdString();
    EXPECT_TRUE(warned.err.contains("no code page is called \"cp9999\""))
        << warned.err.toStdString();
}

TEST_F(ListingCommand, PdfPngAndDumpOfOneFile) {
    const QString source = Source();
    // One run makes all three outputs: the PDF and the PNGs go to files, while the dump has
    // standard output to itself and so can be parsed as it stands.
    const CliResult run = VellixPrint({"--quiet", "--pdf", dir.Path("out.pdf"), "--png",
                                       dir.Path("png"), "--png-scale", "0.5", "--dump", source});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();

    QFile pdf(dir.Path("out.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF-"));

    const QJsonObject dump = QJsonDocument::fromJson(run.out).object();
    const int pages = dump["pageCount"].toInt();
    ASSERT_GE(pages, 2);
    const QJsonObject first = dump["pages"].toArray()[0].toObject();
    EXPECT_EQ(first["name"].toString(), "Page 1");
    EXPECT_TRUE(first["landscape"].toBool());
    // Letter paper on its side at 96 pixels per inch: 11 x 96 = 1056 and 8.5 x 96 = 816.
    EXPECT_EQ(first["width"].toInt(), 1056);
    EXPECT_EQ(first["height"].toInt(), 816);
    const QJsonObject rect = RecordsOfPage(dump, 0)[0].toObject();
    EXPECT_EQ(rect["kind"].toString(), "Rectangle");
    // QJsonObject keeps its keys sorted, so the compact text has a fixed order, and comparing it
    // whole also catches an extra key. The frame is centred on the page: 35 from the left and 1056
    // - 1021 = 35 from the right, 36 from the top and 816 - 780 = 36 from the bottom.
    EXPECT_EQ(QJsonDocument(rect).toJson(QJsonDocument::Compact),
              R"({"kind":"Rectangle","x1":35,"x2":1021,"y1":36,"y2":780})");
    EXPECT_TRUE(dump["pages"].toArray()[1].toObject()["name"].toString().startsWith("Page 2 - "));

    for (int n = 1; n <= pages; ++n) {
        // The files count from 1 with three digits, so the first is page-001.png.
        const QImage image(dir.Path(QString("png/page-%1.png").arg(n, 3, 10, QChar('0'))));
        ASSERT_FALSE(image.isNull()) << n;
        // Half of 1056 x 816, from the scale of 0.5.
        EXPECT_EQ(image.size(), QSize(528, 408));
    }
}

// A session that names a platform for its windows, with no such server to be reached, as in
// a cron job or over ssh: the listing is made all the same, the same pages.
TEST_F(ListingCommand, APlatformTheSessionNamesForItsWindowsIsNotNeeded) {
    const QString source = Source();
    // The measure for the runs below, made with whatever platform variables the test itself was
    // started with.
    const CliResult headless = VellixPrint({"--quiet", "--dump", source});
    ASSERT_EQ(headless.exitCode, 0) << headless.err.toStdString();
    for (const char* platform : {"xcb", "wayland", "no-such-platform"}) {
        // The empty DISPLAY and WAYLAND_DISPLAY are removed from the child's environment by
        // RunVellixPrint, not set to nothing, so no window server is named.
        const CliResult run = test::RunVellixPrint(
            {{"--quiet", "--dump", "--pdf", dir.Path("out.pdf"), source},
             {{"VELLIX_INI", dir.Path("Vellix.INI")},
              {"HOME", dir.Path("home")},
              {"QT_QPA_PLATFORM", platform},
              {"DISPLAY", ""},
              {"WAYLAND_DISPLAY", ""}},
             dir.Path(""),
             {}});
        EXPECT_EQ(run.exitCode, 0) << platform << ": " << run.err.toStdString();
        EXPECT_EQ(run.out, headless.out) << platform;
        EXPECT_TRUE(QFile::exists(dir.Path("out.pdf"))) << platform;
        // Removed so that the next platform's check cannot pass on the file this one left.
        QFile::remove(dir.Path("out.pdf"));
    }
}

TEST_F(ListingCommand, DefaultOutputIsTheBaseNameInTheCurrentFolder) {
    // No output option is given, and no --quiet either, since the message that names the file is
    // checked too.
    const CliResult run = VellixPrint({Source()});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(QFile::exists(dir.Path("modDemo.pdf")));
    EXPECT_TRUE(run.err.contains("written to modDemo.pdf"));
}

TEST_F(ListingCommand, StandardInputIsLaidOutLikeClipboardText) {
    QByteArray text;
    for (int i = 0; i < 100; ++i)
        text += "x = " + QByteArray::number(i) + "\n";
    const CliResult run = VellixPrint({"--quiet", "--dump", "-"}, text);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject dump = QJsonDocument::fromJson(run.out).object();
    ASSERT_GE(dump["pageCount"].toInt(), 2);
    // Text without a file name gets a fixed title in the page names.
    EXPECT_EQ(dump["pages"].toArray()[1].toObject()["name"].toString(), "Page 2 - ClipBoard Print");
    EXPECT_FALSE(QFile::exists(dir.Path("clipboard.pdf"))) << "--dump alone writes no PDF";

    // Two control characters stand for binary data. The options are in order here, so the status
    // is 1 for a failed run and not 2.
    const CliResult binary = VellixPrint({"--quiet", "-"}, QByteArray("\x01\x02", 2));
    EXPECT_EQ(binary.exitCode, 1);
    EXPECT_TRUE(binary.err.contains("the standard input is not text")) << binary.err.toStdString();
}

TEST_F(ListingCommand, OutputFailuresAreReported) {
    const QString source = Source();
    // The missing folders are not made for the output; the run fails instead.
    const CliResult pdf =
        VellixPrint({"--quiet", "--pdf", dir.Path("no/such/folder/out.pdf"), source});
    EXPECT_EQ(pdf.exitCode, 1);
    EXPECT_TRUE(pdf.err.contains("Unable to write to")) << pdf.err.toStdString();

    // The name is joined with "=" so that it is taken as the printer whatever words follow. The
    // wording of the message is left open; there only has to be one.
    const CliResult printer = VellixPrint({"--quiet", "--print=No Such Printer 42", source});
    EXPECT_EQ(printer.exitCode, 1);
    EXPECT_FALSE(printer.err.isEmpty());
}
