#pragma once
// The width of one row of a listing, in page units, when its characters from a given
// position on are drawn in a second font (the comment part of a code line in the comment
// font). Widths are the sums of the characters' advances, each in its own font, rounded
// once, as TAdvanceMeasure measures text of one font. With no second part every answer is
// TAdvanceMeasure's own, to the unit. The measures are borrowed and must outlive the row
// measure.

#include "platform/drawing/AdvanceMeasure.h"

#include <limits>
#include <QStringView>

namespace vellix {

class TRowMeasure {
public:
    // The whole row in one font; implicit, so a plain measure serves wherever a row's is
    // asked for.
    TRowMeasure(const TAdvanceMeasure& measure) : first_(measure), second_(measure) {}
    // Characters before `split` in `first`, from `split` on in `second`.
    TRowMeasure(const TAdvanceMeasure& first, const TAdvanceMeasure& second, qsizetype split)
        : first_(first), second_(second), split_(split) {}

    int TextWidth(QStringView text) const;
    // The largest n (0..length) whose prefix of n characters is narrower than maxWidth; -1
    // when even the empty prefix is not. Stops at the first prefix that is too wide.
    int FittingPrefix(QStringView text, int maxWidth) const;
    // True when the whole text is narrower than maxWidth.
    bool Fits(QStringView text, int maxWidth) const;

private:
    double Advance(qsizetype at, char16_t c) const {
        return at < split_ ? first_.AdvanceOf(c) : second_.AdvanceOf(c);
    }

    const TAdvanceMeasure& first_;
    const TAdvanceMeasure& second_;
    qsizetype split_ = std::numeric_limits<qsizetype>::max();
};

} // namespace vellix
