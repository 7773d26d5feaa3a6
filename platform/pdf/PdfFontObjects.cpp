/*
 * Turns code maps, widths and outlines into PDF font objects, written through TPdfFile under
 * object numbers the caller passes in. The three writers share no state: each builds its text in
 * local TPdfBytes buffers and hands it over once complete. A font refers to its descriptor and
 * ToUnicode map by number, so their order in the file does not matter. The Type 3 writer also
 * reserves a number of its own for each glyph procedure.
 */
#include "platform/pdf/PdfFontObjects.h"

#include "platform/pdf/PdfBytes.h"
#include "platform/pdf/PdfFile.h"

#include <algorithm>
#include <cmath>
#include <QString>

namespace vellix {

namespace {

// The high byte goes first, and the length has to match the codespace range: code 0x0123 in two
// bytes gives 01 23. One-byte codes must stay below 256.
void AppendCode(TPdfBytes& out, std::uint32_t code, int bytes) {
    std::string raw;
    if (bytes == 2) raw.push_back(static_cast<char>((code >> 8) & 0xFF));
    raw.push_back(static_cast<char>(code & 0xFF));
    out.Hex(raw);
}

// The target of a bfchar entry is UTF-16, high byte first. A character above U+FFFF becomes a
// surrogate pair: U+1F600 gives D8 3D DE 00.
void AppendUtf16(TPdfBytes& out, char32_t c) {
    const QString text = QString::fromUcs4(&c, 1);
    std::string bytes;
    for (QChar unit : text) {
        bytes.push_back(static_cast<char>(unit.unicode() >> 8));
        bytes.push_back(static_cast<char>(unit.unicode() & 0xFF));
    }
    out.Hex(bytes);
}

} // namespace

void WriteToUnicode(TPdfFile& file, int object, int codeBytes, const TUnicodeMap& map) {
    TUnicodeMap sorted = map;
    std::sort(sorted.begin(), sorted.end());
    TPdfBytes cmap;
    cmap << "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
            "/CIDSystemInfo <</Registry (Adobe) /Ordering (UCS) /Supplement 0>> def\n"
            "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
            "1 begincodespacerange\n";
    cmap << (codeBytes == 2 ? "<0000> <FFFF>" : "<00> <FF>") << "\nendcodespacerange\n";
    // At most a hundred entries to a block, as the CMap format wants.
    for (std::size_t start = 0; start < sorted.size(); start += 100) {
        const std::size_t end = std::min(sorted.size(), start + 100);
        cmap.Int(static_cast<long long>(end - start)) << " beginbfchar\n";
        for (std::size_t i = start; i < end; ++i) {
            AppendCode(cmap, sorted[i].first, codeBytes);
            cmap << ' ';
            AppendUtf16(cmap, sorted[i].second);
            cmap << '\n';
        }
        cmap << "endbfchar\n";
    }
    cmap << "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
    file.Stream(object, {}, cmap.Data());
}

void WriteCidFont(TPdfFile& file, const TCidFontObjects& objects, std::string_view baseFont,
                  const std::vector<double>& widths, double pixelSize) {
    TPdfBytes type0;
    type0 << "<</Type /Font /Subtype /Type0 /BaseFont ";
    type0.Name(baseFont) << " /Encoding /Identity-H /DescendantFonts [";
    type0.Ref(objects.Descendant) << "] /ToUnicode ";
    type0.Ref(objects.ToUnicode) << ">>";
    file.Object(objects.Font, type0.Data());

    // Widths in thousandths of the font size, in runs of consecutive glyphs.
    TPdfBytes runs;
    const double scale = 1000.0 / pixelSize;
    std::size_t glyph = 0;
    while (glyph < widths.size()) {
        if (std::isnan(widths[glyph])) {
            ++glyph;
            continue;
        }
        // The width here is not NaN, so the inner loop advances by at least one glyph and the
        // outer loop ends. At a pixel size of 20 the widths NaN, 10, 12, NaN, 5 give the runs 1
        // [500 600] and 4 [250].
        runs.Int(static_cast<long long>(glyph)) << " [";
        for (; glyph < widths.size() && !std::isnan(widths[glyph]); ++glyph)
            runs.Fine(widths[glyph] * scale) << ' ';
        runs << "] ";
    }
    TPdfBytes cid;
    cid << "<</Type /Font /Subtype /CIDFontType2 /BaseFont ";
    cid.Name(baseFont) << " /CIDSystemInfo <</Registry (Adobe) /Ordering (Identity) /Supplement 0>>"
                          " /FontDescriptor ";
    // A glyph left out of /W falls back to the /DW of 0.
    cid.Ref(objects.Descriptor) << " /DW 0 /W [" << runs.Data() << "] /CIDToGIDMap /Identity>>";
    file.Object(objects.Descendant, cid.Data());
}

void WriteType3Font(TPdfFile& file, int object, int toUnicode,
                    const std::vector<QPainterPath>& outlines, const std::vector<double>& widths,
                    double pixelSize) {
    // Glyph space is page units, y upwards; the font matrix takes it to a 1-unit font size.
    const std::size_t count = std::min(outlines.size(), widths.size());
    TPdfBytes procs;
    TPdfBytes differences;
    TPdfBytes widthList;
    QRectF fontBox;
    for (std::size_t code = 0; code < count; ++code) {
        // NaN cannot be written as a PDF number, and skipping the code would shift the widths
        // after it, so an unused code gets 0.
        const double width = std::isnan(widths[code]) ? 0 : widths[code];
        widthList.Fine(width) << ' ';
        const QPainterPath& path = outlines[code];
        const QRectF box = path.boundingRect();
        fontBox |= box;
        TPdfBytes glyph;
        // The d1 operator takes the advance, then the box as left, bottom, right, top. Qt's y runs
        // downwards, so a box from top -8 to bottom 2 is written with a lower edge of -2 and an
        // upper edge of 8.
        glyph.Fine(width) << " 0 ";
        glyph.Real(box.left()) << ' ';
        glyph.Real(-box.bottom()) << ' ';
        glyph.Real(box.right()) << ' ';
        glyph.Real(-box.top()) << " d1\n";
        for (int i = 0; i < path.elementCount(); ++i) {
            const QPainterPath::Element e = path.elementAt(i);
            // Qt stores a cubic curve as three elements in a row: two control points and the end
            // point. They are consumed together, 2 here and 1 by the loop's own increment.
            if (e.isCurveTo() && i + 2 < path.elementCount()) {
                const QPainterPath::Element c2 = path.elementAt(i + 1);
                const QPainterPath::Element end = path.elementAt(i + 2);
                glyph.Real(e.x) << ' ';
                glyph.Real(-e.y) << ' ';
                glyph.Real(c2.x) << ' ';
                glyph.Real(-c2.y) << ' ';
                glyph.Real(end.x) << ' ';
                glyph.Real(-end.y) << " c\n";
                i += 2;
                continue;
            }
            glyph.Real(e.x) << ' ';
            glyph.Real(-e.y) << (e.isMoveTo() ? " m\n" : " l\n");
        }
        glyph << "f\n";
        const int proc = file.Reserve();
        file.Stream(proc, {}, glyph.Data());
        procs << "/g";
        procs.Int(static_cast<long long>(code)) << ' ';
        procs.Ref(proc) << ' ';
        // /Differences names consecutive codes from 0, so the names must be added in code order
        // without gaps. They are also the keys of /CharProcs.
        differences << "/g";
        differences.Int(static_cast<long long>(code)) << ' ';
    }
    TPdfBytes font;
    font << "<</Type /Font /Subtype /Type3 /FontBBox [";
    font.Real(fontBox.left()) << ' ';
    font.Real(-fontBox.bottom()) << ' ';
    font.Real(fontBox.right()) << ' ';
    font.Real(-fontBox.top()) << "] /FontMatrix [";
    // At a pixel size of 20 an advance of 10 page units becomes 10 / 20 = 0.5 of the font size.
    font.Fine(1 / pixelSize) << " 0 0 ";
    font.Fine(1 / pixelSize) << " 0 0] /CharProcs <<" << procs.Data()
                             << ">> /Encoding <</Type /Encoding /Differences [0 "
                             << differences.Data() << "]>> /FirstChar 0 /LastChar ";
    font.Int(count == 0 ? 0 : static_cast<long long>(count - 1))
        << " /Widths [" << widthList.Data() << "] /Resources <<>> /ToUnicode ";
    font.Ref(toUnicode) << ">>";
    file.Object(object, font.Data());
}

} // namespace vellix
