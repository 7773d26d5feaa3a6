/*
 * Walks the settings table and hands each row to a helper, which picks the field's type by the
 * row's kind and stores the value under the row's section and key.
 */
#include "layout/WriteSettings.h"

#include "layout/SettingsTable.h"
#include "platform/settings/IniFile.h"

namespace vellix {

namespace {

bool WriteRow(const TPrintSettings& s, const TSetting& row, TIniFile& file) {
    const QString section = QString::fromLatin1(row.Section);
    const QString key = QString::fromLatin1(row.Key);
    // The kind alone picks the type the field is read as, so a table row's kind must agree with
    // the field's real type.
    switch (row.Kind) {
    case TSettingKind::Text:
        return file.WriteString(section, key, SettingField<QString>(s, row));
    case TSettingKind::Bool:
    case TSettingKind::Bracket:
        return file.WriteBool(section, key, SettingField<bool>(s, row));
    case TSettingKind::Int8:
        return file.WriteInteger(section, key, SettingField<std::uint8_t>(s, row));
    case TSettingKind::Int16:
        return file.WriteInteger(section, key, SettingField<std::int16_t>(s, row));
    case TSettingKind::Color:
        return file.WriteInteger(section, key,
                                 static_cast<std::int32_t>(SettingField<TColor>(s, row)));
    case TSettingKind::Font:
        return SettingField<TRWFont>(s, row).WriteFont(file, section);
    case TSettingKind::Picture:
        // The index is not checked here and must be 0 to 5.
        return file.WriteBool(section, key, SettingField<std::array<bool, 6>>(s, row)[row.Index]);
    case TSettingKind::BracketAll:
        return file.WriteBool(section, key,
                              s.BracketIf && s.BracketIfElse && s.BracketSelect && s.BracketFor &&
                                  s.BracketDo && s.BracketWhile);
    // Skipped rows count as success, since false would stop the caller's loop before the later
    // rows.
    case TSettingKind::Derived:
    case TSettingKind::Unread:
        return true;
    }
    return true;
}

} // namespace

bool WriteSettings(const TPrintSettings& settings, TIniFile& file) {
    for (const TSetting& row : SettingsTable())
        if (!WriteRow(settings, row, file)) return false;
    return true;
}

} // namespace vellix
