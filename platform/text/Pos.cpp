#include "platform/text/Pos.h"

namespace vellix {

int Pos(QStringView needle, QStringView haystack) {
    if (needle.isEmpty()) return 0;
    // The needles are keywords and markers of a few characters: finding their first
    // character (a vectorised scan) and comparing there is several times faster than a
    // general substring search on lines that mostly do not hold them.
    const QChar first = needle.front();
    const qsizetype last = haystack.size() - needle.size();
    for (qsizetype from = 0; from <= last;) {
        const qsizetype at = haystack.indexOf(first, from);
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
