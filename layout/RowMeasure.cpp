#include "layout/RowMeasure.h"

#include "platform/Rounding.h"

namespace vellix {

int TRowMeasure::TextWidth(QStringView text) const {
    double sum = 0;
    for (qsizetype i = 0; i < text.size(); ++i)
        sum += Advance(i, text[i].unicode());
    return static_cast<int>(Round(sum));
}

int TRowMeasure::FittingPrefix(QStringView text, int maxWidth) const {
    // Nearly every row is in one font: its measure's own loop reads the advances straight
    // from its table, without asking each character's part first. The sum is the same.
    if (OneFont()) return measures_[kCodePart]->FittingPrefix(text, maxWidth);
    if (maxWidth <= 0) return -1;
    double sum = 0;
    const double narrower = TAdvanceMeasure::SurelyNarrower(maxWidth);
    for (qsizetype i = 0; i < text.size(); ++i) {
        sum += Advance(i, text[i].unicode());
        if (sum >= narrower && Round(sum) >= maxWidth) return static_cast<int>(i);
    }
    return static_cast<int>(text.size());
}

bool TRowMeasure::Fits(QStringView text, int maxWidth) const {
    // For a maxWidth of 0 or less the prefix is -1, so even empty text does not fit.
    return FittingPrefix(text, maxWidth) == text.size();
}

} // namespace vellix
