#include "layout/LoadSettings.h"

#include "layout/SettingsTable.h"
#include "platform/drawing/ResourcePictures.h"
#include "platform/settings/IniFile.h"
#include "render/ImageRegistry.h"

namespace vellix {

namespace {

// The record holds 8- and 16-bit fields: a number outside their range keeps its low bits
// (NestedIndent=300 is 44).
std::uint8_t Low8(std::int32_t value) {
    return static_cast<std::uint8_t>(value);
}
std::int16_t Low16(std::int32_t value) {
    return static_cast<std::int16_t>(value);
}

QString PictureName(int n) {
    return QStringLiteral("NEXTLINE_") + QString::number(n);
}

} // namespace

// Every row of the settings table in its order; the file's names compare without regard to
// case. Then the fields derived from what was read.
TSettingsLayout LoadSettings(TPrintSettings& s, const TIniFile& file,
                             const TPictureLoader& loadPicture) {
    bool bracketAll = false;
    for (const TSetting& row : SettingsTable()) {
        const QString section = QString::fromLatin1(row.Section);
        const QString key = QString::fromLatin1(row.Key);
        const bool defaultFlag = row.Default != 0;
        switch (row.Kind) {
        case TSettingKind::Text:
            SettingField<QString>(s, row) =
                file.ReadString(section, key, QString::fromLatin1(row.DefaultText));
            break;
        case TSettingKind::Bool:
            SettingField<bool>(s, row) = file.ReadBool(section, key, defaultFlag);
            break;
        case TSettingKind::Int8:
            SettingField<std::uint8_t>(s, row) = Low8(file.ReadInteger(section, key, row.Default));
            break;
        case TSettingKind::Int16:
            SettingField<std::int16_t>(s, row) = Low16(file.ReadInteger(section, key, row.Default));
            break;
        case TSettingKind::Color:
            SettingField<TColor>(s, row) =
                static_cast<TColor>(file.ReadInteger(section, key, row.Default));
            break;
        case TSettingKind::Font: // replaces the font the record held before
            SettingField<TRWFont>(s, row) =
                row.DefaultFont ? TRWFont(file, section, s.*row.DefaultFont)
                                : TRWFont(file, section, QString::fromLatin1(row.DefaultText),
                                          row.Default, TFontStyle{});
            break;
        case TSettingKind::Picture:
            SettingField<std::array<bool, 6>>(s, row)[row.Index] =
                file.ReadBool(section, key, defaultFlag);
            break;
        case TSettingKind::BracketAll:
            bracketAll = file.ReadBool(section, key, defaultFlag);
            break;
        case TSettingKind::Bracket: // with BracketAll the key is not read
            SettingField<bool>(s, row) = bracketAll || file.ReadBool(section, key, defaultFlag);
            break;
        case TSettingKind::Derived:
        case TSettingKind::Unread:
            break;
        }
    }

    s.AnyBracket = s.BracketIf || s.BracketIfElse || s.BracketSelect || s.BracketFor ||
                   s.BracketDo || s.BracketWhile;
    // The paper by its own name, whatever the letter case the file wrote it in.
    s.Paper = PaperName(PaperOf(s));
    const TSettingsLayout layout{static_cast<std::int16_t>(6 * s.NestedIndent + s.InitIndent),
                                 s.TwoPage, PaperOf(s)};

    // With no picture chosen there is no picture: an engine that loads the settings again
    // must not keep the picture of an earlier choice.
    s.NextLinePicture.clear();
    for (int n = 1; n <= 5; ++n) {
        if (s.NLIPicture[n]) {
            s.NextLinePicture = PictureName(n);
            break;
        }
    }

    for (int n = 1; n <= 5; ++n) {
        const QString name = PictureName(n);
        if (!s.NLIPicture[n] || IsImageRegistered(name)) continue;
        const QImage picture = loadPicture ? loadPicture(name) : LoadResourcePicture(name);
        if (!RegisterImage(picture, name)) {
            s.NLIPicture[n] = false;
            s.NLIPicture[0] = true;
        }
    }
    return layout;
}

TPaper PaperOf(const TPrintSettings& settings) {
    return PaperNamed(settings.Paper).value_or(TPaper::Letter);
}

TSettingsLayout LoadSettings(TPrintSettings& settings, const QString& settingsFile) {
    return LoadSettings(settings, TIniFile(settingsFile));
}

} // namespace vellix
