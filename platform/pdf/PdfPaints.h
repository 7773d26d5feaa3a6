#pragma once
// The pictures and hatch patterns of a PDF. A picture becomes an image XObject (with a soft
// mask when it has transparent pixels) the first time a page draws it and is shared by every
// later page. A hatch becomes a tiling pattern of the 8 x 8 cell the preview paints, anchored
// at the page origin as the preview's brush is; its colour is given where it is used.

#include "platform/drawing/Graphics.h"

#include <array>
#include <QImage>
#include <vector>

namespace vellix {

class TPdfBytes;
class TPdfFile;

// Maps page units onto the PDF page's own space (points, y upwards): a b c d e f.
using TPdfMatrix = std::array<double, 6>;

class TPdfPaints {
public:
    explicit TPdfPaints(TPdfFile& file);

    // The image's number; written out when first asked for. -1 for a null image.
    int Image(const QImage& image);
    // The pattern drawing this hatch style on a page whose page units map by `matrix`.
    int Hatch(TBrushStyle style, const TPdfMatrix& matrix);

    static void WriteImageName(TPdfBytes& out, int image);
    static void WritePatternName(TPdfBytes& out, int pattern);
    // The name of the colour space hatches are filled in.
    static constexpr const char* kPatternSpace = "/PCs";

    // The /XObject, /Pattern and /ColorSpace entries of the resources.
    void WriteDictionaries(TPdfBytes& out) const;

private:
    struct TImage {
        qint64 Key;
        int Object;
    };
    struct TPattern {
        TBrushStyle Style;
        TPdfMatrix Matrix;
        int Object;
    };

    int WriteImage(const QImage& image);

    TPdfFile& file_;
    std::vector<TImage> images_;
    std::vector<TPattern> patterns_;
};

// The pixels of the 8 x 8 hatch cell the preview paints at the page origin, row by row:
// bit x of row y set where the hatch colour goes.
std::array<std::uint8_t, 8> HatchCell(TBrushStyle style);

} // namespace vellix
