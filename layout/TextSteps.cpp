/*
 * Expands tabs, finds where a line's text starts and classifies word characters, without keeping
 * any state.
 */
#include "layout/TextSteps.h"

#include <algorithm>

namespace vellix {

// With n = 4, "a\tb" becomes "a", four blanks and "b", whatever column the tab stood in.
QString ExpandTabs(const QString& line, int n) {
    if (!line.contains(u'\t')) return line;
    n = std::clamp(n, 0, 10);
    QString out;
    out.reserve(line.size() + line.count(u'\t') * n);
    const QString blanks(n, u' ');
    for (QChar c : line) {
        if (c == u'\t')
            out += blanks;
        else
            out += c;
    }
    return out;
}

int FirstNonBlank(QStringView line) {
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i] != u' ') return static_cast<int>(i) + 1;
    return static_cast<int>(line.size()) + 1;
}

bool IsWordChar(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
           u == u'_';
}

} // namespace vellix
