#pragma once
// Recognising the first line of a procedure while laying out, and the name it gives the
// pages, the "%s" variable and the function index.

#include <QString>

namespace vellix {

// The line (leading blanks aside) starts with "Sub ", "Function ", "Private Sub ",
// "Private Function ", "Public Sub ", "Public Function " or "Property ". Exact case.
bool IsProcedureHead(const QString& line);

// The text between the last-listed keyword found in the line and the first "(" after it,
// blanks trimmed; empty without a "(". "Property Get Total(x)" gives "Get Total".
QString ProcedureName(const QString& line);

} // namespace vellix
