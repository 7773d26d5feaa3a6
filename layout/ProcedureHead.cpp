#include "layout/ProcedureHead.h"

#include "platform/text/Pos.h"
#include "platform/text/TextTrim.h"

namespace vellix {

bool IsProcedureHead(const QString& line) {
    const QString probe = u' ' + TrimLeadingSpaces(line);
    for (QStringView keyword : {u"Sub ", u"Function ", u"Private Sub ", u"Private Function ",
                                u"Public Sub ", u"Public Function ", u"Property "}) {
        if (Pos(keyword, probe) == 2) return true;
    }
    return false;
}

QString ProcedureName(const QString& line) {
    QString name;
    for (QStringView keyword : {u"Function ", u"Private Function ", u"Public Function ", u"Sub ",
                                u"Public Sub ", u"Private Sub ", u"Property "}) {
        const qsizetype at = line.indexOf(keyword);
        if (at < 0) continue;
        // From the keyword's closing blank up to the first "(" after the keyword.
        const qsizetype from = at + keyword.size() - 1;
        const qsizetype paren = line.indexOf(u'(', at + keyword.size());
        name = paren < 0 ? QString() : TrimSpaces(line.mid(from, paren - from));
    }
    return name;
}

} // namespace vellix
