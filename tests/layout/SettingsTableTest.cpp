// The settings table itself: one row per field, every key found by FindSetting.

#include "layout/SettingsTable.h"

#include "layout/RWFont.h"
#include "platform/settings/IniFile.h"
#include "TestSupport.h"

#include <cstddef>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <utility>

using namespace vellix;

namespace {

// The number of fields of an aggregate: the most initializers it takes, each of which turns
// into whatever its field is. So a field added to TPrintSettings without a row of the table
// fails the test below.
struct AnyValue {
    // Declared without a body: the conversion is used only inside a requires expression, which
    // checks that it would compile and never runs it.
    template <class T> operator T() const;
};
// Tries one initializer more at each step until the aggregate no longer accepts them. For a record
// of two fields, one and two values compile and three do not, so the result is 2. An array member
// counts as one field, since AnyValue converts to the whole array. This works for aggregates only;
// a constructor would change what is counted.
template <class T, class... Values> constexpr std::size_t FieldCount(Values... values) {
    if constexpr (requires { T{values..., AnyValue{}}; })
        return FieldCount<T>(values..., AnyValue{});
    else
        return sizeof...(Values);
}

// A row without a field holds monostate in its member variant.
bool HasField(const TSetting& row) {
    return !std::holds_alternative<std::monostate>(row.Member);
}

} // namespace

TEST(SettingsTable, EveryFieldOfTheRecordHasItsRows) {
    // Each field once; the six NLIPicture rows share their field, one element each.
    std::set<std::string> names;
    std::set<int> pictures;
    for (const TSetting& row : SettingsTable()) {
        SCOPED_TRACE(row.Field);
        // The name and the member pointer have to agree: a row has both or neither.
        EXPECT_EQ(HasField(row), *row.Field != '\0');
        if (!HasField(row)) continue;
        if (row.Kind == TSettingKind::Picture) {
            EXPECT_TRUE(pictures.insert(row.Index).second);
            // The six picture rows carry the same field name, so only the one with index 0 enters
            // it into the set; the others would fail as duplicates.
            if (row.Index != 0) continue;
        }
        EXPECT_TRUE(names.insert(row.Field).second) << "a second row for the field";
    }
    EXPECT_EQ(pictures, (std::set<int>{0, 1, 2, 3, 4, 5}));
    // With the names known to be different, equal counts mean that every field has its row. A new
    // field raises the right side alone.
    EXPECT_EQ(names.size(), FieldCount<TPrintSettings>());
}

TEST(SettingsTable, RowsAreWhatTheirKindSays) {
    for (const TSetting& row : SettingsTable()) {
        SCOPED_TRACE(std::string(row.Section) + "/" + row.Key + " " + row.Field);
        // A derived field is computed from others and has no place in the file, so its row has
        // neither section nor key.
        const bool keyed = row.Kind != TSettingKind::Derived;
        EXPECT_EQ(*row.Section != '\0', keyed);
        // A font's keys are those of TRWFont; every other keyed row has its own.
        EXPECT_EQ(*row.Key != '\0', keyed && row.Kind != TSettingKind::Font);
        // These two kinds are known keys with no field of their own: BracketAll acts on the fields
        // of the single kinds, and an Unread key sets nothing.
        const bool fieldless =
            row.Kind == TSettingKind::BracketAll || row.Kind == TSettingKind::Unread;
        EXPECT_EQ(HasField(row), !fieldless);
    }
}

TEST(SettingsTable, FindsEveryKeyInAnyLetterCase) {
    for (const TSetting& row : SettingsTable()) {
        // Derived rows have no key to look up.
        if (row.Kind == TSettingKind::Derived) continue;
        const QString section = QString::fromLatin1(row.Section);
        QStringList keys;
        // One font row answers for all the keys of its section, so each of the seven has to lead
        // back to that same row.
        if (row.Kind == TSettingKind::Font)
            for (const char* key : kFontKeys)
                keys << QString::fromLatin1(key);
        else
            keys << QString::fromLatin1(row.Key);
        for (const QString& key : keys) {
            SCOPED_TRACE((section + "/" + key).toStdString());
            // Addresses are compared, not contents. Two rows with the same section and key would
            // fail here, since the lookup could return only one of them.
            EXPECT_EQ(FindSetting(section, key), &row);
            EXPECT_EQ(FindSetting(section.toLower(), key.toUpper()), &row);
            EXPECT_EQ(FindSetting(section.toUpper(), key.toLower()), &row);
        }
    }
}

TEST(SettingsTable, TheKeysTheDialogsWrite) {
    const std::pair<const char*, const char*> keys[] = {
        {"BRACKETS", "BracketAll"}, {"BRACKETS", "INITINDENT"},
        {"BRACKETS", "COLOR"},      {"GENERAL", "COMMENT DELIMITER"},
        {"GENERAL", "NLIPicture3"}, {"GENERAL", "RectIndent"},
        {"PAGELAYOUT", "OnePage"},  {"PAGELAYOUT", "TwoPage"},
        {"MARGINS", "LEFT"},        {"PROJECT INFO", "Watermark"},
        {"FONTS", "Functions"},     {"Functions", "TypeStrikeout"},
        {"Header", "TName"},        {"REPORTS", "TOC"},
    };
    for (const auto& [section, key] : keys)
        EXPECT_NE(FindSetting(QString(section), QString(key)), nullptr) << section << "/" << key;
    // OnePage is recognised although nothing reads it, so finding a key does not mean that it sets
    // a field.
    EXPECT_EQ(FindSetting(u"PAGELAYOUT", u"OnePage")->Kind, TSettingKind::Unread);
    EXPECT_EQ(FindSetting(u"brackets", u"bracketall")->Kind, TSettingKind::BracketAll);
    // A key of a font's section leads to the font as a whole, not to a part of it.
    EXPECT_STREQ(FindSetting(u"code", u"typecolor")->Field, "CodeFont");
    EXPECT_STREQ(FindSetting(u"REPORTS", u"toc")->Field, "TableOfContents");
}

TEST(SettingsTable, KeysOutsideTheTableAreNotFound) {
    // The entries with empty parts matter because some rows hold empty strings: derived rows have
    // no section or key and font rows no key, and the lookup must not match them. "If " with its
    // trailing blank shows that keys are not trimmed.
    const std::pair<const char*, const char*> keys[] = {
        {"BRACKETS", "Nope"},  {"GENERAL", "NLIPicture6"},
        {"FONTS", "TName"},    {"Code", "Header"},
        {"RFU", "Item1"},      {"Dialogs-OD", "LoadDir"},
        {"GENERAL", "Header"}, {"", ""},
        {"PAGELAYOUT", ""},    {"", "AnyBracket"},
        {"Header", ""},        {"BRACKETS", "If "},
    };
    for (const auto& [section, key] : keys)
        EXPECT_EQ(FindSetting(QString(section), QString(key)), nullptr) << section << "/" << key;
}

TEST(SettingsTable, TheFontKeysAreThoseTRWFontWrites) {
    test::ScratchDir dir;
    TIniFile file(dir.Path("Vellix.INI"));
    ASSERT_TRUE(TRWFont().WriteFont(file, "Code"));
    // A second object reads the file again, so the check covers what reached the disk and not what
    // the first object may still hold.
    const TIniFile back(dir.Path("Vellix.INI"));
    for (const char* key : kFontKeys)
        EXPECT_NE(back.ReadString("Code", key, "absent"), "absent") << key;
    QFile raw(dir.Path("Vellix.INI"));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // Empty parts are dropped, so the line break at the end of the file does not count as another
    // line.
    const QStringList lines = QString::fromUtf8(raw.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 1 + qsizetype(kFontKeys.size())); // the header and seven keys
}
