#pragma once
// The objects a PDF font is written as, from plain data: the ToUnicode map, a CID font over
// an embedded TrueType program, and a Type 3 font whose glyphs are outlines. Widths and
// outlines are in page units at the font's pixel size; a width that is NaN marks a code
// that is not used.

#include <cstdint>
#include <QPainterPath>
#include <string_view>
#include <utility>
#include <vector>

namespace vellix {

class TPdfFile;

// Code -> character pairs, in any order.
using TUnicodeMap = std::vector<std::pair<std::uint32_t, char32_t>>;

void WriteToUnicode(TPdfFile& file, int object, int codeBytes, const TUnicodeMap& map);

struct TCidFontObjects {
    int Font = 0;       // the Type0 font the pages name
    int Descendant = 0; // its CIDFontType2
    int Descriptor = 0;
    int ToUnicode = 0;
};

// A Type0 font with Identity-H codes (the glyph ids) over the face of `descriptor`.
void WriteCidFont(TPdfFile& file, const TCidFontObjects& objects, std::string_view baseFont,
                  const std::vector<double>& widths, double pixelSize);

// A Type 3 font with one glyph per code: `outlines[code]` in page units with y downwards and
// the origin on the baseline, as QRawFont gives them.
void WriteType3Font(TPdfFile& file, int object, int toUnicode,
                    const std::vector<QPainterPath>& outlines, const std::vector<double>& widths,
                    double pixelSize);

} // namespace vellix
