#include "job/printer/ListingPrint.h"

#include "job/ListingPdfPrinter.h"
#include "job/printer/CupsQueue.h"
#include "layout/SourceCodePrint.h"
#include "platform/files/ReplaceFile.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace vellix {

namespace {

TJobResult Outcome(const TPrintResult& result) {
    switch (result.Outcome) {
    case TPrintOutcome::Printed:
    case TPrintOutcome::Cancelled:
    case TPrintOutcome::Aborted:
        return {};
    case TPrintOutcome::Refused:
        return TJobResult::Failure(TJobError::EmptyRange, result.Error);
    case TPrintOutcome::CannotBegin:
    case TPrintOutcome::Failed:
        break;
    }
    return TJobResult::Failure(TJobError::Printer, result.Error);
}

} // namespace

TJobResult PrintListing(TSourceCodePrint& engine, const QString& jobTitle,
                        const TPrintSetup& setup, const std::function<TPrintTarget()>& target) {
    TPrintTarget where;
    // The file: its replacement beside it. A printer: a spool file of our own.
    std::unique_ptr<TFileReplacement> replacement;
    std::unique_ptr<QTemporaryFile> spool;
    TListingPdfPrinter printer(engine, jobTitle, [&](QString& why) -> QString {
        where = target();
        if (!where.File.isEmpty()) {
            replacement = std::make_unique<TFileReplacement>(where.File);
            if (!replacement->IsOpen())
                why = QStringLiteral("Unable to write to %1: %2")
                          .arg(where.File, replacement->Reason());
            return replacement->Path();
        }
        spool = std::make_unique<QTemporaryFile>(QDir::tempPath() +
                                                 QStringLiteral("/vellix-print-XXXXXX.pdf"));
        if (!spool->open()) {
            why = QStringLiteral("No room for the print job: ") + spool->errorString();
            return {};
        }
        spool->close();
        return spool->fileName();
    });
    const TPrintResult result = PrintPages(*engine.PageStore, printer, setup);
    if (result.Outcome != TPrintOutcome::Printed) return Outcome(result);
    if (replacement) {
        if (replacement->Commit()) return {};
        return TJobResult::Failure(
            TJobError::CannotWrite,
            QStringLiteral("Unable to write to %1: %2").arg(where.File, replacement->Reason()));
    }
    return SubmitToCups(where.Printer, printer.Path(), setup.Title, where.Options);
}

TJobResult PrintListingOnPrinter(TSourceCodePrint& engine, const QString& jobTitle,
                                 const QString& printer, int first, int last, int copies) {
    if (TJobResult known = CheckQueue(printer); !known.Ok()) return known;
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
    setup.Dialog = &dialog;
    return PrintListing(engine, jobTitle, setup, [&printer] {
        TPrintTarget target;
        target.Printer = printer;
        return target;
    });
}

} // namespace vellix
