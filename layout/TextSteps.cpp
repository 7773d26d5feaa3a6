/*
 * Expands tabs into fixed runs of blanks and classifies characters, as helpers that keep no state
 * and work on single UTF-16 units.
 */
#include "layout/TextSteps.h"

#include <algorithm>

namespace vellix {

QString ExpandTabs(const QString& line, int n) {
    qsizetype tab = line.indexOf(u'\t');
    if (tab < 0) return line;
    // Clamped before the size is worked out, because the copies below must fill the buffer
    // exactly: two letters and two tabs at n = 4 take 4 + 2 * 3 = 10 characters, at n = 0 just 2.
    n = std::clamp(n, 0, 10);
    // The text between tabs is copied a stretch at a time into a string of the final size.
    QString out(line.size() + line.count(u'\t') * (n - 1), Qt::Uninitialized);
    const QChar* from = line.constData();
    QChar* to = out.data();
    qsizetype start = 0;
    while (tab >= 0) {
        to = std::copy(from + start, from + tab, to);
        to = std::fill_n(to, n, QChar(u' '));
        start = tab + 1;
        tab = line.indexOf(u'\t', start);
    }
    std::copy(from + start, from + line.size(), to);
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
