#pragma once
// The fonts of a PDF, as the text of its pages is set in them. Each installed face that
// text is drawn in becomes one embedded CID font (Identity-H: the codes are glyph ids) with
// its outlines cut down to the glyphs used and a ToUnicode map, so the text can be searched
// and copied. A face drawn at several pixel sizes gets one font resource per size: Qt's
// advances, which the layout measured, are rounded at each size, and a resource's widths
// are those advances exactly. A character that a face lacks is drawn from the face Qt
// falls back to, as the preview draws it. A face that is not TrueType (a Type 1 or CFF
// face) becomes Type 3 fonts whose glyphs are the face's own outlines, 256 glyphs to a font.
// Sizes are in page units (the font's pixels).
// Faces and resources live until the document is written; nothing is shared between
// documents.

#include "platform/drawing/Graphics.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <QFont>
#include <QHash>
#include <QRawFont>
#include <tuple>
#include <vector>

namespace vellix {

class TPdfBytes;
class TPdfFile;

// A glyph as a page draws it: the font resource it is in and its code there (the glyph id,
// or a one-byte code in a Type 3 font); resource -1 for a character that is not drawn at
// all (a control character: Qt paints nothing there either). `Mapped` is
// false when the ToUnicode map cannot give the character back from this glyph (the
// missing-glyph box, or a glyph another character claimed first).
struct TPdfGlyph {
    int Resource = 0;
    std::uint16_t Glyph = 0;
    bool Mapped = true;
};

// A glyph as the Latin-1 table of a font keeps it: resource + 1, the mapped bit and the code
// in one word; negative while the character has not been looked up.
inline TPdfGlyph UnpackGlyph(std::int32_t packed) {
    return {(packed >> 17) - 1, static_cast<std::uint16_t>(packed & 0xFFFF),
            (packed & (1 << 16)) != 0};
}

class TTextMetrics;

// What the PDF target needs to write a Latin-1 character of a font without looking
// anything up: its resource (-1 when the character takes the general way: not drawn,
// not mapped, or a one-byte code; -2 before it is first met), its glyph, the bytes of its
// code as a string holds them (escaped), its advance, and whether the resource's width of
// the glyph was found to be that advance (then the reader needs no shift after it).
struct TPdfFastLatin {
    std::int32_t Resource = -2;
    std::uint16_t Glyph = 0;
    char Code[4] = {0, 0, 0, 0};
    std::uint8_t CodeLength = 0;
    bool Settled = false;
    double Advance = 0;
};

// A font of the drawing, resolved once.
struct TPdfTextFont {
    QFont Font;
    // Its measure: the advances the layout placed its characters by.
    const TTextMetrics* Metrics = nullptr;
    int Face = 0; // the face the font resolved to
    double PixelSize = 0;
    bool SyntheticBold = false;   // bold asked for, the face is not
    bool SyntheticItalic = false; // italic asked for, the face is upright
    // Centres of the decoration lines from the baseline, downwards, where Qt draws them.
    double UnderlineOffset = 0;
    double StrikeOutOffset = 0;
    double LineWidth = 1;
    bool Underline = false;
    bool StrikeOut = false;

    // Glyph by character: Latin-1 in an array, the rest in a hash.
    std::array<std::int32_t, 256> Latin;
    QHash<char32_t, TPdfGlyph> Other;

    // The PDF target's way of writing each Latin-1 character.
    std::array<TPdfFastLatin, 256> Fast{};
};

class TPdfFonts {
public:
    explicit TPdfFonts(TPdfFile& file);
    ~TPdfFonts();
    TPdfFonts(const TPdfFonts&) = delete;
    TPdfFonts& operator=(const TPdfFonts&) = delete;

    // The drawing form of the font (colour does not matter).
    TPdfTextFont& For(const TFont& font);

    // The glyph that draws the character; marks it used.
    TPdfGlyph Glyph(TPdfTextFont& font, char32_t c) {
        if (c < font.Latin.size() && font.Latin[c] >= 0) return UnpackGlyph(font.Latin[c]);
        return FindGlyph(font, c);
    }

    // The width of each code of a resource, NaN until the code is first placed: a placed
    // glyph takes the advance the layout measured it with, and a PDF reader moves by that
    // width. Valid until the next glyph is looked up.
    double* Widths(int resource);

    double PixelSize(int resource) const;
    // Bytes per code in the resource's strings: 2, or 1 in a Type 3 font.
    int CodeBytes(int resource) const;
    // "/F3" for resource 3.
    static void WriteName(TPdfBytes& out, int resource);
    // The /Font dictionary of the resources: every resource by its name.
    void WriteDictionary(TPdfBytes& out) const;
    // Writes every face and resource used.
    void Finish();

private:
    struct TFace;
    struct TResource;

    int FaceFor(const QRawFont& raw);
    // The resource of the face at that size; `block` is the Type 3 font of an outlined
    // face, -1 for a TrueType face.
    int ResourceFor(int face, double pixelSize, int block);
    TPdfGlyph FindGlyph(TPdfTextFont& font, char32_t c);
    TPdfGlyph Resolve(TPdfTextFont& font, char32_t c);
    std::uint16_t FaceGlyph(TFace& face, char32_t c);
    TPdfGlyph Claim(int face, double pixelSize, std::uint16_t glyph, char32_t c);
    void WriteFace(TFace& face);
    void WriteOutlinedFace(const TFace& face);

    TPdfFile& file_;
    std::vector<std::unique_ptr<TFace>> faces_;
    std::vector<TResource> resources_;
    using TKey = std::tuple<QString, int, bool, bool, bool, bool>;
    std::map<TKey, std::unique_ptr<TPdfTextFont>> fonts_;
    TPdfTextFont* last_ = nullptr;
    TFont lastFont_;
};

} // namespace vellix
