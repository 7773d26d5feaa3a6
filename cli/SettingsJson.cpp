/*
 * Writes the loaded print settings as one JSON object by walking the settings table. A row's
 * Member is a variant of pointers to fields of TPrintSettings, and visiting it picks the
 * FieldValue overload for that field's type. Keys therefore follow the table's order, and a new
 * row of a known type appears without a change here. The bracket gutter and the orientation come
 * from the layout, not the table, and are added last.
 */
#include "cli/SettingsJson.h"

#include "cli/JsonWriter.h"
#include "layout/LoadSettings.h"
#include "layout/PrintSettings.h"
#include "layout/SettingsTable.h"

#include <variant>

namespace vellix::cli {

namespace {

// Writes the font as the value of a key the caller has already written.
void FontValue(JsonWriter& json, const TFont& font) {
    json.BeginObject(true);
    json.Key("Name").Value(font.Name);
    json.Key("Size").Value(font.Size());
    json.Key("Height").Value(font.Height());
    json.Key("Bold").Value(font.Style.Bold);
    json.Key("Italic").Value(font.Style.Italic);
    json.Key("Underline").Value(font.Style.Underline);
    json.Key("StrikeOut").Value(font.Style.StrikeOut);
    json.Key("Color").Value(static_cast<long long>(font.Color));
    json.EndObject();
}

// One field of the settings under its name, written by the field's type.
struct FieldValue {
    // The visitor holds references and lives for a single visit; the writer and the settings
    // belong to SettingsJson's caller or its frame.
    JsonWriter& json;
    const TPrintSettings& s;
    const char* name;

    // Writes no key at all, so such a row leaves no trace in the JSON. std::visit needs an
    // overload for each alternative of the variant, hence the empty one.
    void operator()(std::monostate) const {} // a key without a field
    void operator()(QString TPrintSettings::*field) const { json.Key(name).Value(s.*field); }
    void operator()(bool TPrintSettings::*field) const { json.Key(name).Value(s.*field); }
    void operator()(std::uint8_t TPrintSettings::*field) const {
        // The braces permit a widening that cannot lose a value, so 0 to 255 come out as plain
        // numbers.
        json.Key(name).Value(int{s.*field});
    }
    void operator()(std::int16_t TPrintSettings::*field) const {
        json.Key(name).Value(int{s.*field});
    }
    void operator()(TColor TPrintSettings::*field) const {
        json.Key(name).Value(static_cast<long long>(s.*field));
    }
    void operator()(TRWFont TPrintSettings::*field) const {
        // The key has to be written before FontValue opens the object.
        json.Key(name);
        FontValue(json, s.*field);
    }
    void operator()(std::array<bool, 6> TPrintSettings::*field) const {
        // The values stand in index order, so the position in the array is the row's Index.
        json.Key(name).BeginArray(true);
        for (const bool chosen : s.*field)
            json.Value(chosen);
        json.EndArray();
    }
};

} // namespace

QByteArray SettingsJson(const QString& settingsFile, const TPrintSettings& s,
                        const TSettingsLayout& layout) {
    JsonWriter json;
    json.BeginObject();
    json.Key("SettingsFile").Value(settingsFile);
    // Picture rows 1 to 5 are skipped below because the row with Index 0 already writes the whole
    // array; visiting them all would repeat the same key six times.
    for (const TSetting& row : SettingsTable()) {
        // The six NLIPicture rows fill one field, shown once as an array.
        if (row.Kind == TSettingKind::Picture && row.Index != 0) continue;
        std::visit(FieldValue{json, s, row.Field}, row.Member);
    }
    json.Key("BracketGutter").Value(int{layout.BracketGutter});
    json.Key("Orientation").Value(layout.Landscape ? "landscape" : "portrait");
    json.EndObject();
    return json.Text();
}

} // namespace vellix::cli
