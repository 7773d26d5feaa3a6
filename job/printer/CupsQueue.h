#pragma once
// Handing a finished PDF to a CUPS queue. The job is submitted whole once it is complete, so
// a job that is aborted or fails on the way never reaches the queue and nothing comes out.

#include "job/JobResult.h"
#include "platform/drawing/Paper.h"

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

// Whether the queue of that name (the default queue when empty) is known to CUPS.
TJobResult CheckQueue(const QString& printer);

// Submits `pdf` to the queue `printer` (the default queue when empty) under `title` with the
// given options (name, value, name, value, ...). A failure names the printer and the reason
// CUPS gives (the queue is gone, disabled, the scheduler does not answer).
TJobResult SubmitToCups(const QString& printer, const QString& pdf, const QString& title,
                        const QStringList& options);

} // namespace vellix
