#include "layout/CommentPart.h"

#include "layout/TextSteps.h"

namespace vellix {

namespace {

// "Rem" at `at` as a word of its own: followed by a blank, or by nothing.
bool RemAt(QStringView line, qsizetype at) {
    if (line.size() - at < 3 || line.sliced(at, 3).compare(u"rem", Qt::CaseInsensitive) != 0)
        return false;
    return line.size() == at + 3 || !IsWordChar(line[at + 3]);
}

} // namespace

qsizetype CommentStart(QStringView line) {
    bool inString = false;
    // Where a statement may begin: the line's start, or after a colon, blanks skipped.
    bool statementStart = true;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'"') {
            inString = !inString;
            statementStart = false;
            continue;
        }
        if (inString) continue;
        if (c == u'\'') return i;
        if (c == u' ') continue;
        if (statementStart && RemAt(line, i)) return i;
        statementStart = c == u':';
    }
    return -1;
}

} // namespace vellix
