#pragma once
// Reading a text file into lines. CR LF, LF and a lone CR each end a line; nothing else
// does. A final line end adds no empty line, so an empty file has no lines at all.

#include "platform/text/SourceLines.h"

#include <QString>
#include <QStringList>

namespace vellix {

// Splits decoded text into lines with the rule above.
QStringList SplitLines(const QString& text);

// Reads the file at path and decodes it with the sources' code page (SourceCodePage). False
// (and lines left empty) when it cannot be read.
bool ReadTextLines(const QString& path, QStringList& lines);
// The same into the compact store.
bool ReadSourceLines(const QString& path, TSourceLines& lines);

} // namespace vellix
