// vellix-print --settings, run as a script would run it, never on the user's own settings.

#include "CliRun.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QStringList>

namespace {

// Runs the print program with --settings inside a scratch folder and checks the JSON it writes.
// Settings() starts it with a home, a config folder and a VELLIX_INI chosen by the test, and hands
// back the exit code, the parsed object and the error text. The tests hold that object against the
// full set of defaults, against a deliberately odd file, and against three files that compete to
// be read. The last test works on the raw output instead, because a parsed object has lost the
// order of its keys.
struct SettingsRun {
    // Starts at a value other than the 0 that the tests ask for, so a result nobody filled in
    // cannot pass as a success.
    int exitCode = -1;
    QJsonObject json;
    QByteArray err;
};

// Runs with a home and a config folder of the scratch folder's own, so that even a fault
// could not reach the real settings file.
SettingsRun Settings(const vellix::test::ScratchDir& home, const QStringList& args,
                     const QString& vellixIni = {}) {
    // VELLIX_INI is handed over on each call, with or without a value, so the test names it and
    // not the environment it was started from.
    const vellix::test::CliResult run =
        vellix::test::RunVellixPrint({QStringList{"--settings"} + args,
                                      {{"HOME", home.Path("home")},
                                       {"XDG_CONFIG_HOME", home.Path("config")},
                                       {"VELLIX_INI", vellixIni}},
                                      {},
                                      {}});
    // Output that is not a JSON object becomes an empty object here without any error, so a failed
    // run shows in exitCode and err, not in json.
    return {run.exitCode, QJsonDocument::fromJson(run.out).object(), run.err};
}

// A file that cannot be opened reads as empty. The before-and-after comparison still notices a
// deleted file, because the file it starts from has text in it.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Italic, Underline and StrikeOut are fixed at false, as no settings file in these tests turns
// them on. The height is passed in, not worked out from the size, so each test states the number
// it expects.
QJsonObject Font(const char* name, int size, int height, bool bold, int color) {
    return {{"Name", name},    {"Size", size},       {"Height", height},   {"Bold", bold},
            {"Italic", false}, {"Underline", false}, {"StrikeOut", false}, {"Color", color}};
}

} // namespace

TEST(SettingsCommand, EveryDefaultWithoutASettingsFile) {
    vellix::test::ScratchDir home;
    // No settings file has been written and no option names one, so every value below has to come
    // from the defaults.
    const SettingsRun run = Settings(home, {});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The height is negative, as Windows fonts give a character height, and fits 96 dots to the
    // inch: 10 * 96 / 72 = 13.33, rounded to 13.
    const QJsonObject arial = Font("arial", 10, -13, false, 0);
    // The comparison covers the whole object, so an added or missing key fails as surely as a
    // wrong value. A new setting needs its default here and its place in the key list of the last
    // test.
    const QJsonObject expected{
        {"SettingsFile", home.Path("config") + "/vellix/Vellix.INI"},
        {"Header", "Unknown Identifier"},
        {"Footer", "%p"},
        {"BracketIf", true},
        {"BracketIfElse", true},
        {"BracketSelect", true},
        {"BracketFor", true},
        {"BracketDo", true},
        {"BracketWhile", true},
        {"AnyBracket", true},
        {"NestedIndent", 3},
        {"InitIndent", 2},
        {"MultiColor", true},
        {"BracketColor", 0},
        {"TabsToSpaces", 3},
        {"NextLineInd", "=>"},
        {"IndentContinuedLines", true},
        {"CommentDelimiter", "*"},
        {"LineBeforeFcn", true},
        {"InlineIndicator", "///"},
        {"TwoPage", true},
        {"ShadeBoxEmulation", false},
        {"ShadeBoxHeight", 2},
        {"NLIPicture", QJsonArray{true, false, false, false, false, false}},
        {"NextLinePicture", ""},
        {"TitlePage", false},
        {"TableOfContents", false},
        {"FunctionIndex", false},
        {"ProjectName", "project name"},
        {"ProducedBy", "thornquell"},
        {"ClientName", "marlowby"},
        {"Watermark", "thornquell"},
        {"FileSep", 2},
        {"MarginLeft", 50},
        {"MarginTop", 50},
        {"MarginRight", 50},
        {"MarginBottom", 50},
        {"HeaderFont", arial},
        {"FooterFont", arial},
        {"CodeFont", arial},
        {"FunctionsFont", arial},
        {"LoopLines", 0},
        {"InlineEnable", true},
        {"LineNumbersEvery", 0},
        {"RectIndent", 34},
        {"SkipObjectDecls", false},
        {"AutoSize", false},
        {"CharsCol", 80},
        {"GlobalVarIndex", false},
        {"CommentFont", arial},
        {"CodePage", ""},
        {"IndexFileNames", false},
        {"FormDesigner", 0},
        {"IndexCallers", false},
        {"KeywordFont", arial},
        {"StringFont", arial},
        {"Paper", "Letter"},
        {"BracketGutter", 20},
        {"Orientation", "landscape"},
    };
    EXPECT_EQ(run.json, expected) << QJsonDocument(run.json).toJson().toStdString();
    EXPECT_FALSE(QDir(home.Path("config")).exists()); // reading creates nothing
}

TEST(SettingsCommand, AnOddFileShowsExactlyWhatItDefines) {
    vellix::test::ScratchDir home;
    // Section and key names are written in mixed case on purpose: they must match whatever their
    // case. The values try hexadecimal, text that is no number, and numbers too large or negative.
    const QString ini =
        home.WriteFile("odd.ini", "; by hand\n"
                                  "[Brackets]\nBRACKETALL=0\nif=0\nNestedIndent=300\n"
                                  "color=0xFF\n"
                                  "[general]\ntabstospaces=0X4\nNLIPicture0=0\n"
                                  "nlipicture3=1\nfilesep=junk\nShadeBoxHeight=-1\n"
                                  "[pagelayout]\ntwopage=0\n"
                                  "[CODE]\ntname=Courier New\ntsize=9\ntypebold=1\n"
                                  "typecolor=255\n"
                                  "[margins]\nleft=99999999999\n");
    // Taken before the run, so that the last check can show that reading left the file as it was.
    const QByteArray before = FileBytes(ini);
    const SettingsRun run = Settings(home, {"--ini", ini});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject& j = run.json;
    EXPECT_EQ(j["SettingsFile"].toString(), ini);
    EXPECT_FALSE(j["BracketIf"].toBool());
    // BRACKETALL=0 does not switch the single brackets off: only "if" has its own key here, so
    // this one keeps its default and AnyBracket stays true.
    EXPECT_TRUE(j["BracketIfElse"].toBool());
    EXPECT_TRUE(j["AnyBracket"].toBool());
    // The value is kept in eight bits: 300 - 256 = 44.
    EXPECT_EQ(j["NestedIndent"].toInt(), 44);
    EXPECT_EQ(j["BracketColor"].toInt(), 255);
    EXPECT_EQ(j["TabsToSpaces"].toInt(), 4);
    // The entries are set one by one: NLIPicture0=0 clears the default first entry and
    // nlipicture3=1 sets the fourth, which also gives the picture name below its 3.
    EXPECT_EQ(j["NLIPicture"].toArray(), (QJsonArray{false, false, false, true, false, false}));
    EXPECT_EQ(j["NextLinePicture"].toString(), "NEXTLINE_3");
    // Text that is no number leaves the default of 2, not 0.
    EXPECT_EQ(j["FileSep"].toInt(), 2);
    // -1 wraps round in eight bits to 255.
    EXPECT_EQ(j["ShadeBoxHeight"].toInt(), 255);
    // 99999999999 does not fit in 32 bits; the default stays, where 300 above was cut down
    // instead.
    EXPECT_EQ(j["MarginLeft"].toInt(), 50);
    EXPECT_FALSE(j["TwoPage"].toBool());
    // No key sets this: it goes with TwoPage, which is 0 here and gives landscape when it is on by
    // default.
    EXPECT_EQ(j["Orientation"].toString(), "portrait");
    // Worked out from the indent after it was cut to 44, giving 266, so the gutter itself is not
    // held to eight bits. The default follows the same sum: 6 * 3 + 2 = 20.
    EXPECT_EQ(j["BracketGutter"].toInt(), 6 * 44 + 2);
    // Size 9 gives 9 * 96 / 72 = 12 exactly. The header font below keeps its defaults, so the
    // [CODE] keys reach that one font only.
    EXPECT_EQ(j["CodeFont"].toObject(), Font("Courier New", 9, -12, true, 255));
    EXPECT_EQ(j["HeaderFont"].toObject(), Font("arial", 10, -13, false, 0));
    EXPECT_EQ(FileBytes(ini), before);
}

TEST(SettingsCommand, TheCommandLineFileThenVellixIni) {
    vellix::test::ScratchDir home;
    // The three files differ only in their Header text, so the Header printed tells which one was
    // read.
    const QString fromEnv = home.WriteFile("env.ini", "[PAGELAYOUT]\nHeader=from the variable\n");
    const QString fromArg = home.WriteFile("arg.ini", "[PAGELAYOUT]\nHeader=from the option\n");
    const QString inConfig =
        home.WriteFile("config/vellix/Vellix.INI", "[PAGELAYOUT]\nHeader=from the folder\n");
    // All three files exist at this point. Each later run takes away the source that won before,
    // which shows the next one in the order.
    EXPECT_EQ(Settings(home, {"--ini", fromArg}, fromEnv).json["Header"].toString(),
              "from the option");
    EXPECT_EQ(Settings(home, {}, fromEnv).json["Header"].toString(), "from the variable");
    const SettingsRun plain = Settings(home, {});
    EXPECT_EQ(plain.json["Header"].toString(), "from the folder");
    EXPECT_EQ(plain.json["SettingsFile"].toString(), inConfig);
}

// The JSON walks the settings table; its keys keep the order of the record's fields, which
// the comparisons above (of objects, whose keys are sorted) cannot see.
TEST(SettingsCommand, TheFieldsInTheOrderOfTheRecord) {
    vellix::test::ScratchDir home;
    // Same surroundings as Settings(), but called directly to keep the output's bytes, since
    // QJsonObject would sort the keys.
    const vellix::test::CliResult run =
        vellix::test::RunVellixPrint({{"--settings"},
                                      {{"HOME", home.Path("home")},
                                       {"XDG_CONFIG_HOME", home.Path("config")},
                                       {"VELLIX_INI", ""}},
                                      {},
                                      {}});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QStringList keys;
    // Exactly two spaces of indent pick out the top-level keys. The names inside a font do not
    // match, as each font is printed on its key's own line.
    const QRegularExpression topKey(QStringLiteral("^  \"(\\w+)\": "));
    for (const QString& line : QString::fromUtf8(run.out).split('\n')) {
        const QRegularExpressionMatch match = topKey.match(line);
        if (match.hasMatch()) keys << match.captured(1);
    }
    // Splitting at single spaces needs each piece of the text but the last to end in one; without
    // it two names would run together.
    const QStringList expected =
        QString("SettingsFile Header Footer BracketIf BracketIfElse BracketSelect BracketFor "
                "BracketDo BracketWhile AnyBracket NestedIndent InitIndent MultiColor "
                "BracketColor TabsToSpaces NextLineInd IndentContinuedLines CommentDelimiter "
                "LineBeforeFcn InlineIndicator TwoPage ShadeBoxEmulation ShadeBoxHeight "
                "NLIPicture NextLinePicture TitlePage TableOfContents FunctionIndex ProjectName "
                "ProducedBy ClientName Watermark FileSep MarginLeft MarginTop MarginRight "
                "MarginBottom HeaderFont FooterFont CodeFont FunctionsFont LoopLines "
                "InlineEnable LineNumbersEvery RectIndent SkipObjectDecls AutoSize CharsCol "
                "GlobalVarIndex CommentFont CodePage IndexFileNames FormDesigner IndexCallers "
                "KeywordFont StringFont Paper BracketGutter Orientation")
            .split(' ');
    EXPECT_EQ(keys, expected);
    // Arrays and font objects stay on one line, which a parsed comparison could not tell.
    EXPECT_TRUE(run.out.contains("  \"NLIPicture\": [true, false, false, false, false, false],\n"))
        << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("  \"CodeFont\": {\"Name\": \"arial\", \"Size\": 10, "
                                 "\"Height\": -13, \"Bold\": false, \"Italic\": false, "
                                 "\"Underline\": false, \"StrikeOut\": false, \"Color\": 0},\n"))
        << run.out.toStdString();
}
