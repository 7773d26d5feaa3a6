#include "platform/text/Pos.h"

namespace vellix {

int Pos(QStringView needle, QStringView haystack) {
    if (needle.isEmpty()) return 0;
    const qsizetype at = haystack.indexOf(needle, 0, Qt::CaseSensitive);
    return at < 0 ? 0 : static_cast<int>(at) + 1;
}

int PosInWindow(QStringView needle, QStringView haystack, int window) {
    if (window <= 0) return 0;
    return Pos(needle, haystack.left(window));
}

} // namespace vellix
