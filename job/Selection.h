#pragma once
// Choosing what a project job prints: whole files and single procedures, by name (the
// command line's --select) or everything. The marks are the source model's own `WholeFile`
// and `Selected`, the same the navigator sets.

#include "job/JobResult.h"

#include <QStringList>

namespace vellix {

class TSourceMgt;

// Marks every file of the project whole.
void SelectEverything(TSourceMgt& model);

// Marks what each spec names: "FILE" (a file name as the project lists it, in any letter
// case) selects the whole file, "FILE:PROC" one procedure (its exact name first, then in any
// letter case). No specs select everything. A name that matches nothing fails the whole
// selection with a Selection error naming it; the marks set before it stay.
TJobResult SelectForPrinting(TSourceMgt& model, const QStringList& specs);

} // namespace vellix
