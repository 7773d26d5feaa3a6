#include "layout/CodeParts.h"

#include "layout/CommentPart.h"

#include <algorithm>

namespace vellix {

namespace {

bool WordChar(QChar c) {
    return c == u'_' || c.isLetterOrNumber();
}

// "&H1F", "&O17": the letters after "&" begin a number, not a word.
bool RadixPrefixAt(QStringView line, qsizetype at) {
    if (at == 0 || line[at - 1] != u'&') return false;
    const QChar radix = line[at].toUpper();
    return radix == u'H' || radix == u'O';
}

} // namespace

void ScanCodeParts(QStringView line, std::vector<TCodePart>& parts) {
    parts.clear();
    const qsizetype comment = CommentStart(line);
    const qsizetype end = comment < 0 ? line.size() : comment;
    qsizetype i = 0;
    while (i < end) {
        const QChar c = line[i];
        if (c == u'"') {
            // To the closing quote; a doubled quote is one quote inside the literal. One that
            // is never closed runs to the comment or the end, as CommentStart reads it.
            qsizetype j = i + 1;
            for (;;) {
                while (j < end && line[j] != u'"')
                    ++j;
                if (j >= end) break;
                if (j + 1 < end && line[j + 1] == u'"') {
                    j += 2;
                    continue;
                }
                ++j;
                break;
            }
            j = std::min(j, end);
            parts.push_back({i, j - i, TCodePartKind::String});
            i = j;
            continue;
        }
        if (!WordChar(c)) {
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < end && WordChar(line[j]))
            ++j;
        if (c.isLetter() && !RadixPrefixAt(line, i)) {
            const QChar before = i > 0 ? line[i - 1] : QChar(u' ');
            parts.push_back({i, j - i,
                             before == u'.'   ? TCodePartKind::Member
                             : before == u'!' ? TCodePartKind::Field
                                              : TCodePartKind::Word});
        }
        i = j;
    }
    if (comment >= 0) parts.push_back({comment, line.size() - comment, TCodePartKind::Comment});
}

} // namespace vellix
