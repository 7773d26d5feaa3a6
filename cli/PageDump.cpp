/*
 * Writes the recorded pages as JSON, page by page and record by record in the order they were
 * stored. A table by record kind decides which coordinates and whether a text are written, so
 * fields a kind does not use stay out of the dump. Font, pen and brush are written according to
 * whether the record carries them, whatever its kind.
 */
#include "cli/PageDump.h"

#include "cli/JsonWriter.h"
#include "render/PageStorage.h"

namespace vellix::cli {

namespace {

// Describes how a record kind is dumped. xs counts coordinate pairs from the first one on: 2
// writes x1, y1, x2 and y2.
struct KindInfo {
    const char* name;
    // Which of X1..X4 / Y1..Y4 the kind uses, and whether it has a text.
    int xs;
    // Comes on top of xs. With xs at 1 the dump has x1, y1, x3 and y3 and leaves out the second
    // pair, which a plain count could not express.
    bool x3Only; // a stretched image keeps its second corner in X3, Y3
    bool text;
};

// The names returned here are the "kind" strings in the dump, so renaming one changes existing
// golden files. A new record kind needs its own case with the coordinates it uses.
KindInfo InfoOf(TRecordKind kind) {
    switch (kind) {
    case TRecordKind::TextOut:
        return {"TextOut", 1, false, true};
    case TRecordKind::LineTo:
        return {"LineTo", 1, false, false};
    case TRecordKind::MoveTo:
        return {"MoveTo", 1, false, false};
    case TRecordKind::SetPenPos:
        return {"SetPenPos", 1, false, false};
    case TRecordKind::Rectangle:
        return {"Rectangle", 2, false, false};
    case TRecordKind::Ellipse:
        return {"Ellipse", 2, false, false};
    case TRecordKind::FillRect:
        return {"FillRect", 2, false, false};
    case TRecordKind::RoundRect:
        // Three pairs, one more than Rectangle: the third has to be dumped too, or a change in it
        // would go unnoticed.
        return {"RoundRect", 3, false, false};
    case TRecordKind::Arc:
        return {"Arc", 4, false, false};
    case TRecordKind::Chord:
        return {"Chord", 4, false, false};
    case TRecordKind::Pie:
        return {"Pie", 4, false, false};
    case TRecordKind::DrawImage:
        return {"DrawImage", 1, false, true};
    case TRecordKind::StretchDrawImage:
        return {"StretchDrawImage", 1, true, true};
    // Has a coordinate pair although it is a style record; the pen and brush records have none.
    case TRecordKind::SetFont:
        return {"SetFont", 1, false, false};
    case TRecordKind::SetPen:
        return {"SetPen", 0, false, false};
    case TRecordKind::SetBrush:
        return {"SetBrush", 0, false, false};
    case TRecordKind::SetTransparent:
        return {"SetTransparent", 0, false, false};
    case TRecordKind::SetOpaque:
        return {"SetOpaque", 0, false, false};
    case TRecordKind::WatermarkText:
        return {"WatermarkText", 2, false, true};
    }
    // Reached by a kind without a case above. The record still appears, as "Unknown" without
    // coordinates or text, so the number and order of records in the dump stay right.
    return {"Unknown", 0, false, false};
}

// Writes one record as an object: the kind first, then its coordinates, its text and its style
// parts.
void WriteRecord(JsonWriter& json, const TRecordView& r) {
    const KindInfo info = InfoOf(r.Kind);
    json.BeginObject(true);
    json.Key("kind").Value(info.name);
    // The four arrays run in step, so index i picks a value and its key together. xs must
    // therefore not exceed 4.
    const int xs[] = {r.X1, r.X2, r.X3, r.X4};
    const int ys[] = {r.Y1, r.Y2, r.Y3, r.Y4};
    static const char* xNames[] = {"x1", "x2", "x3", "x4"};
    static const char* yNames[] = {"y1", "y2", "y3", "y4"};
    for (int i = 0; i < info.xs; ++i) {
        json.Key(xNames[i]).Value(xs[i]);
        json.Key(yNames[i]).Value(ys[i]);
    }
    if (info.x3Only) {
        json.Key("x3").Value(r.X3);
        json.Key("y3").Value(r.Y3);
    }
    if (info.text) json.Key("text").Value(r.Text);
    // The style parts are pointers and null when the record has none; the key is then missing, not
    // null.
    if (r.Font) {
        json.Key("font").BeginObject(true);
        json.Key("name").Value(r.Font->Name);
        json.Key("size").Value(r.Font->Size());
        json.Key("height").Value(r.Font->Height());
        json.Key("bold").Value(r.Font->Style.Bold);
        json.Key("italic").Value(r.Font->Style.Italic);
        json.Key("underline").Value(r.Font->Style.Underline);
        json.Key("strikeout").Value(r.Font->Style.StrikeOut);
        json.Key("color").Value(static_cast<long long>(r.Font->Color));
        json.EndObject();
    }
    if (r.Pen) {
        json.Key("pen").BeginObject(true);
        json.Key("color").Value(static_cast<long long>(r.Pen->Color));
        // Styles are written as the enum's number, so reordering the enum's values changes the
        // dump even when the drawing is the same.
        json.Key("style").Value(static_cast<int>(r.Pen->Style));
        json.Key("width").Value(r.Pen->Width);
        json.EndObject();
    }
    if (r.Brush) {
        json.Key("brush").BeginObject(true);
        json.Key("color").Value(static_cast<long long>(r.Brush->Color));
        json.Key("style").Value(static_cast<int>(r.Brush->Style));
        json.EndObject();
    }
    json.EndObject();
}

} // namespace

// The store is read by page number from 1, a page's canvas by record index from 0.
QByteArray PageDumpJson(TPageStorage& store) {
    JsonWriter json;
    json.BeginObject();
    json.Key("pageCount").Value(store.PageCount());
    json.Key("pages").BeginArray();
    for (int number = 1; number <= store.PageCount(); ++number) {
        const TPageNode& page = *store.Page(number);
        json.BeginObject();
        json.Key("number").Value(page.Number);
        json.Key("name").Value(page.Name);
        json.Key("landscape").Value(page.Landscape);
        json.Key("width").Value(page.Width);
        json.Key("height").Value(page.Height);
        json.Key("records").BeginArray();
        // Records keep their canvas order, so a dump also shows a change in drawing order alone.
        for (int i = 0; i < page.Canvas->Count(); ++i)
            WriteRecord(json, page.Canvas->View(i));
        json.EndArray();
        json.EndObject();
    }
    json.EndArray();
    json.EndObject();
    return json.Text();
}

} // namespace vellix::cli
