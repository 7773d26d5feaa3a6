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
    // The same, without a call for a Latin-1 character already measured: a listing asks
    // for a few million advances, nearly all of them of the same hundred characters.
    double AdvanceOf(char16_t c) const {
        if (latin_ && c < kLatinSize) {
            const double known = latin_[c];
            if (known >= 0) return known;
        }
        return Advance(c);
    }

    int TextWidth(QStringView text) const;
    // The width of `count` copies of c: TextWidth of such a text, without the text.
    int RunWidth(char16_t c, qsizetype count) const;

    // The largest n (0..length) whose prefix of n characters is narrower than maxWidth;
    // -1 when even the empty prefix is not. Stops at the first prefix that is too wide, so
    // a long line costs what fits of it.
    int FittingPrefix(QStringView text, int maxWidth) const;

    // True when the whole text is narrower than maxWidth.
    bool Fits(QStringView text, int maxWidth) const;

    // A sum of advances below this never rounds to maxWidth or more.
    static double SurelyNarrower(int maxWidth) { return maxWidth - 0.5 - 1e-9; }

protected:
    static constexpr char16_t kLatinSize = 256;
    // A measure that keeps the advances of Latin-1 characters (negative while not measured)
    // shows them here, so AdvanceOf can read them directly.
    const double* latin_ = nullptr;

private:
    // The widest advance of a Latin-1 character, all of them measured on the first call;
    // negative when some advance is negative (no bound is taken from the table then).
    double LatinCeiling() const;
    mutable double latinCeiling_ = -2;
};

} // namespace vellix
