// The TrueType program a PDF embeds: outlines of the glyphs used only, every glyph at its
// own id, a table directory and checksums a font reader accepts, and damaged tables
// refused rather than read out of bounds.

#include "platform/pdf/TrueTypeFile.h"

#include <gtest/gtest.h>
#include <map>
#include <QFont>
#include <QPainterPath>
#include <QRawFont>
#include <string>
#include <string_view>

using namespace vellix;

namespace {

// Qt's font matching turns a Windows family name into an installed face, which for arial is
// expected to be Liberation Sans. The 64-pixel size matches the one the subset is loaded at below,
// so bounds and advances compare without scaling.
QRawFont Face(const char* family, bool bold = false) {
    QFont font(QString::fromLatin1(family));
    font.setBold(bold);
    font.setPixelSize(64);
    return QRawFont::fromFont(font);
}

// The lambda holds its own copy of the raw font, so the source stays usable when it was built from
// a temporary, as in TablesOf(Face("courier new")).
TFontTableSource TablesOf(const QRawFont& raw) {
    return [raw](const char* tag) { return raw.fontTable(tag); };
}

// The count goes in as the room in the output, here one glyph. A single UTF-16 unit is looked up,
// so a character that needs a surrogate pair cannot be asked for.
quint32 GlyphOf(const QRawFont& raw, QChar c) {
    quint32 glyph = 0;
    int count = 1;
    raw.glyphIndexesForChars(&c, 1, &glyph, &count);
    return glyph;
}

// Reads four bytes as a big-endian number, the byte order of TrueType files: 00 01 00 00 gives
// 65536. The caller must make sure that four bytes are there. The cast keeps a byte above 0x7F
// from being extended with sign bits.
std::uint32_t Word(const QByteArray& data, qsizetype at) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<unsigned char>(data[at + i]);
    return value;
}

// The TrueType checksum: big-endian words added modulo 2^32, with a last partial word filled up
// with zeros. The six bytes 00 00 00 01 00 02 give 1 + 0x00020000 = 0x00020001.
std::uint32_t Sum(const QByteArray& data, qsizetype from, qsizetype length) {
    std::uint32_t sum = 0;
    for (qsizetype at = from; at < from + length; at += 4) {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word = (word << 8) |
                   (at + i < from + length ? static_cast<unsigned char>(data[at + i]) : 0u);
        sum += word;
    }
    return sum;
}

} // namespace

TEST(TrueTypeFile, ReadsWhatTheFontDescriptorSays) {
    const QRawFont sans = Face("arial");
    ASSERT_TRUE(sans.isValid());
    const TTrueTypeInfo info = ReadTrueTypeInfo(TablesOf(sans));
    EXPECT_TRUE(info.Valid);
    EXPECT_EQ(info.UnitsPerEm, 2048);
    EXPECT_EQ(info.PostScriptName, "LiberationSans");
    EXPECT_FALSE(info.FixedPitch);
    EXPECT_GT(info.Ascent, 0);
    EXPECT_LT(info.Descent, 0);
    EXPECT_GT(info.GlyphCount, 1000);
    EXPECT_TRUE(ReadTrueTypeInfo(TablesOf(Face("courier new"))).FixedPitch);
    EXPECT_EQ(ReadTrueTypeInfo(TablesOf(Face("arial", true))).Weight, 700);
}

TEST(TrueTypeFile, KeepsTheOutlinesOfTheGlyphsUsedAtTheirOwnIds) {
    const QRawFont sans = Face("arial");
    ASSERT_TRUE(sans.isValid());
    const TTrueTypeInfo info = ReadTrueTypeInfo(TablesOf(sans));
    // One flag for each glyph, indexed by glyph id.
    std::vector<bool> used(static_cast<std::size_t>(info.GlyphCount), false);
    const quint32 a = GlyphOf(sans, u'A');
    const quint32 eAcute = GlyphOf(sans, u'é');
    const quint32 z = GlyphOf(sans, u'Z');
    // Z is left unmarked on purpose, as the glyph whose outline must be gone.
    used[a] = used[eAcute] = true;
    const QByteArray subset = BuildTrueTypeSubset(TablesOf(sans), used);
    ASSERT_FALSE(subset.isEmpty());
    // The whole new file is held against a quarter of the original outlines alone, so a builder
    // that copied every outline would fail here.
    EXPECT_LT(subset.size(), sans.fontTable("glyf").size() / 4);

    const QRawFont loaded(subset, 64);
    ASSERT_TRUE(loaded.isValid());
    EXPECT_EQ(loaded.pathForGlyph(a).boundingRect(), sans.pathForGlyph(a).boundingRect());
    // A composite glyph keeps the glyphs it is built from.
    EXPECT_EQ(loaded.pathForGlyph(eAcute).boundingRect(), sans.pathForGlyph(eAcute).boundingRect());
    // The slot of an unused glyph stays, so that later ids do not shift, but it holds no outline.
    EXPECT_TRUE(loaded.pathForGlyph(z).isEmpty());
    // Advances stay with their glyphs.
    EXPECT_EQ(loaded.advancesForGlyphIndexes({a, z}), sans.advancesForGlyphIndexes({a, z}));
}

TEST(TrueTypeFile, AProgramOfBlankGlyphsKeepsItsGlyphTable) {
    // A face whose missing-glyph box is blank, drawing only blanks: none of the glyphs kept
    // has an outline. The program still needs its 'glyf' table to be a TrueType program.
    const QRawFont sans = Face("arial");
    const TFontTableSource arial = TablesOf(sans);
    const TTrueTypeInfo info = ReadTrueTypeInfo(arial);
    const QByteArray head = arial("head");
    ASSERT_GE(head.size(), 54);
    // Bytes 50 and 51 of 'head' give the format of 'loca': zero means two-byte entries, otherwise
    // four-byte ones. The size check above covers this read.
    const int entry = (head[50] != 0 || head[51] != 0) ? 4 : 2;
    // A glyph's length is the difference between its location and the next one, so a table of
    // zeros makes every glyph empty. It takes one entry more than there are glyphs. The lambda
    // refers to the locals above and must not outlive them.
    const TFontTableSource blank = [&](const char* tag) {
        if (std::string_view(tag) == "loca")
            return QByteArray(static_cast<qsizetype>(info.GlyphCount + 1) * entry, '\0');
        return arial(tag);
    };
    std::vector<bool> used(static_cast<std::size_t>(info.GlyphCount), false);
    used[GlyphOf(sans, u' ')] = true;
    const QByteArray subset = BuildTrueTypeSubset(blank, used);
    ASSERT_GE(subset.size(), 12);
    std::map<std::string, std::uint32_t> lengths;
    // The table count is the upper half of the word at offset 4: 0x000A0080 means 10 tables. The
    // directory starts at 12 with entries of 16 bytes, tag first and length in the last four, so
    // the first length stands at 24.
    for (std::uint32_t t = 0; t < (Word(subset, 4) >> 16); ++t)
        lengths[subset.mid(12 + 16 * t, 4).toStdString()] = Word(subset, 12 + 16 * t + 12);
    ASSERT_TRUE(lengths.contains("glyf"));
    EXPECT_GT(lengths["glyf"], 0u) << "a table of no length reads as none";
    EXPECT_TRUE(QRawFont(subset, 12).isValid());
}

TEST(TrueTypeFile, EveryTableAndTheWholeFileAddUpToTheirChecksums) {
    const QRawFont sans = Face("arial");
    ASSERT_TRUE(sans.isValid());
    // Ten flags for a font of over a thousand glyphs: the list may be shorter than the glyph
    // count.
    std::vector<bool> used(10, true);
    const QByteArray file = BuildTrueTypeSubset(TablesOf(sans), used);
    ASSERT_GE(file.size(), 12);
    const int tables = static_cast<int>(Word(file, 4) >> 16);
    std::map<QByteArray, int> offsets;
    QByteArray previous;
    for (int i = 0; i < tables; ++i) {
        const qsizetype entry = 12 + 16 * i;
        const QByteArray tag = file.mid(entry, 4);
        // The empty starting value sorts before any tag, so the first table passes. The strict
        // comparison also rules out a tag that appears twice.
        EXPECT_LT(previous, tag) << "tables sorted by tag";
        previous = tag;
        const auto offset = static_cast<qsizetype>(Word(file, entry + 8));
        const auto length = static_cast<qsizetype>(Word(file, entry + 12));
        EXPECT_EQ(offset % 4, 0) << tag.toStdString();
        // This has to stop the test, because Sum reads the range without checking it.
        ASSERT_LE(offset + length, file.size()) << tag.toStdString();
        // The sum stored for 'head' is taken while its adjustment field is zero. The field is
        // filled in afterwards, so adding up the finished table gives another value.
        if (tag != "head") {
            EXPECT_EQ(Word(file, entry + 4), Sum(file, offset, length)) << tag.toStdString();
        }
        offsets[tag] = static_cast<int>(offset);
    }
    for (const char* tag : {"glyf", "head", "hhea", "hmtx", "loca", "maxp"})
        EXPECT_TRUE(offsets.count(tag)) << tag;
    EXPECT_FALSE(offsets.count("GPOS"));
    // The adjustment in 'head' is this constant minus the sum of the file with the field at zero.
    // Adding the field back therefore brings the whole file to the constant, modulo 2^32.
    EXPECT_EQ(Sum(file, 0, file.size()), 0xB1B0AFBAu);
}

TEST(TrueTypeFile, DamagedTablesAreRefusedOrReadAsEmpty) {
    const QRawFont sans = Face("arial");
    ASSERT_TRUE(sans.isValid());
    const std::vector<bool> used(300, true);
    // Each case damages one table. Those marked as refused must give no program at all, the others
    // one that still loads.
    const struct {
        const char* what;
        const char* tag;
        QByteArray (*damage)(QByteArray);
        bool refused;
    } cases[] = {
        {"no glyph table", "glyf", [](QByteArray) { return QByteArray(); }, true},
        {"a short location table", "loca", [](QByteArray t) { return t.left(20); }, true},
        {"a short header", "head", [](QByteArray t) { return t.left(20); }, true},
        {"locations past the end of the glyphs", "loca",
         [](QByteArray t) {
             // The first 40 bytes stay intact. After them the high byte of each big-endian pair
             // becomes FF, which turns the locations into very large offsets.
             for (qsizetype at = 40; at + 1 < t.size(); at += 2)
                 t[at] = '\xFF';
             return t;
         },
         false},
        {"a glyph table cut short", "glyf", [](QByteArray t) { return t.left(t.size() / 3); },
         false},
    };
    for (const auto& c : cases) {
        // Only the table named by the case goes through its damage function; the rest come
        // straight from the font, so a failure points to that one table.
        const TFontTableSource tables = [&](const char* tag) {
            const QByteArray table = sans.fontTable(tag);
            return qstrcmp(tag, c.tag) == 0 ? c.damage(table) : table;
        };
        const QByteArray subset = BuildTrueTypeSubset(tables, used);
        EXPECT_EQ(subset.isEmpty(), c.refused) << c.what;
        // The reader and the builder must agree on which fonts are usable: Valid is false in the
        // same cases in which the subset is empty.
        EXPECT_EQ(ReadTrueTypeInfo(tables).Valid, !c.refused) << c.what;
        if (!subset.isEmpty()) {
            EXPECT_TRUE(QRawFont(subset, 12).isValid()) << c.what;
        }
    }
}
