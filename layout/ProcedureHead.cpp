#include "layout/ProcedureHead.h"

#include "platform/text/Pos.h"
#include "platform/text/TextTrim.h"

namespace vellix {

// A head starts, after its leading spaces, with one of the keywords. The test looks at the
// first other character and compares only a keyword's length: it runs on every line of a
// listing, and most lines start with none of S, F or P.
bool IsProcedureHead(const QString& line) {
    qsizetype start = 0;
    while (start < line.size() && line[start] == u' ')
        ++start;
    if (start == line.size()) return false;
    const QStringView rest = QStringView(line).sliced(start);
    switch (rest.front().unicode()) {
    case u'S':
        return rest.startsWith(u"Sub ");
    case u'F':
        return rest.startsWith(u"Function ");
    case u'P':
        for (QStringView keyword : {u"Private Sub ", u"Private Function ", u"Public Sub ",
                                    u"Public Function ", u"Property "})
            if (rest.startsWith(keyword)) return true;
        return false;
    default:
        return false;
    }
}

QString ProcedureName(const QString& line) {
    // Of the keywords the line holds, the last in the order Function, Private Function, Public
    // Function, Sub, Public Sub, Private Sub, Property gives the name: they are tried from the
    // last, and the first found decides.
    for (QStringView keyword : {u"Property ", u"Private Sub ", u"Public Sub ", u"Sub ",
                                u"Public Function ", u"Private Function ", u"Function "}) {
        const int pos = Pos(keyword, line);
        if (pos == 0) continue;
        const qsizetype at = pos - 1;
        // From the keyword's closing blank up to the first "(" after the keyword.
        const qsizetype from = at + keyword.size() - 1;
        const qsizetype paren = line.indexOf(u'(', at + keyword.size());
        return paren < 0 ? QString() : TrimSpaces(line.mid(from, paren - from));
    }
    return QString();
}

} // namespace vellix
