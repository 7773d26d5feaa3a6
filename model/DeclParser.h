#pragma once
// Names and scope flags of a procedure, taken from its prepared declaration line (comment
// cut, outer spaces removed). The parser never fails: a line it cannot make sense of gives
// an empty or odd name and the procedure is kept all the same.

#include <QString>

namespace vellix {

// "Private " starting within the first four positions (after leading spaces).
bool IsPrivateDecl(const QString& line);

// "Static " starting within the first twelve positions (after leading spaces).
bool IsStaticDecl(const QString& line);

// The name is cut from the line at the length of the words a declaration of this kind
// would begin with, up to the first "(". A property keeps its kind ("Get Value").
QString ExtractProcName(const QString& line, bool isSub, bool isPrivate, bool isStatic);

// The name without a trailing type-suffix character (% & ! # @ $).
QString SuffixType(const QString& name);

} // namespace vellix
