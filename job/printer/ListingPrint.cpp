/*
 * Prints a built listing into a PDF, then either puts that PDF in place of the chosen file or
 * submits it to a queue. The output callback given to the printer object settles the destination
 * and fills the locals that the code after PrintPages reads to finish the job. Nothing is
 * committed or submitted unless the outcome is Printed. The variant without a window takes the
 * same path, with preset choices standing in for the dialog.
 */
#include "job/printer/ListingPrint.h"

#include "job/Deliver.h"
#include "job/ListingPdfPrinter.h"
#include "job/printer/CupsQueue.h"
#include "layout/SourceCodePrint.h"
#include "platform/files/ReplaceFile.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace vellix {

TJobResult JobResultOf(const TPrintResult& result) {
    switch (result.Outcome) {
    case TPrintOutcome::Printed:
    case TPrintOutcome::Cancelled:
    case TPrintOutcome::Aborted:
        return {};
    case TPrintOutcome::Refused:
        return TJobResult::Failure(TJobError::EmptyRange, result.Error);
    case TPrintOutcome::CannotBegin:
    case TPrintOutcome::Failed:
        // Both go on to the Printer error below, which PrintListing reports as CannotWrite when
        // the target is a file.
        break;
    }
    return TJobResult::Failure(TJobError::Printer, result.Error);
}

TJobResult PrintListing(TSourceCodePrint& engine, const QString& jobTitle,
                        const TPrintSetup& setup, const std::function<TPrintTarget()>& target,
                        const TSpooler& spooler) {
    // Declared ahead of the printer object, whose callback refers to them, so they outlive it. The
    // spool file must also last until the submission at the end, because QTemporaryFile deletes
    // its file when destroyed.
    TPrintTarget where;
    // The file: its replacement beside it. A printer: a spool file of our own.
    std::unique_ptr<TFileReplacement> replacement;
    std::unique_ptr<QTemporaryFile> spool;
    TListingPdfPrinter printer(engine, jobTitle, [&]() -> TListingPdfPrinter::TOutput {
        where = target();
        TListingPdfPrinter::TOutput output;
        if (!where.File.isEmpty()) {
            output.Shown = where.File;
            // The source itself typed as the output file would be lost under the PDF.
            if (const TJobResult same = CheckOutputIsNotInput(where.File, jobTitle); !same.Ok()) {
                output.Why = same.Message();
                return output;
            }
            replacement = std::make_unique<TFileReplacement>(where.File);
            if (!replacement->IsOpen())
                output.Why = QStringLiteral("Unable to write to %1: %2")
                                 .arg(where.File, replacement->Reason());
            output.Path = replacement->Path();
            return output;
        }
        // A queue that is not there, or takes no jobs, is told before the listing is written.
        if (spooler.Check) {
            if (const TJobResult known = spooler.Check(where.Printer); !known.Ok()) {
                output.Why = known.Message();
                return output;
            }
        }
        spool = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/vellix-print-XXXXXX.pdf"));
        if (!spool->open()) {
            output.Why = QStringLiteral("No room for the print job: ") + spool->errorString();
            return output;
        }
        // Closing keeps the file and its unique name on disk; the PDF is then written by path.
        spool->close();
        output.Path = spool->fileName();
        output.Shown = QStringLiteral("the print job's file ") + output.Path;
        return output;
    });
    const TPrintResult result = PrintPages(*engine.PageStore, printer, setup);
    if (result.Outcome != TPrintOutcome::Printed) {
        // The replacement and the spool file go with this scope: nothing of the job stays.
        const TJobResult failed = JobResultOf(result);
        // A success here means cancelled or aborted. With a file as target, any failure becomes
        // CannotWrite and keeps its message; for a printer, or when the target was never asked
        // for, the error keeps its kind.
        if (failed.Ok() || where.File.isEmpty()) return failed;
        return TJobResult::Failure(TJobError::CannotWrite, failed.Message());
    }
    if (replacement) {
        if (replacement->Commit()) return {};
        return TJobResult::Failure(
            TJobError::CannotWrite,
            QStringLiteral("Unable to write to %1: %2").arg(where.File, replacement->Reason()));
    }
    TCupsJob job;
    job.Printer = where.Printer;
    job.Pdf = printer.Path();
    job.Title = setup.Title;
    job.Options = ListingJobOptions(where.Options, engine.PageStore->Paper());
    // A spooler without Submit falls back to CUPS, whereas one without Check merely skips the
    // check.
    return spooler.Submit ? spooler.Submit(job) : SubmitToCups(job);
}

TJobResult PrintListingOnPrinter(TSourceCodePrint& engine, const QString& jobTitle,
                                 const QString& printer, int first, int last, int copies,
                                 const TSpooler& spooler) {
    // Comes before the range test, so a refused queue is reported first even when the range is
    // empty too.
    if (spooler.Check) {
        if (TJobResult known = spooler.Check(printer); !known.Ok()) return known;
    }
    // Only a reversed range stops here, such as first 5 and last 4; limits beyond the listing go
    // on unchanged in FromPage and ToPage.
    if (first > last)
        return TJobResult::Failure(TJobError::EmptyRange,
                                   QStringLiteral("The listing has no page in that range"));
    TPrintChoices wanted;
    wanted.Range = TPrintRange::PageNums;
    wanted.MinPage = 1;
    wanted.MaxPage = engine.PageStore->PageCount();
    wanted.FromPage = first;
    wanted.ToPage = last;
    wanted.Copies = copies;
    TPresetPrintDialog dialog(wanted);
    TPrintSetup setup;
    // The setup holds only the address of this local dialog, which therefore has to live until
    // PrintListing returns.
    setup.Dialog = &dialog;
    return PrintListing(
        engine, jobTitle, setup,
        [&printer] {
            // Options stays empty, so the job carries the media option alone.
            TPrintTarget target;
            target.Printer = printer;
            return target;
        },
        spooler);
}

} // namespace vellix
