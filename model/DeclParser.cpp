/*
 * Works by character positions, not tokens: the flag tests look for a keyword near the line's
 * start, and the name cut uses those flags to work out how many characters precede the name.
 */
#include "model/DeclParser.h"

#include "platform/text/Pos.h"
#include "platform/text/TextTrim.h"

namespace vellix {

bool IsPrivateDecl(const QString& line) {
    return PosInWindow(u"Private ", TrimLeadingSpaces(line), 11) > 0;
}

bool IsStaticDecl(const QString& line) {
    return PosInWindow(u"Static ", TrimLeadingSpaces(line), 18) > 0;
}

QString ExtractProcName(const QString& line, bool isSub, bool isPrivate, bool isStatic) {
    QString prefix;
    if (isPrivate) prefix += u"Private ";
    if (Contains(line, u"Public ")) prefix += u"Public ";
    if (isStatic) prefix += u"Static ";
    prefix += isSub ? u"Sub " : u"Function ";
    if (Contains(line, u"Property ")) prefix = u"Property "_qs;

    const int n = static_cast<int>(prefix.size());
    const int q = Pos(u"(", line);
    // For "Private Sub Foo(x)" n is 12 and q is 16, so four characters from index 11 give " Foo",
    // trimmed to "Foo". Without a "(" q is 0 and the name is empty.
    if (q - n <= 0) return {};
    // The cut starts at the prefix's last character, whatever the line holds there.
    return TrimSpaces(line.mid(n - 1, q - n));
}

QString SuffixType(const QString& name) {
    static const QString suffixes = QStringLiteral("%&!#@$");
    // The empty test must come first, as back() needs a character.
    if (!name.isEmpty() && suffixes.contains(name.back())) return name.chopped(1);
    return name;
}

} // namespace vellix
