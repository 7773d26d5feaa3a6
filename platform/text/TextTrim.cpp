/*
 * Each trim walks inward to the first character that is not a space and returns the given string
 * when nothing is cut; a text of spaces becomes empty.
 */
#include "platform/text/TextTrim.h"

namespace vellix {

QString TrimLeadingSpaces(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ')
        ++start;
    return start == 0 ? text : text.mid(start);
}

QString TrimTrailingSpaces(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1] == u' ')
        --end;
    return end == text.size() ? text : text.left(end);
}

QString TrimSpaces(const QString& text) {
    return TrimLeadingSpaces(TrimTrailingSpaces(text));
}

} // namespace vellix
