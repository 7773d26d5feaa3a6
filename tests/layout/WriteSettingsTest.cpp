// WriteSettings and LoadSettings together: what is written reads back the same, field by
// field, for every row of the settings table.

#include "layout/WriteSettings.h"

#include "layout/LoadSettings.h"
#include "layout/SettingsTable.h"
#include "platform/settings/IniFile.h"
#include "render/ImageRegistry.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <variant>

using namespace vellix;

namespace {

// Stands in for the picture lookup, giving the same black square for whatever name is asked, so
// that loading does not depend on picture files.
QImage AnyPicture(const QString&) {
    QImage image(32, 32, QImage::Format_ARGB32);
    image.fill(Qt::black);
    return image;
}

// Loads into a fresh TPrintSettings after emptying the image registry, so that nothing carries
// over from an earlier load in the same process. A path with no file behind it is how the tests
// get the defaults.
TPrintSettings Load(const TIniFile& file) {
    ClearImages();
    TPrintSettings s;
    LoadSettings(s, file, AnyPicture);
    return s;
}

// A file that cannot be opened gives an empty array, which then fails the caller's text
// comparison.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A row's field compared, and shown for a failure.
struct SameField {
    // References, not copies: both settings must outlive the visitor. Same builds it as a
    // temporary and uses it within one expression.
    const TPrintSettings& a;
    const TPrintSettings& b;
    int index;
    // A row without a field has nothing to compare and counts as equal.
    bool operator()(std::monostate) const { return true; }
    // The picture rows share one array field, so only the row's own element is compared. Being no
    // template, this overload wins over the general one below for that type.
    bool operator()(std::array<bool, 6> TPrintSettings::*field) const {
        return (a.*field)[index] == (b.*field)[index];
    }
    template <class T> bool operator()(T TPrintSettings::*field) const {
        return a.*field == b.*field;
    }
};
struct ShowField {
    const TPrintSettings& s;
    int index;
    std::ostringstream out;
    void operator()(std::monostate) {}
    void operator()(QString TPrintSettings::*field) { out << (s.*field).toStdString(); }
    void operator()(std::array<bool, 6> TPrintSettings::*field) { out << (s.*field)[index]; }
    void operator()(TRWFont TPrintSettings::*field) {
        const TRWFont& f = s.*field;
        out << f.Name.toStdString() << " " << f.Size() << "pt height " << f.Height() << " b"
            << f.Style.Bold << " i" << f.Style.Italic << " u" << f.Style.Underline << " s"
            << f.Style.StrikeOut << " colour " << f.Color << " ppi " << f.PixelsPerInch;
    }
    // The unary plus promotes small integers to int. Without it a std::uint8_t of 65 would print
    // as the letter A.
    template <class T> void operator()(T TPrintSettings::*field) { out << +(s.*field); }
};
std::string Shown(const TPrintSettings& s, const TSetting& row) {
    // The visitor is a named variable because the text gathers in its stream and has to be read
    // after std::visit returns.
    ShowField show{s, row.Index, {}};
    std::visit(show, row.Member);
    return show.out.str();
}
bool Same(const TPrintSettings& a, const TPrintSettings& b, const TSetting& row) {
    return std::visit(SameField{a, b, row.Index}, row.Member);
}

// Every field of `got` as in `want`, walking the table.
void ExpectSameSettings(const TPrintSettings& got, const TPrintSettings& want) {
    // Walks the same table as the writer tests do, so a row added to it is compared here without
    // further work. The index is printed for picture rows, which several rows of one field would
    // otherwise leave ambiguous.
    for (const TSetting& row : SettingsTable()) {
        EXPECT_TRUE(Same(got, want, row))
            << row.Field << (row.Kind == TSettingKind::Picture ? std::to_string(row.Index) : "")
            << ": read back " << Shown(got, row) << ", written " << Shown(want, row);
    }
}

// A value unlike the default in every field, made by walking the table, so that a row the
// writer or the reader forgets reads back as its default and fails. The derived fields are
// what the rest gives them.
TPrintSettings Unusual() {
    TPrintSettings s;
    int n = 0;
    for (const TSetting& row : SettingsTable()) {
        ++n;
        switch (row.Kind) {
        case TSettingKind::Text:
            // The paper is read by its name: any other text reads as Letter.
            SettingField<QString>(s, row) =
                QLatin1String(row.Field) == u"Paper"
                    ? QStringLiteral("A3")
                    : QString("%1 = \"%f\" é ; [%2]").arg(row.Field).arg(n);
            break;
        case TSettingKind::Bool:
        case TSettingKind::Bracket:
            SettingField<bool>(s, row) = row.Default == 0;
            break;
        case TSettingKind::Int8: // above 127, to be sure the field is unsigned both ways
            SettingField<std::uint8_t>(s, row) = static_cast<std::uint8_t>(row.Default + 128 + n);
            break;
        case TSettingKind::Int16:
            SettingField<std::int16_t>(s, row) = static_cast<std::int16_t>(-30000 + 7 * n);
            break;
        case TSettingKind::Color:
            SettingField<TColor>(s, row) = 0x00C0B0A0 + n;
            break;
        case TSettingKind::Font: {
            TRWFont font;
            font.Name = QString("Courier New %1").arg(n);
            font.SetSize(6 + n % 4);
            font.Style = {true, true, true, true};
            font.Color = 0x00123456 + n;
            SettingField<TRWFont>(s, row) = font;
            break;
        }
        case TSettingKind::Picture:
            SettingField<std::array<bool, 6>>(s, row)[row.Index] = row.Default == 0;
            break;
        case TSettingKind::BracketAll:
        case TSettingKind::Derived:
        case TSettingKind::Unread:
            break;
        }
    }
    s.AnyBracket = false;                             // no kind is on
    s.NextLinePicture = QStringLiteral("NEXTLINE_1"); // every picture is chosen
    return s;
}

} // namespace

TEST(WriteSettings, EveryFieldReadsBackAsWritten) {
    test::ScratchDir dir;
    const TPrintSettings written = Unusual();
    const TPrintSettings defaults = Load(TIniFile(dir.Path("none.ini")));
    // Checks the test data before the round trip: a field left at its default would read back
    // correctly even if the writer had skipped it. The two kinds passed over are those Unusual
    // leaves alone.
    for (const TSetting& row : SettingsTable()) {
        if (row.Kind == TSettingKind::BracketAll || row.Kind == TSettingKind::Unread) continue;
        EXPECT_FALSE(Same(written, defaults, row))
            << row.Field << " " << row.Index << " is its default " << Shown(defaults, row);
    }

    TIniFile file(dir.Path("Vellix.INI"));
    ASSERT_TRUE(WriteSettings(written, file)) << file.ErrorText().toStdString();
    EXPECT_EQ(file.ErrorText(), "");
    // Read through a new TIniFile on the same path, so the comparison does not lean on the object
    // that did the writing.
    ExpectSameSettings(Load(TIniFile(dir.Path("Vellix.INI"))), written);
}

TEST(WriteSettings, TheDefaultsReadBackAsTheDefaults) {
    test::ScratchDir dir;
    const TPrintSettings defaults = Load(TIniFile(dir.Path("none.ini")));
    TIniFile file(dir.Path("Vellix.INI"));
    ASSERT_TRUE(WriteSettings(defaults, file));
    ExpectSameSettings(Load(TIniFile(dir.Path("Vellix.INI"))), defaults);
    const TIniFile back(dir.Path("Vellix.INI"));
    // Literal keys and values, because a round trip alone would also pass if writer and reader
    // shared the same wrong key. The empty fallback makes a missing key fail.
    EXPECT_EQ(back.ReadString("BRACKETS", "BracketAll", ""), "1");
    EXPECT_EQ(back.ReadString("GENERAL", "NLIPicture0", ""), "1");
    EXPECT_EQ(back.ReadString("code", "TName", ""), "arial");
}

TEST(WriteSettings, BracketAllIsWhetherAllSixKindsAreOn) {
    struct Case {
        bool TPrintSettings::*off; // the kind turned off, or none
        const char* bracketAll;
    };
    const Case cases[] = {{nullptr, "1"},
                          {&TPrintSettings::BracketIfElse, "0"},
                          {&TPrintSettings::BracketWhile, "0"}};
    for (const Case& c : cases) {
        test::ScratchDir dir;
        // A file that said BracketAll=1 must not keep saying it when a kind goes off.
        const QString path = dir.WriteFile("Vellix.INI", "[Brackets]\nbracketall=1\n");
        // The file names none of the six kinds itself, and they load as on: the case that turns
        // nothing off expects "1".
        TPrintSettings s = Load(TIniFile(path));
        if (c.off) s.*c.off = false;
        // With at most one kind turned off, others remain on, which is what the reader will derive
        // for this field.
        s.AnyBracket = true;
        TIniFile file(path);
        ASSERT_TRUE(WriteSettings(s, file));
        EXPECT_EQ(TIniFile(path).ReadString("BRACKETS", "BracketAll", ""), c.bracketAll);
        EXPECT_TRUE(FileBytes(path).startsWith("[Brackets]\nbracketall=")); // the file's case
        ExpectSameSettings(Load(TIniFile(path)), s);
    }
}

TEST(WriteSettings, WritesOnlyKeysOfTheTableAndKeepsTheRestOfTheFile) {
    test::ScratchDir dir;
    const QString path = dir.WriteFile("Vellix.INI", "; mine\n[RFU]\nItem1=C:\\A.MAK\n"
                                                     "[general]\ntabstospaces=9\n");
    TIniFile file(path);
    ASSERT_TRUE(WriteSettings(Unusual(), file));
    const QString text = QString::fromUtf8(FileBytes(path));
    // The existing section and key are reused with their spelling and place. The old value 9 is
    // left out of the comparison since it gets replaced.
    EXPECT_TRUE(text.startsWith("; mine\n[RFU]\nItem1=C:\\A.MAK\n[general]\ntabstospaces="));
    QString section;
    int keys = 0;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(';')) continue;
        if (line.startsWith('[')) {
            // For "[general]" the closing bracket is at index 8, so seven characters from index 1
            // give "general".
            section = line.mid(1, line.indexOf(']') - 1);
            continue;
        }
        // Cuts at the first equals sign, as the text values contain one of their own.
        const QString key = line.left(line.indexOf('='));
        if (section == "RFU") continue;
        ++keys;
        EXPECT_NE(FindSetting(section, key), nullptr) << line.toStdString();
    }
    // Every keyed row with a field, and BracketAll; a font row is seven keys.
    int expected = 0;
    for (const TSetting& row : SettingsTable()) {
        if (row.Kind == TSettingKind::Font)
            expected += int(kFontKeys.size());
        else if (row.Kind != TSettingKind::Derived && row.Kind != TSettingKind::Unread)
            ++expected;
    }
    // The lookup above catches keys foreign to the table; the count catches a key that is missing
    // or written twice.
    EXPECT_EQ(keys, expected);
}

TEST(WriteSettings, StopsAtAFailedWrite) {
    test::ScratchDir dir;
    // A file inside a plain file cannot be written, whoever runs the test.
    const QString path = dir.WriteFile("plain", "x") + "/Vellix.INI";
    TIniFile file(path);
    EXPECT_FALSE(WriteSettings(TPrintSettings(), file));
    EXPECT_EQ(file.ErrorText(), "Unable to write to " + path);
}
