/*
 * Prepares a print job's options and passes the queue check and the submission to whatever
 * CupsModule() supplies. For both, an empty refusal means success, and any other text, or a module
 * that cannot be had, becomes a Printer error. CupsSpooler bundles the two so that a caller can
 * put others in their place.
 */
#include "job/printer/CupsQueue.h"

namespace vellix {

bool IsRoutinesOwnOption(const QString& name) {
    // Whole names are compared, in any letter case: "Copies" is caught, "copies-supported" is not.
    static const QStringList kOwn = {
        QStringLiteral("page-ranges"), QStringLiteral("copies"), QStringLiteral("collate"),
        QStringLiteral("multiple-document-handling"), QStringLiteral("page-set")};
    return kOwn.contains(name, Qt::CaseInsensitive);
}

QStringList SpoolerOptions(const QStringList& namesAndValues) {
    QStringList kept;
    // A last name without a value is dropped: with five entries, i takes 0 and 2, and the fifth is
    // not read.
    for (qsizetype i = 0; i + 1 < namesAndValues.size(); i += 2) {
        if (IsRoutinesOwnOption(namesAndValues[i])) continue;
        kept << namesAndValues[i] << namesAndValues[i + 1];
    }
    return kept;
}

QStringList ListingJobOptions(const QStringList& chosen, TPaper paper) {
    QStringList options = SpoolerOptions(chosen);
    // Added last on purpose: cupsAddOption replaces an earlier value of the same name, so the
    // listing's paper wins over a chosen one.
    options << QStringLiteral("media") << PaperName(paper);
    return options;
}

namespace {

TJobResult Fail(const QString& why) {
    return TJobResult::Failure(TJobError::Printer, why);
}

// A program whose module cannot be loaded says so where the scheduler's answer would stand.
TJobResult WithoutModule(const QString& printer, const QString& why) {
    return Fail(printer.isEmpty() ? QStringLiteral("Printing failed: ") + why
                                  : QStringLiteral("Printing on %1 failed: %2").arg(printer, why));
}

} // namespace

TJobResult CheckQueue(const QString& printer) {
    QString why;
    const TCupsModule* cups = CupsModule(why);
    if (!cups) return WithoutModule(printer, why);
    if (const QString refusal = cups->QueueRefusal(printer); !refusal.isEmpty())
        return Fail(refusal);
    return {};
}

TJobResult SubmitToCups(const TCupsJob& job) {
    QString why;
    const TCupsModule* cups = CupsModule(why);
    if (!cups) return WithoutModule(job.Printer, why);
    if (const QString refusal = cups->SubmitRefusal(job); !refusal.isEmpty()) return Fail(refusal);
    return {};
}

TSpooler CupsSpooler() {
    return {CheckQueue, SubmitToCups};
}

} // namespace vellix
