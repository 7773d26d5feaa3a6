/*
 * Adds up fractional advances and rounds the sum, not the single characters, so TextWidth and
 * FittingPrefix agree on the width of a prefix.
 */
#include "platform/drawing/AdvanceMeasure.h"

#include "platform/Rounding.h"

namespace vellix {

int TAdvanceMeasure::TextWidth(QStringView text) const {
    double sum = 0;
    for (QChar c : text)
        sum += AdvanceOf(c.unicode());
    return static_cast<int>(Round(sum));
}

int TAdvanceMeasure::FittingPrefix(QStringView text, int maxWidth) const {
    if (maxWidth <= 0) return -1;
    double sum = 0;
    const double narrower = SurelyNarrower(maxWidth);
    for (qsizetype i = 0; i < text.size(); ++i) {
        sum += AdvanceOf(text[i].unicode());
        // The first test spares a rounding for sums clearly below the limit. With maxWidth 11, a
        // sum of 10.5 passes it, rounds to the even 10 and still fits.
        if (sum >= narrower && Round(sum) >= maxWidth) return static_cast<int>(i);
    }
    return static_cast<int>(text.size());
}

bool TAdvanceMeasure::Fits(QStringView text, int maxWidth) const {
    return FittingPrefix(text, maxWidth) == text.size();
}

} // namespace vellix
