/*
 * Reads the metrics and name of a TrueType face from its raw tables, and builds a smaller font
 * file that holds outlines only for the glyphs in use. Both entry points fetch tables by tag
 * through the caller's source and decode them with the same big-endian helpers. The subset is
 * built in stages: glyph offsets are read, composite glyphs pull in their parts, the outline and
 * offset tables are rewritten, and the file is assembled around them. Checksums come at the end
 * because they depend on the final bytes.
 */
#include "platform/pdf/TrueTypeFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

namespace vellix {

namespace {

// Goes through unsigned char because plain char may be signed, and a byte such as 0x80 would then
// spread its sign over the upper bits. There is no range check here, so callers test the position
// first.
std::uint32_t U8(const QByteArray& data, qsizetype at) {
    return static_cast<unsigned char>(data[at]);
}

// Big-endian reads that give 0 past the end: a damaged table reads as empty, never out of
// bounds.
std::uint32_t U16(const QByteArray& data, qsizetype at) {
    if (at < 0 || at + 2 > data.size()) return 0;
    return (U8(data, at) << 8) | U8(data, at + 1);
}

// Narrowing to 16 bits before widening restores the sign: 0xFFFF gives -1, not 65535.
int S16(const QByteArray& data, qsizetype at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(U16(data, at)));
}

std::uint32_t U32(const QByteArray& data, qsizetype at) {
    return (U16(data, at) << 16) | U16(data, at + 2);
}

// Overwrites bytes that must already exist; the Append functions are the ones that grow the array.
void PutU16(QByteArray& data, qsizetype at, std::uint32_t value) {
    data[at] = static_cast<char>((value >> 8) & 0xFF);
    data[at + 1] = static_cast<char>(value & 0xFF);
}

void PutU32(QByteArray& data, qsizetype at, std::uint32_t value) {
    PutU16(data, at, value >> 16);
    PutU16(data, at + 2, value & 0xFFFF);
}

void AppendU16(QByteArray& data, std::uint32_t value) {
    data.append(static_cast<char>((value >> 8) & 0xFF));
    data.append(static_cast<char>(value & 0xFF));
}

void AppendU32(QByteArray& data, std::uint32_t value) {
    AppendU16(data, value >> 16);
    AppendU16(data, value & 0xFFFF);
}

// Adds up big-endian 32-bit words, wrapping on overflow. A short last word is filled with zeros,
// so a table gives the same sum with or without its padding: bytes 00 00 00 01 02 give 0x00000001
// + 0x02000000 = 0x02000001.
std::uint32_t Checksum(const QByteArray& data) {
    std::uint32_t sum = 0;
    for (qsizetype at = 0; at < data.size(); at += 4) {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word = (word << 8) | (at + i < data.size() ? U8(data, at + i) : 0);
        sum += word;
    }
    return sum;
}

// The PostScript name (name id 6), from a Windows Unicode or a Macintosh record.
QString PostScriptName(const QByteArray& name) {
    const std::uint32_t count = U16(name, 2);
    const std::uint32_t strings = U16(name, 4);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Records of 12 bytes follow a 6-byte header, and their string offsets count from the
        // start of the string storage.
        const qsizetype record = 6 + 12 * static_cast<qsizetype>(i);
        if (record + 12 > name.size()) break;
        if (U16(name, record + 6) != 6) continue;
        const std::uint32_t platform = U16(name, record);
        const qsizetype length = U16(name, record + 8);
        const qsizetype at = strings + U16(name, record + 10);
        // A string that runs past the table is skipped rather than ending the search, since a
        // later record may still be usable.
        if (at + length > name.size()) continue;
        QString text;
        if (platform == 3 || platform == 0) {
            // These platforms store UTF-16 in big-endian order; an odd last byte is dropped.
            for (qsizetype k = 0; k + 1 < length; k += 2)
                text.append(QChar(static_cast<char16_t>(U16(name, at + k))));
        } else if (platform == 1) {
            text = QString::fromLatin1(name.constData() + at, length);
        }
        if (!text.isEmpty()) return text;
    }
    return {};
}

// Glyph g occupies the bytes from offsets[g] up to offsets[g + 1]; equal offsets mean an empty
// glyph.
struct TGlyphs {
    std::vector<std::uint32_t> offsets; // GlyphCount + 1 offsets into glyf
};

// On success the offsets never decrease and never pass glyfSize, so later code can subtract
// neighbours without wrapping. With 200 bytes of glyf, stored offsets 0, 120, 80, 300 become 0,
// 120, 120, 200.
bool ReadLoca(const QByteArray& loca, bool longOffsets, int count, qsizetype glyfSize,
              TGlyphs& glyphs) {
    const qsizetype need = (count + 1) * (longOffsets ? 4 : 2);
    if (count <= 0 || loca.size() < need) return false;
    glyphs.offsets.resize(static_cast<std::size_t>(count) + 1);
    std::uint32_t previous = 0;
    for (int i = 0; i <= count; ++i) {
        // The short format stores half the byte offset, so a stored 50 means byte 100.
        std::uint32_t offset = longOffsets ? U32(loca, 4 * i) : 2 * U16(loca, 2 * i);
        // An offset that runs backwards or past the table makes its glyph empty.
        offset = std::clamp<std::uint32_t>(offset, previous, static_cast<std::uint32_t>(glyfSize));
        glyphs.offsets[static_cast<std::size_t>(i)] = offset;
        previous = offset;
    }
    return true;
}

// Adds the glyphs a composite glyph is built from.
void AddComponents(const QByteArray& glyf, std::uint32_t start, std::uint32_t end,
                   std::vector<bool>& keep, std::vector<int>& pending) {
    // A glyph starts with a 10-byte header whose first field, the contour count, is negative for a
    // composite.
    if (end - start < 10 || S16(glyf, start) >= 0) return;
    qsizetype at = start + 10;
    constexpr std::uint32_t kWords = 0x0001, kScale = 0x0008, kMore = 0x0020, kXYScale = 0x0040,
                            kTwoByTwo = 0x0080;
    std::uint32_t flags = 0;
    do {
        if (at + 4 > static_cast<qsizetype>(end)) return;
        flags = U16(glyf, at);
        const std::uint32_t component = U16(glyf, at + 2);
        // A glyph is queued only when first marked, so components that refer to each other in a
        // circle cannot loop forever.
        if (component < keep.size() && !keep[component]) {
            keep[component] = true;
            pending.push_back(static_cast<int>(component));
        }
        // The record length depends on its flags: 0x0029 means word arguments, one scale and more
        // to come, so the step is 4 + 4 + 2 = 10 bytes.
        at += 4 + ((flags & kWords) ? 4 : 2);
        if (flags & kScale)
            at += 2;
        else if (flags & kXYScale)
            at += 4;
        else if (flags & kTwoByTwo)
            at += 8;
    } while (flags & kMore);
}

} // namespace

TTrueTypeInfo ReadTrueTypeInfo(const TFontTableSource& tables) {
    TTrueTypeInfo info;
    const QByteArray head = tables("head");
    const QByteArray hhea = tables("hhea");
    const QByteArray maxp = tables("maxp");
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6) return info;
    info.UnitsPerEm = static_cast<int>(U16(head, 18));
    if (info.UnitsPerEm <= 0) info.UnitsPerEm = 1000;
    info.XMin = S16(head, 36);
    info.YMin = S16(head, 38);
    info.XMax = S16(head, 40);
    info.YMax = S16(head, 42);
    info.GlyphCount = static_cast<int>(U16(maxp, 4));
    info.Ascent = S16(hhea, 4);
    info.Descent = S16(hhea, 6);
    // The ascent stands in for the cap height unless OS/2 is version 2 or later and long enough to
    // hold the real value.
    info.CapHeight = info.Ascent;
    const QByteArray os2 = tables("OS/2");
    if (os2.size() >= 6) info.Weight = static_cast<int>(U16(os2, 4));
    if (os2.size() >= 90 && U16(os2, 0) >= 2) info.CapHeight = S16(os2, 88);
    const QByteArray post = tables("post");
    if (post.size() >= 16) {
        // The angle is signed 16.16 fixed point: 0xFFF40000 gives -12.0.
        info.ItalicAngle = static_cast<std::int32_t>(U32(post, 4)) / 65536.0;
        info.FixedPitch = U32(post, 12) != 0;
    }
    info.PostScriptName = PostScriptName(tables("name"));
    // Exactly what BuildTrueTypeSubset needs, so that a face said to be valid embeds.
    const bool longOffsets = S16(head, 50) != 0;
    info.Valid = info.GlyphCount > 0 && !tables("glyf").isEmpty() && !tables("hmtx").isEmpty() &&
                 tables("loca").size() >= (info.GlyphCount + 1) * (longOffsets ? 4 : 2);
    return info;
}

// Glyph numbers stay as they were, so the copied cmap and hmtx tables and the references inside
// composites still fit. Entries of `used` beyond the glyph count are ignored, and a missing
// required table gives an empty result.
QByteArray BuildTrueTypeSubset(const TFontTableSource& tables, const std::vector<bool>& used) {
    QByteArray head = tables("head");
    const QByteArray maxp = tables("maxp");
    const QByteArray glyf = tables("glyf");
    const QByteArray loca = tables("loca");
    if (head.size() < 54 || maxp.size() < 6 || glyf.isEmpty() || tables("hhea").size() < 36 ||
        tables("hmtx").isEmpty())
        return {};
    const int count = static_cast<int>(U16(maxp, 4));
    TGlyphs glyphs;
    if (!ReadLoca(loca, S16(head, 50) != 0, count, glyf.size(), glyphs)) return {};

    std::vector<bool> keep(static_cast<std::size_t>(count), false);
    // Glyph 0 is kept whatever the caller asks for, as it is the one shown for missing characters.
    std::vector<int> pending{0};
    keep[0] = true;
    for (std::size_t g = 0; g < used.size() && g < keep.size(); ++g)
        if (used[g] && !keep[g]) {
            keep[g] = true;
            pending.push_back(static_cast<int>(g));
        }
    while (!pending.empty()) {
        const auto g = static_cast<std::size_t>(pending.back());
        pending.pop_back();
        AddComponents(glyf, glyphs.offsets[g], glyphs.offsets[g + 1], keep, pending);
    }

    // Long offsets always: the table stays valid however the kept glyphs add up.
    QByteArray newGlyf;
    QByteArray newLoca;
    for (std::size_t g = 0; g < keep.size(); ++g) {
        // The offset is noted before the glyph's bytes, so a dropped glyph starts where the next
        // one does and has no length. Keeping glyphs 0 and 2 of three, with 10 and 20 bytes, gives
        // offsets 0, 12, 12, 32.
        AppendU32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
        if (!keep[g]) continue;
        const std::uint32_t start = glyphs.offsets[g];
        newGlyf.append(glyf.constData() + start, glyphs.offsets[g + 1] - start);
        while (newGlyf.size() % 4 != 0)
            newGlyf.append('\0');
    }
    AppendU32(newLoca, static_cast<std::uint32_t>(newGlyf.size()));
    // When every glyph kept is blank the table would have no bytes, and a table of no length
    // reads as none: a few bytes no glyph points at keep it there.
    if (newGlyf.isEmpty()) newGlyf = QByteArray(4, '\0');
    // Marks the offsets as long to match newLoca; this must precede the copying of head into the
    // table list.
    PutU16(head, 50, 1);
    PutU32(head, 8, 0); // checkSumAdjustment, filled in once the whole file is known

    struct TTable {
        std::array<char, 4> tag;
        QByteArray data;
    };
    std::vector<TTable> out;
    auto add = [&out](const char* tag, QByteArray data) {
        if (data.isEmpty()) return;
        out.push_back({{tag[0], tag[1], tag[2], tag[3]}, std::move(data)});
    };
    QByteArray post = tables("post");
    if (post.size() >= 32) {
        // Glyph names are of no use inside a PDF; version 3 keeps the metrics only.
        post.truncate(32);
        PutU32(post, 0, 0x00030000);
    } else {
        post.clear();
    }
    add("OS/2", tables("OS/2"));
    add("cmap", tables("cmap"));
    add("cvt ", tables("cvt "));
    add("fpgm", tables("fpgm"));
    add("glyf", newGlyf);
    add("head", head);
    add("hhea", tables("hhea"));
    add("hmtx", tables("hmtx"));
    add("loca", newLoca);
    add("maxp", maxp);
    add("name", tables("name"));
    add("post", post);
    add("prep", tables("prep"));
    // The table directory has to be in ascending tag order, which in byte order puts capitals such
    // as OS/2 before lowercase tags.
    std::sort(out.begin(), out.end(), [](const TTable& a, const TTable& b) {
        return std::string_view(a.tag.data(), 4) < std::string_view(b.tag.data(), 4);
    });

    const auto tableCount = static_cast<std::uint32_t>(out.size());
    // Finds the largest power of two within the table count for the directory's search fields: 10
    // tables give 8 and 3, written as 128, 3 and 32.
    std::uint32_t power = 1, log2 = 0;
    while (power * 2 <= tableCount) {
        power *= 2;
        ++log2;
    }
    QByteArray file;
    AppendU32(file, 0x00010000);
    AppendU16(file, tableCount);
    AppendU16(file, power * 16);
    AppendU16(file, log2);
    AppendU16(file, tableCount * 16 - power * 16);
    std::uint32_t offset = 12 + 16 * tableCount;
    qsizetype headOffset = 0;
    for (const TTable& table : out) {
        file.append(table.tag.data(), 4);
        AppendU32(file, Checksum(table.data));
        AppendU32(file, offset);
        AppendU32(file, static_cast<std::uint32_t>(table.data.size()));
        if (std::string_view(table.tag.data(), 4) == "head") headOffset = offset;
        // The directory records the true length, but the offset advances by the padded one,
        // matching the padding written below: a 54-byte table takes 56 bytes.
        offset += (static_cast<std::uint32_t>(table.data.size()) + 3) & ~3u;
    }
    for (const TTable& table : out) {
        file.append(table.data);
        while (file.size() % 4 != 0)
            file.append('\0');
    }
    // Must come last, while the field is still zero: the sum covers the whole file, and the
    // unsigned subtraction wraps as intended.
    PutU32(file, headOffset + 8, 0xB1B0AFBAu - Checksum(file));
    return file;
}

} // namespace vellix
