#include "platform/drawing/AdvanceMeasure.h"

#include "platform/Rounding.h"

namespace vellix {

int TAdvanceMeasure::TextWidth(QStringView text) const {
    double sum = 0;
    for (QChar c : text)
        sum += AdvanceOf(c.unicode());
    return static_cast<int>(Round(sum));
}

int TAdvanceMeasure::RunWidth(char16_t c, qsizetype count) const {
    const double advance = AdvanceOf(c);
    double sum = 0;
    // Added one by one, as TextWidth adds them: a product could round otherwise.
    for (qsizetype i = 0; i < count; ++i)
        sum += advance;
    return static_cast<int>(Round(sum));
}

int TAdvanceMeasure::FittingPrefix(QStringView text, int maxWidth) const {
    if (maxWidth <= 0) return -1;
    double sum = 0;
    const double narrower = SurelyNarrower(maxWidth);
    const char16_t* chars = text.utf16();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        sum += AdvanceOf(chars[i]);
        if (sum >= narrower && Round(sum) >= maxWidth) return static_cast<int>(i);
    }
    return static_cast<int>(n);
}

bool TAdvanceMeasure::Fits(QStringView text, int maxWidth) const {
    return FittingPrefix(text, maxWidth) == text.size();
}

} // namespace vellix
