#pragma once
// Printing a built listing: the print routine with our own PDF writer as its printer, so a
// printer, a file and vellix-print's --pdf all receive the same document. "Print to File"
// writes beside the chosen file and replaces it only once the job is complete; a printer
// gets the finished document handed to CUPS. Abort, a cancelled dialog or a failure leave
// nothing at the file (an old one stays as it was) and send nothing to the queue.

#include "job/JobResult.h"
#include "job/printer/CupsQueue.h"
#include "render/PrintPages.h"

#include <functional>
#include <QString>
#include <QStringList>

namespace vellix {

class TSourceCodePrint;

// What a print job reports to the front ends: a cancelled dialog and an abort are the user's
// own choices, not failures.
TJobResult JobResultOf(const TPrintResult& result);

// Where the job goes, as the print dialog left it.
struct TPrintTarget {
    // "Print to File": the PDF to write; empty for a printer.
    QString File;
    // The CUPS queue; empty for the default one.
    QString Printer;
    // The job options chosen in the dialog (sides, number-up, ...), name and value in turn.
    QStringList Options;
};

// `target` is asked once the dialog of the setup has been answered. A printer's queue is
// checked before the listing is written and again when it is handed over, through
// `spooler` (CUPS unless a test stands in): a queue removed or disabled on the way is a
// failure that names the printer and the reason. A file the job cannot write (a read-only
// folder, a full disk, a folder in its place) is a failure naming the file and the reason,
// the old file left as it was.
TJobResult PrintListing(TSourceCodePrint& engine, const QString& jobTitle,
                        const TPrintSetup& setup, const std::function<TPrintTarget()>& target,
                        const TSpooler& spooler = CupsSpooler());

// vellix-print's --print: pages `first` to `last` of the listing, `copies` times, collated, on
// the queue named (the default one when empty), with no window.
TJobResult PrintListingOnPrinter(TSourceCodePrint& engine, const QString& jobTitle,
                                 const QString& printer, int first, int last, int copies,
                                 const TSpooler& spooler = CupsSpooler());

} // namespace vellix
