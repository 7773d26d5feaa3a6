/*
 * Turns a font and a character into the resource and code a page writes, then embeds what the
 * pages drew. For resolves a font once; FindGlyph caches each character's result and leaves a
 * first meeting to Resolve, which picks a face and calls Claim to record the use and find the
 * resource. Faces and resources are named by their index in faces_ and resources_, from which
 * nothing is removed, so an index given out stays good. Finish comes after the last glyph is
 * placed, because the subsets, character maps and widths it writes are gathered until then.
 */
#include "platform/pdf/PdfFonts.h"

#include "platform/drawing/TextMeasure.h"
#include "platform/pdf/PdfBytes.h"
#include "platform/pdf/PdfFile.h"
#include "platform/pdf/PdfFontObjects.h"
#include "platform/pdf/TrueTypeFile.h"

#include <cmath>
#include <limits>
#include <QCryptographicHash>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QTextLayout>

namespace vellix {

namespace {
constexpr std::int32_t kUnknown = -1;

// Resource + 1, so that "not drawn" packs too.
std::int32_t Pack(const TPdfGlyph& glyph) {
    // Resource 3 with mapped glyph 36 packs to 4 * 131072 + 65536 + 36 = 589860. The result stays
    // non-negative, and so distinct from kUnknown, while the resource number is below 16383.
    return ((glyph.Resource + 1) << 17) | (glyph.Mapped ? 1 << 16 : 0) | glyph.Glyph;
}


QString FromCodePoint(char32_t c) {
    // A character above U+FFFF becomes two QChars, a surrogate pair, so the result may have size
    // 2.
    return QString::fromUcs4(&c, 1);
}

// Six capital letters naming the subset, as a PDF marks a font that holds part of a face.
QByteArray SubsetTag(const std::vector<bool>& used) {
    // The digest is taken over one '0' or '1' per glyph, so the same set of used glyphs gives the
    // same tag on every run.
    QByteArray bits(static_cast<qsizetype>(used.size()), '0');
    for (std::size_t g = 0; g < used.size(); ++g)
        if (used[g]) bits[static_cast<qsizetype>(g)] = '1';
    const QByteArray digest = QCryptographicHash::hash(bits, QCryptographicHash::Md5);
    QByteArray tag;
    // The cast to unsigned char keeps the remainder from going negative where char is signed. A
    // digest byte of 27 gives 27 % 26 = 1, the letter B.
    for (int i = 0; i < 6; ++i)
        tag.append(static_cast<char>('A' + static_cast<unsigned char>(digest[i]) % 26));
    return tag;
}

} // namespace

// One installed face, shared by all its sizes. Used and Unicode are indexed by glyph id and have
// the same length, which is also the bound that glyph ids are checked against before they are used
// as an index.
struct TPdfFonts::TFace {
    QRawFont Raw;
    TTrueTypeInfo Info;
    QByteArray Key;
    std::vector<bool> Used;
    // The character each glyph stands for in the ToUnicode map; 0 for none yet.
    std::vector<char32_t> Unicode;
    // Glyph ids in this face alone, not packed values as in TPdfTextFont. 0 is a real answer here
    // (the face lacks the character), so an empty slot needs kUnknown.
    std::array<std::int32_t, 256> Latin;
    QHash<char32_t, std::uint16_t> Other;
    std::vector<int> Resources;
    // An outlined face: each glyph's Type 3 font and code there (block * 256 + code, -1
    // before its first use), and the glyphs of each block by code.
    std::vector<std::int32_t> Codes;
    // The inverse of Codes: Blocks[code / 256][code % 256] is the glyph again.
    std::vector<std::vector<std::uint16_t>> Blocks;

    bool Outlined() const { return !Info.Valid; }
};

// A face at one pixel size, and for an outlined face one block of it at that size. Pages refer to
// it by its index in resources_.
struct TPdfFonts::TResource {
    int Face = 0;
    double PixelSize = 0;
    int Block = -1;
    int Object = 0;
    // Advance of each code in pixels; NaN until the code is first placed.
    std::vector<double> Widths;
};

TPdfFonts::TPdfFonts(TPdfFile& file) : file_(file) {}

// Defined here because destroying faces_ and resources_ needs the complete TFace and TResource,
// which the header only declares.
TPdfFonts::~TPdfFonts() = default;

// Finds the face by its key or registers it. The pixel size is not part of the key, so all sizes
// of a face share one entry, and Raw keeps the size that was met first.
int TPdfFonts::FaceFor(const QRawFont& raw) {
    // Family and style name the face to the user; the head table, which holds the file's
    // checksum and dates, tells apart two files that give the same names.
    QByteArray key = raw.familyName().toUtf8() + '|' + raw.styleName().toUtf8() + '|' +
                     QByteArray::number(raw.weight()) + '|' +
                     QByteArray::number(static_cast<int>(raw.style())) + '|' +
                     raw.fontTable("head");
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->Key == key) return static_cast<int>(i);
    auto face = std::make_unique<TFace>();
    face->Raw = raw;
    face->Key = std::move(key);
    face->Info = ReadTrueTypeInfo([&raw](const char* tag) { return raw.fontTable(tag); });
    // A face without TrueType tables does not say how many glyphs it has; its glyph ids
    // are 16 bits.
    const std::size_t glyphs =
        face->Outlined() ? 65536 : static_cast<std::size_t>(std::max(face->Info.GlyphCount, 1));
    // There is at least one entry even if the font reports no glyphs, so glyph 0, the fallback for
    // a missing character, can be indexed.
    face->Used.assign(glyphs, false);
    face->Unicode.assign(glyphs, 0);
    if (face->Outlined()) face->Codes.assign(glyphs, -1);
    face->Latin.fill(kUnknown);
    faces_.push_back(std::move(face));
    return static_cast<int>(faces_.size() - 1);
}

// Sizes are compared exactly, as each size has its own rounded advances.
int TPdfFonts::ResourceFor(int face, double pixelSize, int block) {
    TFace& owner = *faces_[static_cast<std::size_t>(face)];
    for (int index : owner.Resources) {
        const TResource& resource = resources_[static_cast<std::size_t>(index)];
        if (resource.PixelSize == pixelSize && resource.Block == block) return index;
    }
    TResource resource;
    resource.Face = face;
    resource.PixelSize = pixelSize;
    resource.Block = block;
    // Only the number is taken now, so that WriteDictionary can refer to the font before Finish
    // writes it.
    resource.Object = file_.Reserve();
    // Indexed by code: the glyph id for a TrueType face, one byte for a Type 3 font.
    resource.Widths.assign(block < 0 ? owner.Used.size() : 256,
                           std::numeric_limits<double>::quiet_NaN());
    resources_.push_back(std::move(resource));
    const int index = static_cast<int>(resources_.size() - 1);
    owner.Resources.push_back(index);
    return index;
}

TPdfTextFont& TPdfFonts::For(const TFont& font) {
    // A shortcut for repeated calls with one font. The name is compared exactly here, while the
    // map key is in lower case, so another spelling of the same name misses here but still finds
    // its entry below.
    if (last_ && lastFont_.Height() == font.Height() && lastFont_.Style == font.Style &&
        lastFont_.Name == font.Name)
        return *last_;
    auto& slot = fonts_[TKey{font.Name.toLower(), font.Height(), font.Style.Bold, font.Style.Italic,
                             font.Style.Underline, font.Style.StrikeOut}];
    if (!slot) {
        // Held by pointer, so the references returned and last_ stay valid as the map grows.
        slot = std::make_unique<TPdfTextFont>();
        TPdfTextFont& text = *slot;
        text.Font = DrawingFont(font);
        text.Metrics = &TTextMetrics::For(font);
        const QRawFont raw = QRawFont::fromFont(text.Font);
        text.PixelSize = raw.pixelSize() > 0 ? raw.pixelSize() : text.Font.pixelSize();
        text.Face = FaceFor(raw);
        // Bold asked of a face of weight 400 is synthetic; a face of DemiBold or more counts as
        // bold already.
        text.SyntheticBold = text.Font.bold() && raw.weight() < QFont::DemiBold;
        text.SyntheticItalic = text.Font.italic() && raw.style() == QFont::StyleNormal;
        const QFontMetricsF metrics(text.Font);
        // Qt rounds the underline down to a whole unit below the baseline but keeps it
        // inside the descent; the strikeout goes a third of the ascent up.
        const double underline = metrics.underlinePos();
        // With an underline position of 1.3 this gives 2.5; a descent of 2 then pulls it back to
        // 1.5. A position already below the descent is left alone.
        text.UnderlineOffset = std::ceil(underline) + 0.5;
        if (underline <= metrics.descent())
            text.UnderlineOffset = std::min(text.UnderlineOffset, metrics.descent() - 0.5);
        // Negative because offsets run downwards from the baseline.
        text.StrikeOutOffset = -metrics.ascent() / 3;
        text.LineWidth = metrics.lineWidth();
        text.Underline = font.Style.Underline;
        text.StrikeOut = font.Style.StrikeOut;
        // A slot of 0 would unpack as resource -1, a character that is not drawn, so the table
        // must start out negative.
        text.Latin.fill(kUnknown);
    }
    last_ = slot.get();
    lastFont_ = font;
    return *last_;
}

// The glyph of the character in this face, or 0 if it has none. Misses are cached like hits.
std::uint16_t TPdfFonts::FaceGlyph(TFace& face, char32_t c) {
    if (c < face.Latin.size() && face.Latin[c] != kUnknown)
        return static_cast<std::uint16_t>(face.Latin[c]);
    if (c >= face.Latin.size()) {
        const auto it = face.Other.constFind(c);
        if (it != face.Other.constEnd()) return *it;
    }
    const QString text = FromCodePoint(c);
    // Room for two, since a surrogate pair is passed as two QChars. Only the first glyph is used.
    quint32 glyphs[2] = {0, 0};
    int count = 2;
    if (!face.Raw.glyphIndexesForChars(text.constData(), static_cast<int>(text.size()), glyphs,
                                       &count) ||
        count < 1 || glyphs[0] >= face.Used.size())
        glyphs[0] = 0;
    // An id past the end of the face's tables was turned into 0 above, so callers may index Used
    // and Unicode with the result.
    const auto glyph = static_cast<std::uint16_t>(glyphs[0]);
    if (c < face.Latin.size())
        face.Latin[c] = glyph;
    else
        face.Other.insert(c, glyph);
    return glyph;
}

// Every glyph that a page draws passes through here; one that is not marked used would be cut from
// the embedded subset. Glyph 0 is marked too but never mapped, as it stands for no character.
TPdfGlyph TPdfFonts::Claim(int faceIndex, double pixelSize, std::uint16_t glyph, char32_t c) {
    TFace& face = *faces_[static_cast<std::size_t>(faceIndex)];
    face.Used[glyph] = true;
    bool mapped = glyph != 0;
    if (mapped) {
        // The first character keeps the glyph. If a face draws U+0020 and U+00A0 with one glyph
        // and the space came first, the no-break space returns Mapped false, and TextOut then
        // writes the text out beside it.
        if (face.Unicode[glyph] == 0) face.Unicode[glyph] = c;
        mapped = face.Unicode[glyph] == c;
    }
    if (!face.Outlined()) return {ResourceFor(faceIndex, pixelSize, -1), glyph, mapped};
    std::int32_t& code = face.Codes[glyph];
    if (code < 0) {
        // Codes are handed out in order of first use, across all sizes of the face. The 300th
        // glyph gets 1 * 256 + 43 = 299, which is code 43 of block 1.
        if (face.Blocks.empty() || face.Blocks.back().size() == 256) face.Blocks.emplace_back();
        code =
            static_cast<std::int32_t>((face.Blocks.size() - 1) * 256 + face.Blocks.back().size());
        face.Blocks.back().push_back(glyph);
    }
    return {ResourceFor(faceIndex, pixelSize, code / 256), static_cast<std::uint16_t>(code % 256),
            mapped};
}

// Tries the font's own face, then the face Qt falls back to, and last the own face's missing-glyph
// box.
TPdfGlyph TPdfFonts::Resolve(TPdfTextFont& font, char32_t c) {
    const std::uint16_t glyph = FaceGlyph(*faces_[static_cast<std::size_t>(font.Face)], c);
    if (glyph != 0) return Claim(font.Face, font.PixelSize, glyph, c);
    // The face Qt itself takes the character from when it paints: the preview's choice.
    QTextLayout layout(FromCodePoint(c), font.Font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    bool drawn = false;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        // Counted before glyph 0 is skipped, so a character that Qt shows as a box ends in the box
        // below and not as undrawn.
        drawn |= !glyphs.isEmpty();
        if (glyphs.isEmpty() || glyphs.front() == 0) continue;
        const QRawFont raw = run.rawFont();
        // For a script no installed face covers, Qt draws a box of its own that comes from
        // no face: it has no size and no name (asking for the name crashes), and nothing of
        // it can be embedded.
        if (raw.pixelSize() <= 0) continue;
        const int face = FaceFor(raw);
        if (glyphs.front() >= faces_[static_cast<std::size_t>(face)]->Used.size()) continue;
        // The fallback glyph is set at the size of the font asked for, not the size of the run's
        // face.
        return Claim(face, font.PixelSize, static_cast<std::uint16_t>(glyphs.front()), c);
    }
    // Qt draws nothing for a control character, and the missing-glyph box for a character
    // no face has.
    if (!drawn) return {-1, 0, false};
    return Claim(font.Face, font.PixelSize, 0, c);
}

// Reached for characters beyond Latin-1 and for the first meeting of a Latin-1 one; Glyph answers
// the others inline.
TPdfGlyph TPdfFonts::FindGlyph(TPdfTextFont& font, char32_t c) {
    if (c < font.Latin.size()) {
        std::int32_t& slot = font.Latin[c];
        if (slot == kUnknown) slot = Pack(Resolve(font, c));
        return UnpackGlyph(slot);
    }
    auto it = font.Other.find(c);
    if (it == font.Other.end()) it = font.Other.insert(c, Resolve(font, c));
    return *it;
}

// Callers also write through this pointer: TPdfTarget::Glyphs replaces a NaN with the advance of
// the glyph it places.
double* TPdfFonts::Widths(int resource) {
    return resources_[static_cast<std::size_t>(resource)].Widths.data();
}

double TPdfFonts::PixelSize(int resource) const {
    return resources_[static_cast<std::size_t>(resource)].PixelSize;
}

int TPdfFonts::CodeBytes(int resource) const {
    return resources_[static_cast<std::size_t>(resource)].Block < 0 ? 2 : 1;
}

void TPdfFonts::WriteName(TPdfBytes& out, int resource) {
    out << "/F";
    out.Int(resource);
}

void TPdfFonts::WriteDictionary(TPdfBytes& out) const {
    out << "<<";
    for (std::size_t i = 0; i < resources_.size(); ++i) {
        WriteName(out, static_cast<int>(i));
        out << ' ';
        out.Ref(resources_[i].Object);
    }
    out << ">>";
}

void TPdfFonts::Finish() {
    for (auto& face : faces_) {
        // A face is registered as soon as a font resolves to it. If no glyph of it was claimed,
        // for instance because every character came from a fallback, it has no resource and
        // nothing is written.
        if (face->Resources.empty()) continue;
        if (face->Outlined())
            WriteOutlinedFace(*face);
        else
            WriteFace(*face);
    }
}

// The font program, descriptor and character map are written once and shared; each size adds only
// its own Type0 font and descendant with their widths.
void TPdfFonts::WriteFace(TFace& face) {
    const TTrueTypeInfo& info = face.Info;
    const QRawFont& raw = face.Raw;
    const QByteArray program =
        BuildTrueTypeSubset([&raw](const char* tag) { return raw.fontTable(tag); }, face.Used);
    QByteArray name = info.PostScriptName.toUtf8();
    // Family "My Sans" with style "Bold" gives MySansBold.
    if (name.isEmpty()) name = QString(raw.familyName() + raw.styleName()).remove(u' ').toUtf8();
    const QByteArray baseFont = SubsetTag(face.Used) + '+' + name;
    // Descriptor measures are in thousandths of the em: an ascent of 1900 at 2048 units per em
    // becomes 928.
    const double scale = 1000.0 / info.UnitsPerEm;

    int programObject = 0;
    if (!program.isEmpty()) {
        programObject = file_.Reserve();
        TPdfBytes entries;
        entries << "/Length1 ";
        entries.Int(program.size());
        file_.Stream(
            programObject, entries.Data(),
            std::string_view(program.constData(), static_cast<std::size_t>(program.size())));
    }

    TCidFontObjects objects;
    objects.Descriptor = file_.Reserve();
    TPdfBytes d;
    // The bits add up: a fixed-pitch italic face gets 32 + 1 + 64 = 97.
    int flags = 32; // text characters
    if (info.FixedPitch) flags |= 1;
    if (info.ItalicAngle != 0 || raw.style() != QFont::StyleNormal) flags |= 64;
    d << "<</Type /FontDescriptor /FontName ";
    d.Name(std::string_view(baseFont.constData(), static_cast<std::size_t>(baseFont.size())));
    d << " /Flags ";
    d.Int(flags) << " /FontBBox [";
    d.Int(std::lrint(info.XMin * scale)) << ' ';
    d.Int(std::lrint(info.YMin * scale)) << ' ';
    d.Int(std::lrint(info.XMax * scale)) << ' ';
    d.Int(std::lrint(info.YMax * scale)) << "] /ItalicAngle ";
    d.Real(info.ItalicAngle) << " /Ascent ";
    d.Int(std::lrint(info.Ascent * scale)) << " /Descent ";
    d.Int(std::lrint(info.Descent * scale)) << " /CapHeight ";
    d.Int(std::lrint(info.CapHeight * scale)) << " /StemV ";
    // The stem width is estimated from the weight in whole numbers: 400 gives 10 + 85 = 95, and
    // weights up to 50 give 10.
    d.Int(10 + 220 * std::max(info.Weight - 50, 0) / 900);
    // Without a subset the descriptor names no font file, and the rest is written all the same.
    if (programObject) {
        d << " /FontFile2 ";
        d.Ref(programObject);
    }
    d << ">>";
    file_.Object(objects.Descriptor, d.Data());

    TUnicodeMap map;
    for (std::size_t glyph = 1; glyph < face.Unicode.size(); ++glyph)
        if (face.Unicode[glyph] != 0)
            map.emplace_back(static_cast<std::uint32_t>(glyph), face.Unicode[glyph]);
    objects.ToUnicode = file_.Reserve();
    WriteToUnicode(file_, objects.ToUnicode, 2, map);

    const std::string_view base(baseFont.constData(), static_cast<std::size_t>(baseFont.size()));
    for (int index : face.Resources) {
        const TResource& resource = resources_[static_cast<std::size_t>(index)];
        // The number reserved in ResourceFor, which the dictionary refers to; the descendant is
        // new for each size.
        objects.Font = resource.Object;
        objects.Descendant = file_.Reserve();
        WriteCidFont(file_, objects, base, resource.Widths, resource.PixelSize);
    }
}

// The character map depends only on the block, so it is written once per block and shared by the
// sizes.
void TPdfFonts::WriteOutlinedFace(const TFace& face) {
    std::vector<int> toUnicode(face.Blocks.size(), 0);
    for (std::size_t block = 0; block < face.Blocks.size(); ++block) {
        TUnicodeMap map;
        const std::vector<std::uint16_t>& glyphs = face.Blocks[block];
        // Starts at 0, unlike the map in WriteFace: these are codes within the block, and code 0
        // may be any glyph.
        for (std::size_t code = 0; code < glyphs.size(); ++code)
            if (glyphs[code] != 0 && face.Unicode[glyphs[code]] != 0)
                map.emplace_back(static_cast<std::uint32_t>(code), face.Unicode[glyphs[code]]);
        toUnicode[block] = file_.Reserve();
        WriteToUnicode(file_, toUnicode[block], 1, map);
    }
    for (int index : face.Resources) {
        const TResource& resource = resources_[static_cast<std::size_t>(index)];
        const auto block = static_cast<std::size_t>(resource.Block);
        // A copy, so that setting the size leaves the face's own Raw as it was. The outlines must
        // come at the size the widths were measured at.
        QRawFont raw = face.Raw;
        raw.setPixelSize(resource.PixelSize);
        std::vector<QPainterPath> outlines;
        // Block order is code order, so outlines[code] and Widths[code] belong to the same glyph.
        for (std::uint16_t glyph : face.Blocks[block])
            outlines.push_back(raw.pathForGlyph(glyph));
        WriteType3Font(file_, resource.Object, toUnicode[block], outlines, resource.Widths,
                       resource.PixelSize);
    }
}

} // namespace vellix
