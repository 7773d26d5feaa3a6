// Line numbers beside the code: every n-th source line, and every procedure head, shows its
// number in its file, right-aligned in a narrow grey column left of the bracket gutter. The
// column is sized once a build for its largest number, so every page of it lines up; the
// code moves right by the column only when numbering is on.

#include "layout/SourceCodePrint.h"
#include "platform/drawing/TextMeasure.h"
#include "platform/Rounding.h"
#include "render/VirtCanvas.h"

#include <algorithm>

namespace vellix {

namespace {
// Between a number's right end and the gutter, as between the column's edge and the gutter.
constexpr int kNumberGap = 6;
constexpr TColor kNumberGrey = 0x808080;
constexpr int kSmallestNumberPoints = 5;
} // namespace

void TSourceCodePrint::PrepareLineNumbers(long long largest) {
    numberColumn_ = 0;
    if (Settings.LineNumbersEvery <= 0) return;
    numberFont_ = TFont(Settings.CodeFont.Name,
                        std::max(Settings.CodeFont.Size() - 2, kSmallestNumberPoints));
    numberFont_.Color = kNumberGrey;
    // Room for three digits at least, so short files are numbered like long ones.
    const QString widest(std::max<qsizetype>(3, QString::number(largest).size()), u'9');
    numberColumn_ = MeasureTextWidth(numberFont_, widest) + kNumberGap;
}

void TSourceCodePrint::DrawLineNumber(bool head) {
    const long long number = LineIndex < static_cast<int>(lineNumbers_.size())
                                 ? lineNumbers_[static_cast<size_t>(LineIndex)]
                                 : LineIndex + lineOffset_ + 1LL;
    if (!head && number % Settings.LineNumbersEvery != 0) return;
    TVirtCanvas& canvas = Canvas();
    const TFont rowFont = canvas.Font();
    const QString text = QString::number(number);
    // On the row's baseline, whatever the sizes of the two fonts.
    const int y = Y + static_cast<int>(Round(TTextMetrics::For(rowFont).Ascent() -
                                             TTextMetrics::For(numberFont_).Ascent()));
    const int right = X - BracketGutter - kNumberGap;
    canvas.SetFont(&numberFont_);
    canvas.TextOut(right - canvas.TextWidth(text), y, text);
    canvas.SetFont(&rowFont);
}

} // namespace vellix
