#pragma once
// Trimming that removes spaces only. Source text keeps its tabs: an indented declaration
// and a tab-indented one are not the same line to the keyword tests.

#include <QString>

namespace vellix {

QString TrimLeadingSpaces(const QString& text);
QString TrimTrailingSpaces(const QString& text);
QString TrimSpaces(const QString& text);

} // namespace vellix
