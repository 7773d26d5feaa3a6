#include "job/printer/ListingPrint.h"

#include "job/Deliver.h"
#include "job/ListingPdfPrinter.h"
#include "job/printer/CupsQueue.h"
#include "job/printer/SystemPrinter.h"
#include "layout/SourceCodePrint.h"
#include "platform/files/ReplaceFile.h"

#include <memory>
#include <QDir>
#include <QFile>
#include <QTemporaryFile>

namespace vellix {

TJobResult PrintListing(TSourceCodePrint& engine, const QString& jobTitle,
                        const TPrintSetup& setup, const std::function<TPrintTarget()>& target) {
    TPrintTarget where;
    // The file: its replacement beside it. A printer: a spool file of our own.
    std::unique_ptr<TFileReplacement> replacement;
    std::unique_ptr<QTemporaryFile> spool;
    TListingPdfPrinter printer(engine, jobTitle, [&](QString& why) -> QString {
        where = target();
        if (!where.File.isEmpty()) {
            // The source itself typed as the output file would be lost under the PDF.
            if (const TJobResult same = CheckOutputIsNotInput(where.File, jobTitle); !same.Ok()) {
                why = same.Message();
                return {};
            }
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
    if (result.Outcome != TPrintOutcome::Printed) return JobResultOf(result);
    if (replacement) {
        if (replacement->Commit()) return {};
        return TJobResult::Failure(
            TJobError::CannotWrite,
            QStringLiteral("Unable to write to %1: %2").arg(where.File, replacement->Reason()));
    }
    return SubmitToCups(where.Printer, printer.Path(), setup.Title,
                        ListingJobOptions(where.Options, engine.PageStore->Paper()));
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
