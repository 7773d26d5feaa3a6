// What the frame and the line flow draw besides code: line-printer shade bands, the
// watermark, the separator between project files and the rule in place of a comment line
// of delimiter characters.

#include "layout/SourceCodePrint.h"
#include "model/SourceModel.h"
#include "platform/Rounding.h"
#include "platform/text/Pos.h"
#include "render/VirtCanvas.h"

namespace vellix {

void TSourceCodePrint::DrawShadeBands() {
    TVirtCanvas& canvas = Canvas();
    const auto [w, h, l, t, r, b] = PageBox();
    const int band = Settings.ShadeBoxHeight * (CodeLineHeight + 5);

    TBrush brush{0xF2F2F2, TBrushStyle::Solid};
    canvas.SetBrush(&brush);
    if (band > 0) {
        for (int yy = TopY; yy + band < BottomLimit; yy += 2 * band) {
            if (Settings.TwoPage)
                canvas.FillRect(l + 2, yy, w - r - 2, yy + band);
            else
                canvas.FillRect(l + BracketGutter, yy, w - r, yy + band);
        }
    }
    brush.Color = kWhite;
    canvas.SetBrush(&brush);
    if (Settings.TwoPage) {
        const int centre = l + static_cast<int>(Round((w - l - r) / 2.0));
        canvas.MoveTo(centre, t);
        canvas.LineTo(centre, h - b);
    }
}

void TSourceCodePrint::DrawWatermark() {
    if (Settings.Watermark.size() < 2) return;
    const auto [w, h, l, t, r, b] = PageBox();
    Canvas().WatermarkText(Settings.Watermark, w - l - r, h - b - t, l, b);
}

void TSourceCodePrint::DrawFileSeparator(const TSourceFile& file) {
    if (Y > 0.75 * PageHeight()) NextColumn();
    TVirtCanvas& canvas = Canvas();
    switch (Settings.FileSep) {
    case 0:
        // The caller has named the new file already (NameAfterFile), so the page this opens,
        // like one the keep-together rule opened, is headed and named after it.
        if (Y != TopY) NextColumn();
        break;
    case 1: {
        const int x2 = RuleEnd(10);
        const auto rules = [&] {
            for (int i = 0; i < 2; ++i) {
                canvas.MoveTo(X, Y);
                canvas.LineTo(x2, Y);
                Y += 5;
            }
        };
        rules();
        canvas.TextOut(X, Y, file.FileName);
        Y += CodeLineHeight + 5;
        rules();
        break;
    }
    default:
        break;
    }
}

bool TSourceCodePrint::CommentDelimiterRule(const QString& line) {
    const QString& delimiter = Settings.CommentDelimiter;
    // Most lines do not hold the delimiter at all; those are told without making the rule.
    if (delimiter.isEmpty() || !Contains(line, delimiter) ||
        !Contains(line, delimiter.repeated(5)))
        return false;
    Canvas().MoveTo(X, Y);
    Canvas().LineTo(RuleEnd(5), Y);
    Y += CodeLineHeight + 5;
    return true;
}

} // namespace vellix
