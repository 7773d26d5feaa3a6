#pragma once
// Where the comment of a Visual Basic code line begins: at the first apostrophe outside a
// string, or at a Rem statement (the line's first word, or the first word after a colon
// that separates statements), whatever its letter case, as the language reads it.

#include <QStringView>

namespace vellix {

// The 0-based position of the comment's first character, or -1 when the line has none.
qsizetype CommentStart(QStringView line);

} // namespace vellix
