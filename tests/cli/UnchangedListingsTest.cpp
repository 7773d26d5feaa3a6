// Settings files written before a feature existed must keep printing exactly as they did:
// the whole page dump of the example and of the fixtures, compared byte for byte through
// its SHA-256 digest. A change that is meant to alter these listings updates the digests
// (each failure prints the new one); any other change to them is a regression.

#include "CliRun.h"
#include "layout/Template.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

using namespace vellix;

namespace {

// The example's settings as they stood before keyword and string fonts, paper sizes and
// callers in the index: every older key, none of the newer ones.
const QByteArray kLedgerSettings = R"([PAGELAYOUT]
Header=%f - %s
Footer=Page %p of %n
TwoPage=1
linenumbersevery=5
[PROJECT INFO]
Project Name=Ledger
Produced By=Vellix demo
Client Name=Example Books Ltd.
Watermark=Ledger
[GENERAL]
ShadeBoxEmulation=1
ShadeBoxHeight=2
FileSep=1
[REPORTS]
TitlePage=1
TOC=1
FunctionIndex=1
IndexFileNames=1
[comment]
TypeItalic=1
TypeColor=25600
)";

// One page a sheet with every report, comments in a font of their own.
const QByteArray kPortraitReports = R"([PAGELAYOUT]
TwoPage=0
Header=%f - %s, page %p
[REPORTS]
TitlePage=1
TOC=1
FunctionIndex=1
[comment]
TName=Liberation Serif
TSize=11
[BRACKETS]
MultiColor=0
)";

// The dump with the title page's date left out: it is the one thing that changes from day
// to day (each record is one line of the dump).
QByteArray WithoutDate(const QByteArray& dump) {
    const QByteArray date = ShortDateText().toUtf8();
    QByteArray out;
    for (const QByteArray& line : dump.split('\n'))
        out += (line.contains(date) ? QByteArray("<the date>") : line) + '\n';
    return out;
}

} // namespace

TEST(UnchangedListings, SettingsWithoutTheNewerKeysPrintAsTheyAlwaysHave) {
    const struct {
        const char* input;
        const QByteArray* settings; // null: no settings file, every default
        QStringList options;
        const char* digest;
    } cases[] = {
        {"examples/ledger/Ledger.vbp",
         &kLedgerSettings,
         {},
         "0deba22a5920dad4ed874ab2a40c8dab281c22c3b2b8a7ea9ef6b6eb4bb6c0c8"},
        {"examples/ledger/Ledger.vbp",
         nullptr,
         {},
         "a505f4cb72d03d1eea92193bb542031df9b86c81cf6a2f462bd01926449e2957"},
        {"examples/ledger/Ledger.vbp",
         &kPortraitReports,
         {},
         "e60955930db4cea720135c9537d6ea49d704ce8dfabece1f8bfb5cada2ecad40"},
        {"examples/ledger/modFormat.bas",
         &kLedgerSettings,
         {},
         "cfe7a2da5d7417358d5388758e24936c0b6c4e3591865e795479e9c5d8166441"},
        {"tests/fixtures/forms/Tiny.frm",
         nullptr,
         {},
         "2f61a5373453a174700f7af756b5e453ad2cde93cf68bd608fd50280ae37d21e"},
        {"tests/fixtures/forms/Unbalanced.frm",
         &kPortraitReports,
         {},
         "a1ab208e25023599f6b89832257005438614e14763d13a25cd2a32a675a69680"},
        {"tests/fixtures/shiftjis/URIAGE.MAK",
         nullptr,
         {"--codepage", "932"},
         "7ba9e5ac7ba5692c011266c0aa1c8d7f8aa0baacbea2bb21464054228cf8bbe6"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.input << (c.settings ? " with settings" : ""));
        test::ScratchDir dir;
        QStringList args{"--quiet", "--dump"};
        if (c.settings) args << "--ini" << dir.WriteFile("Vellix.INI", *c.settings);
        args << c.options;
        const QString input = QString::fromLatin1(c.input);
        const QString source = input.startsWith("tests/fixtures/") ? test::FixturePath(input.mid(15))
                                                                  : test::SourcePath(input);
        // A single file's headers show its name as given: a copy beside the run, named
        // without a folder, prints the same wherever the checkout lies.
        if (source.endsWith(".bas") || source.endsWith(".frm")) {
            const QString name = QFileInfo(source).fileName();
            ASSERT_TRUE(QFile::copy(source, dir.Path(name)));
            args << name;
        } else {
            args << source;
        }
        const test::CliResult run = test::RunVellixPrint(
            {args,
             {{"VELLIX_INI", dir.Path("absent.INI")}, {"HOME", dir.Path("home")}},
             dir.Path(""),
             {}});
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QByteArray digest =
            QCryptographicHash::hash(WithoutDate(run.out), QCryptographicHash::Sha256).toHex();
        EXPECT_EQ(digest.toStdString(), std::string(c.digest)) << "the dump is no longer the same";
    }
}
