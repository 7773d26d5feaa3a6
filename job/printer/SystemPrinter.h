#pragma once
// Printing a listing on one of the system's printers (CUPS through Qt's print support), the
// one part of the job layer that needs the print support library; it is a library of its
// own so that the core stays free of it.

#include "job/Deliver.h"
#include "job/JobResult.h"

#include <QString>

namespace vellix {

class TPageStorage;

// Sends pages of the range to the printer of that name (the default printer when empty),
// `copies` times, collated.
TJobResult PrintOnPrinter(TPageStorage& store, const QString& printer, TPageRange range,
                          int copies);

} // namespace vellix
