/*
 * Prints a stored listing through a QPrinter, given by the caller or found by name. The by-name
 * route checks printer and page range, puts its choices into a preset dialog and then joins the
 * other route, which sets up the page and runs the print routine. Failed checks return before any
 * printing starts.
 */
#include "job/printer/SystemPrinter.h"

#include "job/printer/ListingPrint.h"
#include "render/PageStorage.h"
#include "render/PrintPages.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace vellix {

namespace {

TJobResult Fail(const QString& why) {
    return TJobResult::Failure(TJobError::Printer, why);
}

} // namespace

TSystemPrinter::TSystemPrinter(QPrinter& printer)
    : TPagedPrinter(printer, printer.printerName()), printer_(printer) {}

void TSystemPrinter::NameDocument(const QString& title) {
    printer_.setDocName(title);
}

void TSystemPrinter::AbortDevice() {
    printer_.abort();
}

TJobResult PrintWith(TPageStorage& store, QPrinter& printer, const TPrintSetup& setup) {
    // The listing's paper, before the print dialog shows the printer's settings.
    printer.setPageSize(PaperPageSize(store.Paper()));
    printer.setFullPage(true);
    // If the device also made 3 copies of a 3-copy job, nine would come out.
    printer.setCopyCount(1);
    TSystemPrinter device(printer);
    return JobResultOf(PrintPages(store, device, setup));
}

TJobResult PrintOnPrinter(TPageStorage& store, const QString& printer, TPageRange range,
                          int copies) {
    QPrinter device(QPrinter::HighResolution);
    if (!printer.isEmpty())
        device.setPrinterName(printer);
    else if (QPrinterInfo::defaultPrinter().isNull())
        return Fail(QStringLiteral("No printer is set up on this system"));
    // QPrinter ignores a name it doesn't know and keeps its former printer, so comparing the names
    // catches a misspelt one.
    if (!device.isValid() || (!printer.isEmpty() && device.printerName() != printer))
        return Fail(QStringLiteral("No printer named ") + printer);
    const int last = range.Last(store.PageCount());
    if (range.First() > last)
        return TJobResult::Failure(TJobError::EmptyRange,
                                   QStringLiteral("The listing has no page in that range"));
    TPrintChoices wanted;
    wanted.Range = TPrintRange::PageNums;
    wanted.MinPage = 1;
    wanted.MaxPage = store.PageCount();
    wanted.FromPage = range.First();
    wanted.ToPage = last;
    wanted.Copies = copies;
    TPresetPrintDialog dialog(wanted);
    TPrintSetup setup;
    // The setup holds a pointer to the dialog, which must therefore outlive the PrintWith call.
    setup.Dialog = &dialog;
    return PrintWith(store, device, setup);
}

} // namespace vellix
