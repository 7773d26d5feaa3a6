#pragma once
// Printing a listing on one of the system's printers through a QPrinter (CUPS through Qt's
// print support), the one part of the job layer that needs the print support library; it is
// a library of its own so that the core, and vellix-print, stay free of it.

#include "job/Deliver.h"
#include "job/JobResult.h"
#include "platform/drawing/PagedPrinter.h"

#include <QString>

class QPrinter;

namespace vellix {

class TPageStorage;
struct TPrintSetup;

// A QPrinter as the print routine's printer: the job named in the printer's queue, an
// abort passed on to the print engine. The QPrinter belongs to the caller; its copy count
// must stay 1, since the routine prints the copies itself, collated.
class TSystemPrinter final : public TPagedPrinter {
public:
    explicit TSystemPrinter(QPrinter& printer);

protected:
    void NameDocument(const QString& title) override;
    void AbortDevice() override;

private:
    QPrinter& printer_;
};

// Prints the store on `printer` with the routine and the setup given (the dialog, status
// and owner of the caller).
TJobResult PrintWith(TPageStorage& store, QPrinter& printer, const TPrintSetup& setup);

// Sends pages of the range to the printer of that name (the default printer when empty),
// `copies` times, collated, with no window.
TJobResult PrintOnPrinter(TPageStorage& store, const QString& printer, TPageRange range,
                          int copies);

} // namespace vellix
