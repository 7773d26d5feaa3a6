#pragma once
// The page store's print routine: the print dialog chooses the range and the copies, then
// every chosen page is replayed onto the printer's canvas, one sheet per page, while the
// print-status window shows the job and the page and offers an abort button. The dialog,
// the status window, the owner window and the printer are interfaces the routine calls, so
// the desktop plugs in its QPrintDialog and "Print Status" window (TfrmPrintStatus) and
// vellix-print passes its choices with no window at all.
//
// Pages are numbered from 1; the printer works in its own device pixels (the replay maps
// each page onto its clip rectangle). The caller owns every object it passes; the routine
// keeps none of them beyond the call.

#include "platform/drawing/PrinterDevice.h"

#include <QString>
#include <utility>
#include <vector>

namespace vellix {

class TPageStorage;
class TProgressGauge;

// Where the routine sends the chosen pages: a printer that replays each recorded page itself
// (our own PDF writer, which gives each sheet its links and label) or, through
// TDevicePrinter, a printer device whose canvas the pages are replayed onto.
class TSheetPrinter {
public:
    virtual ~TSheetPrinter() = default;
    // `sheets` are the page numbers the job will print, in order, copies included; false
    // when the printer cannot begin (nothing has been sent then).
    virtual bool BeginDoc(const QString& title, bool landscape, const std::vector<int>& sheets) = 0;
    // The next sheet of the list: page `number` of the store; false when no sheet could be
    // started.
    virtual bool PrintSheet(TPageStorage& store, int number, TProgressGauge* pageGauge) = 0;
    virtual bool EndDoc() = 0;
    // Ends the job without ending the document: nothing more is drawn or sent.
    virtual void Abort() = 0;
    virtual bool Aborted() const = 0;
    virtual QString ErrorString() const = 0;
};

// A printer device as a sheet printer: a new sheet before every page but the first, the
// first page's clip rectangle kept as the print rectangle of the pages after it, each page
// replayed in printing mode.
class TDevicePrinter final : public TSheetPrinter {
public:
    explicit TDevicePrinter(TPrinterDevice& device) : device_(device) {}
    bool BeginDoc(const QString& title, bool landscape, const std::vector<int>& sheets) override;
    bool PrintSheet(TPageStorage& store, int number, TProgressGauge* pageGauge) override;
    bool EndDoc() override { return device_.EndDoc(); }
    void Abort() override { device_.Abort(); }
    bool Aborted() const override { return device_.Aborted(); }
    QString ErrorString() const override { return device_.ErrorString(); }

private:
    TPrinterDevice& device_;
    int printed_ = 0;
    TRect first_;
};

// What the print dialog chooses: all pages, the marked pages, or page numbers From to To.
enum class TPrintRange { AllPages, Selection, PageNums };

struct TPrintChoices {
    TPrintRange Range = TPrintRange::AllPages;
    // The bounds of From and To: 1 and the page count.
    int MinPage = 1;
    int MaxPage = 1;
    int FromPage = 1;
    int ToPage = 1;
    // For page numbers: the ranges typed ("2,4", "1-3,7"), ascending; empty for the one
    // range From to To. A page prints once however many ranges hold it.
    std::vector<std::pair<int, int>> PageRanges;
    // Printed collated: every chosen page of copy 1, then of copy 2, ...
    int Copies = 1;
    // Whether the selection range may be chosen: some page is marked.
    bool SelectionOffered = false;
};

// The print dialog: shows the choices it is given, lets the user change them (the printer
// too, on the desktop) and answers false when the user cancels. A desktop dialog that
// prints the copies through its printer must leave the printer's own copy count at 1: the
// routine prints the copies itself.
class TPrintDialog {
public:
    virtual ~TPrintDialog() = default;
    virtual bool Execute(TPrintChoices& choices) = 0;
};

// A dialog with no window: the range and copies decided beforehand (vellix-print's
// --pages and --copies). Execute takes the range, From, To and Copies of `wanted` and
// accepts.
class TPresetPrintDialog final : public TPrintDialog {
public:
    explicit TPresetPrintDialog(const TPrintChoices& wanted) : wanted_(wanted) {}
    bool Execute(TPrintChoices& choices) override;

private:
    TPrintChoices wanted_;
};

// The print-status window (TfrmPrintStatus): shown while the job prints, with the job's
// progress (PrintGauge, in percent), the progress through the page being printed
// (PageGauge, which the replay moves through the page's records), the page's name
// (lblPageName) and an abort button that calls SetAbortRequested(true).
class TPrintStatus {
public:
    virtual ~TPrintStatus() = default;
    // In front, and painted before returning.
    virtual void Show() = 0;
    virtual void SetPrintProgress(int percent) = 0;
    // None when the window has no page gauge.
    virtual TProgressGauge* PageGauge() = 0;
    virtual void SetPageName(const QString& name) = 0;
    virtual void Close() = 0;
};

// The window that is disabled while the job prints (the main window or the preview), so
// that no other command starts.
class TOwnerWindow {
public:
    virtual ~TOwnerWindow() = default;
    virtual void SetEnabled(bool enabled) = 0;
};

// The process-wide abort request: the status window's abort button sets it; the print
// routine clears it when it starts printing and reads it after every page. Safe to set
// from a signal handler.
bool AbortRequested();
void SetAbortRequested(bool requested);

struct TPrintSetup {
    // The print job's name, as the printer's queue shows it.
    QString Title = QStringLiteral("Vellix");
    // None: no dialog is shown and every page is printed once (ShowDialog false).
    TPrintDialog* Dialog = nullptr;
    TPrintStatus* Status = nullptr;
    TOwnerWindow* Owner = nullptr;
};

enum class TPrintOutcome {
    Printed,     // every chosen page went to the printer and the document was ended
    Cancelled,   // the dialog was cancelled: nothing printed
    Refused,     // the dialog chose what cannot be printed: nothing printed
    CannotBegin, // the printer could not begin the document: nothing printed
    Aborted,     // the abort button: the document was not ended
    Failed,      // the printer failed during the job or at its end
};

struct TPrintResult {
    TPrintOutcome Outcome = TPrintOutcome::Printed;
    // Pages replayed onto the printer, every copy counted, and the pages the job meant to
    // print.
    int Printed = 0;
    int Total = 0;
    // Why nothing or not everything was printed (Refused, CannotBegin, Failed).
    QString Error;

    bool Ok() const { return Outcome == TPrintOutcome::Printed; }
};

// Prints the store's pages: dialog, status window, owner disabled, the document
// begun in the current page's orientation, the chosen pages of every copy replayed in
// printing mode, the first page's clip rectangle kept as PrintRect for the pages after it,
// an abort taking effect after the page being printed, the current page selected again and
// its PrintRect cleared at the end. Pages are not otherwise changed.
TPrintResult PrintPages(TPageStorage& store, TPrinterDevice& printer, const TPrintSetup& setup);
TPrintResult PrintPages(TPageStorage& store, TSheetPrinter& printer, const TPrintSetup& setup);

// The pages the choices print, in order, every copy, collated.
std::vector<int> ChosenSheets(const TPrintChoices& choices, const TPageStorage& store);

} // namespace vellix
