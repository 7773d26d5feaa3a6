#pragma once
// The text steps every source line goes through before anything looks at it.

#include <QString>
#include <QStringView>

namespace vellix {

// Each tab becomes exactly n blanks (n limited to 0..10; 0 deletes tabs). There are no tab
// stops. Nothing is cut: a long line keeps its end and wraps instead.
QString ExpandTabs(const QString& line, int n);

// 1-based position of the first character that is not a blank; length + 1 when there is
// none.
int FirstNonBlank(QStringView line);

// Letters A-Z, a-z, digits and the underscore; everything else (blank and every code above
// 127 included) is a non-word character.
bool IsWordChar(QChar c);

} // namespace vellix
