#pragma once
// Text width as the sum of the characters' advances, rounded once. Measuring this way
// (no kerning, no shaping, unhinted design metrics) gives the same width at every
// resolution, and the width of every prefix of a line from a single pass.

#include <QStringView>

namespace vellix {

class TAdvanceMeasure {
public:
    virtual ~TAdvanceMeasure() = default;

    // The horizontal advance of one character, in (fractional) device units.
    virtual double Advance(char16_t c) const = 0;

    int TextWidth(QStringView text) const;

    // The largest n (0..length) whose prefix of n characters is narrower than maxWidth;
    // -1 when even the empty prefix is not. Stops at the first prefix that is too wide, so
    // a long line costs what fits of it.
    int FittingPrefix(QStringView text, int maxWidth) const;

    // True when the whole text is narrower than maxWidth.
    bool Fits(QStringView text, int maxWidth) const;
};

} // namespace vellix
