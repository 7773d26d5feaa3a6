/*
 * Turns pictures and hatches into PDF objects and hands out small indices by which page content
 * names them. Image and Hatch search their lists first and write a new object only on a miss, so
 * repeats cost no more bytes. An index is a position in its vector, so entries are only appended
 * and an index given out stays good. WriteDictionaries pairs the same indices with object numbers,
 * so it has to run after the last Image or Hatch call whose name the pages use.
 */
#include "platform/pdf/PdfPaints.h"

#include "platform/drawing/PainterTarget.h"
#include "platform/pdf/PdfBytes.h"
#include "platform/pdf/PdfFile.h"

#include <string>

namespace vellix {

std::array<std::uint8_t, 8> HatchCell(TBrushStyle style) {
    // Painted by the preview's own target, so the cell is the preview's to the pixel.
    QImage cell(8, 8, QImage::Format_RGB32);
    // Black hatch on a white ground, with a transparent background mode, lets the threshold of 128
    // below tell the two apart.
    cell.fill(Qt::white);
    {
        // The inner scope ends the target's work on the image before its pixels are read.
        TPainterTarget target(cell);
        target.SetBackgroundMode(TBackgroundMode::Transparent);
        target.SetBrush(TBrush{kBlack, style});
        target.FillRect({0, 0, 8, 8});
    }
    std::array<std::uint8_t, 8> rows{};
    // Pixel x sets bit x, so the leftmost pixel is the lowest bit: a row black at 0 and 3 gives 9.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            if (qGray(cell.pixel(x, y)) < 128) rows[static_cast<std::size_t>(y)] |= 1 << x;
    return rows;
}

TPdfPaints::TPdfPaints(TPdfFile& file) : file_(file) {}

int TPdfPaints::Image(const QImage& image) {
    if (image.isNull()) return -1;
    // The registry keeps its pictures for the whole job, so a key names one picture.
    const qint64 key = image.cacheKey();
    for (std::size_t i = 0; i < images_.size(); ++i)
        if (images_[i].Key == key) return static_cast<int>(i);
    images_.push_back({key, WriteImage(image)});
    return static_cast<int>(images_.size() - 1);
}

int TPdfPaints::WriteImage(const QImage& image) {
    // ARGB32 is not premultiplied, so the colour bytes are right to pair with a separate soft
    // mask.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int width = argb.width();
    const int height = argb.height();
    std::string rgb;
    std::string alpha;
    rgb.reserve(static_cast<std::size_t>(width * height * 3));
    alpha.reserve(static_cast<std::size_t>(width * height));
    bool transparent = false;
    for (int y = 0; y < height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            rgb.push_back(static_cast<char>(qRed(line[x])));
            rgb.push_back(static_cast<char>(qGreen(line[x])));
            rgb.push_back(static_cast<char>(qBlue(line[x])));
            alpha.push_back(static_cast<char>(qAlpha(line[x])));
            transparent |= qAlpha(line[x]) != 255;
        }
    }
    TPdfBytes size;
    size << "/Type /XObject /Subtype /Image /Width ";
    size.Int(width) << " /Height ";
    size.Int(height) << " /BitsPerComponent 8 /Interpolate true";
    // Reserved before the mask but written after it; the entries refer to the mask by number, so
    // the order in the file does not matter.
    const int object = file_.Reserve();
    TPdfBytes entries;
    entries << size.Data() << " /ColorSpace /DeviceRGB";
    // One pixel below full alpha is enough to need the mask; for an opaque picture the gathered
    // alpha is dropped.
    if (transparent) {
        const int mask = file_.Reserve();
        TPdfBytes maskEntries;
        maskEntries << size.Data() << " /ColorSpace /DeviceGray";
        file_.Stream(mask, maskEntries.Data(), alpha);
        entries << " /SMask ";
        entries.Ref(mask);
    }
    file_.Stream(object, entries.Data(), rgb);
    return object;
}

// A pattern's matrix maps to the page's own space, not to the mapping current when it is used, so
// one style under two mappings needs two patterns.
int TPdfPaints::Hatch(TBrushStyle style, const TPdfMatrix& matrix) {
    for (std::size_t i = 0; i < patterns_.size(); ++i)
        if (patterns_[i].Style == style && patterns_[i].Matrix == matrix)
            return static_cast<int>(i);
    // The cell in page units: each run of hatch pixels in a row as one unit-high box.
    const std::array<std::uint8_t, 8> rows = HatchCell(style);
    TPdfBytes cell;
    for (int y = 0; y < 8; ++y) {
        int x = 0;
        // Bits 0, 1 and 5 in row y give the boxes "0 y 2 1 re" and "5 y 1 1 re".
        while (x < 8) {
            if (!(rows[static_cast<std::size_t>(y)] & (1 << x))) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < 8 && (rows[static_cast<std::size_t>(y)] & (1 << x)))
                ++x;
            cell.Int(start) << ' ';
            cell.Int(y) << ' ';
            cell.Int(x - start) << " 1 re\n";
        }
    }
    // No colour is set in the cell: PaintType 2 takes it from the operands given at each use.
    cell << "f\n";
    TPdfBytes entries;
    entries << "/Type /Pattern /PatternType 1 /PaintType 2 /TilingType 1 /BBox [0 0 8 8]"
               " /XStep 8 /YStep 8 /Resources <<>> /Matrix [";
    for (double value : matrix)
        entries.Fine(value) << ' ';
    entries << ']';
    const int object = file_.Reserve();
    file_.Stream(object, entries.Data(), cell.Data());
    patterns_.push_back({style, matrix, object});
    return static_cast<int>(patterns_.size() - 1);
}

// Page content and WriteDictionaries both spell names through here, so they cannot differ; image 0
// is "/Im0".
void TPdfPaints::WriteImageName(TPdfBytes& out, int image) {
    out << "/Im";
    out.Int(image);
}

void TPdfPaints::WritePatternName(TPdfBytes& out, int pattern) {
    out << "/P";
    out.Int(pattern);
}

void TPdfPaints::WriteDictionaries(TPdfBytes& out) const {
    out << " /XObject <<";
    for (std::size_t i = 0; i < images_.size(); ++i) {
        WriteImageName(out, static_cast<int>(i));
        out << ' ';
        out.Ref(images_[i].Object);
    }
    out << ">> /Pattern <<";
    for (std::size_t i = 0; i < patterns_.size(); ++i) {
        WritePatternName(out, static_cast<int>(i));
        out << ' ';
        out.Ref(patterns_[i].Object);
    }
    // DeviceRGB beneath the pattern space is why a hatch fill gives three colour values before the
    // pattern's name.
    out << ">> /ColorSpace <<" << kPatternSpace << " [/Pattern /DeviceRGB]>>";
}

} // namespace vellix
