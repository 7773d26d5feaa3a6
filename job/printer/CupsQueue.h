#pragma once
// Handing a finished PDF to a CUPS queue. The job is submitted whole once it is complete, so
// a job that is aborted or fails on the way never reaches the queue and nothing comes out.

#include "job/JobResult.h"
#include "job/printer/CupsModule.h"
#include "platform/drawing/Paper.h"

#include <functional>
#include <QString>
#include <QStringList>

namespace vellix {

// Options the print routine decides itself and that must never reach the spooler as well:
// it applies the range and prints the copies collated, so CUPS applying them again would
// print other pages ("2,4" of a job that holds pages 2 to 4 is its third page) or none.
bool IsRoutinesOwnOption(const QString& name);

// Drops those from a list of option names and values in turn.
QStringList SpoolerOptions(const QStringList& namesAndValues);

// What a listing's job asks of the spooler: the dialog's choices less the routine's own, and
// the listing's paper, so that the printer takes that paper instead of scaling the sheets
// onto whatever it holds.
QStringList ListingJobOptions(const QStringList& chosen, TPaper paper);

// Whether the queue of that name (the default queue when empty) is known to CUPS and takes
// jobs: a queue that is missing, disabled (stopped) or rejecting jobs fails with the
// printer's name and the reason, as does a scheduler that does not answer or a printing
// module that cannot be loaded (CupsModule.h).
TJobResult CheckQueue(const QString& printer);

// Submits the job once CheckQueue has found its queue taking jobs. A failure names the
// printer and the reason CUPS gives (the queue is gone, disabled, the scheduler does not
// answer).
TJobResult SubmitToCups(const TCupsJob& job);

// The two steps a printed listing takes through the spooler, apart so that a test can stand
// in for the scheduler.
struct TSpooler {
    std::function<TJobResult(const QString& printer)> Check;
    std::function<TJobResult(const TCupsJob& job)> Submit;
};
TSpooler CupsSpooler();

} // namespace vellix
