#include "platform/drawing/AdvanceMeasure.h"

#include "platform/Rounding.h"
#include "platform/text/TextDecoding.h"

#include <algorithm>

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

double TAdvanceMeasure::LatinCeiling() const {
    if (latinCeiling_ < -1) {
        double widest = 0;
        bool negative = false;
        for (char16_t c = 0; c < kLatinSize; ++c) {
            const double advance = AdvanceOf(c);
            widest = std::max(widest, advance);
            negative = negative || advance < 0;
        }
        latinCeiling_ = negative ? -1 : widest;
    }
    return latinCeiling_;
}

int TAdvanceMeasure::FittingPrefix(QStringView text, int maxWidth) const {
    if (maxWidth <= 0) return -1;
    const double narrower = SurelyNarrower(maxWidth);
    const char16_t* chars = text.utf16();
    const qsizetype n = text.size();
    // Most rows are short: when even n of the widest Latin-1 character stay narrower, so does
    // every prefix of the row, and nothing need be added up. The sum of n advances of at most
    // `ceiling` each, added in doubles, exceeds n x ceiling by a relative error below
    // n x 2^-53, which the factor covers for any row up to 2^24 characters.
    constexpr qsizetype kBoundedRow = qsizetype{1} << 24;
    if (latin_ && n < kBoundedRow) {
        const double ceiling = LatinCeiling();
        if (ceiling >= 0 && static_cast<double>(n) * ceiling * (1 + 1e-6) < narrower &&
            IsLatin1(text))
            return static_cast<int>(n);
    }
    double sum = 0;
    qsizetype i = 0;
    if (latin_) {
        // Four characters at a time while their advances are in the table and the sum after
        // them is still surely narrower: the advances are added in the same order, only the
        // test waits for the fourth (widths only grow, so no prefix inside was too wide). The
        // first four that end the row, or hold a character the table lacks, go one by one.
        const double* const table = latin_;
        for (; i + 4 <= n; i += 4) {
            const char16_t c0 = chars[i], c1 = chars[i + 1], c2 = chars[i + 2], c3 = chars[i + 3];
            if ((c0 | c1 | c2 | c3) >= kLatinSize) break;
            const double a0 = table[c0], a1 = table[c1], a2 = table[c2], a3 = table[c3];
            if (std::min(std::min(a0, a1), std::min(a2, a3)) < 0) break;
            const double after = sum + a0 + a1 + a2 + a3;
            if (after >= narrower) break;
            sum = after;
        }
    }
    for (; i < n; ++i) {
        sum += AdvanceOf(chars[i]);
        if (sum >= narrower && Round(sum) >= maxWidth) return static_cast<int>(i);
    }
    return static_cast<int>(n);
}

bool TAdvanceMeasure::Fits(QStringView text, int maxWidth) const {
    return FittingPrefix(text, maxWidth) == text.size();
}

} // namespace vellix
