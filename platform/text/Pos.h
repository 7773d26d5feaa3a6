#pragma once
// Text positions are 1-based and 0 means "absent", the way the listing rules count them.
// Every keyword test goes through these helpers instead of translating indexes by hand.

#include <QStringView>

namespace vellix {

// 1-based position of the first occurrence of needle in haystack; 0 when absent.
// Exact, case-sensitive comparison.
int Pos(QStringView needle, QStringView haystack);

// Pos of needle within the first `window` characters of haystack: the whole needle must
// lie inside the window.
int PosInWindow(QStringView needle, QStringView haystack, int window);

// 0-based index of the first c in text at or after `from`; -1 when there is none.
qsizetype IndexOf(QStringView text, char16_t c, qsizetype from = 0);
// The same for the first that is a or b.
qsizetype IndexOfEither(QStringView text, char16_t a, char16_t b, qsizetype from = 0);

// True when needle occurs anywhere in haystack.
inline bool Contains(QStringView haystack, QStringView needle) {
    return Pos(needle, haystack) > 0;
}

} // namespace vellix
