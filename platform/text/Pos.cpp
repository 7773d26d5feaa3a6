#include "platform/text/Pos.h"

#include <algorithm>

namespace vellix {

namespace {

// Lines are short: a library search costs more in getting started than in looking. These
// look at blocks of a fixed size with no branch inside, which the compiler makes vector code
// of (a byte-wide flag, not a bool, or it does not), and read one by one only in the block
// that holds what is looked for.
constexpr qsizetype kBlock = 16;

template <class Is> bool BlockHolds(const char16_t* p, Is is) {
    unsigned char any = 0;
    for (qsizetype k = 0; k < kBlock; ++k)
        any |= is(p[k]) ? 1 : 0;
    return any != 0;
}

template <class Is> qsizetype FindFirst(QStringView text, qsizetype from, Is is) {
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    qsizetype i = std::max<qsizetype>(from, 0);
    for (; i + kBlock <= n; i += kBlock) {
        if (!BlockHolds(p + i, is)) continue;
        while (!is(p[i]))
            ++i;
        return i;
    }
    // The rest is shorter than a block: the last block of the text, which may reach back
    // before it, tells whether it need be read at all.
    if (i < n && n >= kBlock && !BlockHolds(p + n - kBlock, is)) return -1;
    for (; i < n; ++i)
        if (is(p[i])) return i;
    return -1;
}

} // namespace

qsizetype IndexOf(QStringView text, char16_t c, qsizetype from) {
    return FindFirst(text, from, [c](char16_t u) { return u == c; });
}

qsizetype IndexOfEither(QStringView text, char16_t a, char16_t b, qsizetype from) {
    return FindFirst(text, from, [a, b](char16_t u) { return u == a || u == b; });
}

int Pos(QStringView needle, QStringView haystack) {
    if (needle.isEmpty()) return 0;
    // The needles are keywords and markers of a few characters: finding their first
    // character (a vectorised scan) and comparing there is several times faster than a
    // general substring search on lines that mostly do not hold them.
    const char16_t first = needle.front().unicode();
    const qsizetype last = haystack.size() - needle.size();
    for (qsizetype from = 0; from <= last;) {
        const qsizetype at = IndexOf(haystack, first, from);
        if (at < 0 || at > last) return 0;
        if (haystack.sliced(at, needle.size()) == needle) return static_cast<int>(at) + 1;
        from = at + 1;
    }
    return 0;
}

int PosInWindow(QStringView needle, QStringView haystack, int window) {
    if (window <= 0) return 0;
    return Pos(needle, haystack.left(window));
}

} // namespace vellix
