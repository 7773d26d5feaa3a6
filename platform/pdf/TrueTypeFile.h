#pragma once
// A TrueType font program rebuilt from the tables of an installed face, as a PDF embeds it:
// the outlines of the glyphs used (and of the glyphs their composites are built from) with
// every glyph keeping its id, the hinting programs and the metrics; the layout tables a PDF
// never reads are left out. The tables come from whoever has the face (QRawFont::fontTable),
// so this unit never opens a font file itself.

#include <functional>
#include <QByteArray>
#include <QString>
#include <vector>

namespace vellix {

// The table of a face by its four-letter tag; empty when the face has none.
using TFontTableSource = std::function<QByteArray(const char* tag)>;

// What a PDF font descriptor says of the face, in the face's own design units.
struct TTrueTypeInfo {
    bool Valid = false; // has the tables a TrueType program needs
    int UnitsPerEm = 1000;
    int GlyphCount = 0;
    int XMin = 0, YMin = 0, XMax = 0, YMax = 0;
    int Ascent = 0;
    int Descent = 0;
    int CapHeight = 0;
    double ItalicAngle = 0;
    bool FixedPitch = false;
    int Weight = 400;
    QString PostScriptName;
};

TTrueTypeInfo ReadTrueTypeInfo(const TFontTableSource& tables);

// The font program keeping the outlines of the glyphs marked in `used` (glyph 0, the
// missing-glyph box, is always kept); empty when the face is not a TrueType face or its
// tables are damaged.
QByteArray BuildTrueTypeSubset(const TFontTableSource& tables, const std::vector<bool>& used);

} // namespace vellix
