#pragma once
// The one table of the print settings: every field of TPrintSettings and every key of the
// settings file that the option dialogs write, each described once with its section, key,
// kind, default and the field it fills. LoadSettings, WriteSettings and the
// `vellix-print --settings` JSON all walk this table, so a new setting is one new row of
// kSettings in SettingsTable.cpp and nothing else.

#include "layout/PrintSettings.h"

#include <array>
#include <cstdint>
#include <QString>
#include <QStringView>
#include <span>
#include <variant>

namespace vellix {

// How a row is stored in the file, read and written. The member it fills has the type given.
enum class TSettingKind {
    Text,       // QString: text as it stands, cut to 255 characters on reading
    Bool,       // bool: an integer, 0 false, any other true; written "0" or "1"
    Int8,       // std::uint8_t: the low 8 bits of the integer read (NestedIndent=300 is 44)
    Int16,      // std::int16_t: the low 16 bits of the integer read
    Color,      // TColor: 0x00BBGGRR, written in decimal
    Font,       // TRWFont: a section of its own, read by TRWFont and written by WriteFont
    Picture,    // one element (Index) of the NLIPicture flags, stored as a boolean key
    BracketAll, // the boolean BRACKETS BracketAll, no field: when true the Bracket rows read as
                // true without reading their keys; written as "all six kinds are on"
    Bracket,    // bool: one of the six bracket kinds, read only when BracketAll is false
    Derived,    // a field with no key, computed by LoadSettings from the rows above it
    Unread,     // a key a dialog writes that no field holds and the engine never reads
};

// The field of TPrintSettings a row fills, by its type; none for BracketAll and Unread rows.
using TSettingMember =
    std::variant<std::monostate, QString TPrintSettings::*, bool TPrintSettings::*,
                 std::uint8_t TPrintSettings::*, std::int16_t TPrintSettings::*,
                 TColor TPrintSettings::*, TRWFont TPrintSettings::*,
                 std::array<bool, 6> TPrintSettings::*>;

struct TSetting {
    TSettingKind Kind = TSettingKind::Unread;
    // In the letter case the dialogs write; the file's names compare without regard to case.
    // A Font row's key is empty: its keys are kFontKeys. A Derived row has neither.
    const char* Section = "";
    const char* Key = "";
    // The field's name in TPrintSettings and in the JSON; empty for rows without a field.
    const char* Field = "";
    TSettingMember Member;
    // The value when the key is absent or does not parse: a number (booleans 0 or 1, a
    // font's size) or a text (a font's face).
    std::int32_t Default = 0;
    const char* DefaultText = "";
    int Index = 0; // the element of NLIPicture a Picture row fills
    // A Font row whose keys, where absent, are those of this font of the record (read by an
    // earlier row) rather than the fixed defaults.
    TRWFont TPrintSettings::*DefaultFont = nullptr;
};

// Every row, in the order of the fields of TPrintSettings (the order of the JSON). The rows
// are read and written in this order. A read has no effect on another (TIniFile reads the
// file once), so the only order that matters is LoadSettings' own: BracketAll before the six
// kinds, and the derived fields and the pictures after every read.
std::span<const TSetting> SettingsTable();

// The keys of a font section (TRWFont), in the order WriteFont writes them.
inline constexpr std::array<const char*, 7> kFontKeys = {
    "TName", "TSize", "TypeBold", "TypeItalic", "TypeUnderline", "TypeStrikeout", "TypeColor"};

// The row that holds (section, key), names compared without regard to case like the file's:
// a key of a font row is any of kFontKeys in its section. Null when the table has no such
// key. Derived rows have no key and are never found.
const TSetting* FindSetting(QStringView section, QStringView key);

// The field a row fills, of the type its kind says.
template <class T> T& SettingField(TPrintSettings& settings, const TSetting& row) {
    return settings.*std::get<T TPrintSettings::*>(row.Member);
}
template <class T> const T& SettingField(const TPrintSettings& settings, const TSetting& row) {
    return settings.*std::get<T TPrintSettings::*>(row.Member);
}

} // namespace vellix
