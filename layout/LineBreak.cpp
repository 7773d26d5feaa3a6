#include "layout/LineBreak.h"

#include "layout/TextSteps.h"

#include <algorithm>

namespace vellix {

int FindBreak(QStringView line, int maxWidth, const TRowMeasure& measure) {
    return FindBreakAfterFit(line, measure.FittingPrefix(line, maxWidth));
}

int FindBreakAfterFit(QStringView line, int fit) {
    const int length = static_cast<int>(line.size());
    // Widths grow with the prefix, so every n up to `fit` is narrow enough and none beyond.
    const int top = std::min(length - 2, fit);
    // 1-based character n of the line.
    const auto at = [&](int n) { return line[n - 1]; };

    int g = 1;
    for (int n = top; n >= 1; --n) {
        if (at(n) == u' ' || IsWordChar(at(n)) != IsWordChar(at(n + 1))) {
            g = n;
            break;
        }
    }
    if (g < 10 && g + 1 <= length && !IsWordChar(at(g + 1))) g = top >= 1 ? top : 1;
    return g;
}

} // namespace vellix
