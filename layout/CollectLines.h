#pragma once
// The lines of one project file that a build prints.

#include "model/SourceModel.h"

#include <QStringList>

namespace vellix {

// With procedures: the lines of each selected procedure in order; without: every line when
// the whole file is selected, else none. Trailing lines of blanks are dropped, never the
// first line. The file's lines must be loaded.
QStringList CollectLines(const TSourceFile& file);

} // namespace vellix
