#pragma once
// Finding the Subs, Functions and Properties of a source file. The tests look for exact,
// case-sensitive keywords within fixed windows at the start of a prepared line, the way
// the old listing rules did; they are deliberately not a Visual Basic parser.

#include "model/DesignerBlock.h"
#include "model/SourceModel.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace vellix {

// The copy of a line the keyword tests see: comment cut (an apostrophe outside a double-
// quoted literal), trailing spaces removed, cut at the 253rd character, leading spaces
// removed. Tabs stay.
QString PrepareLine(const QString& line);

bool IsFunctionDecl(const QString& prepared);
bool IsPropertyDecl(const QString& prepared);
bool IsSubDecl(const QString& prepared);

// Forms, user controls, property pages and user documents open with a designer block.
bool HasDesignerBlock(const QString& path);

// A new procedure record for a declaration line accepted at index `line`.
TSourceProc AddProc(const QString& prepared, std::int32_t line, bool isSub);

// The procedures of `lines`, examining lines from `firstLine` on. Procedures are contiguous:
// each runs to the next declaration, the last to the end of the file.
std::vector<TSourceProc> ScanLines(const QStringList& lines, std::int32_t firstLine);

} // namespace vellix
