#pragma once
// The lines of one project file that a build prints.

#include "model/SourceModel.h"

#include <cstdint>
#include <QStringList>
#include <vector>

namespace vellix {

// With procedures: the lines of each selected procedure in order; without: every line when
// the whole file is selected, else none. Trailing lines of blanks are dropped, never the
// first line. The file's lines must be loaded. `numbers`, when given, receives each collected
// line's number in the file, 1-based as an editor shows it. A whole file is taken from line
// `from` (a designer block left out before it).
QStringList CollectLines(const TSourceFile& file, std::vector<std::int32_t>* numbers = nullptr,
                         std::int32_t from = 0);

} // namespace vellix
