/*
 * Prints the chosen pages of a store, sheet by sheet, and reports how the job ended. PrintPages
 * fills in default choices, lets the dialog change them, has RefusalOf check them, and then walks
 * the store once per copy, handing each page that IsChosen accepts to a TSheetPrinter.
 * TDevicePrinter is the sheet printer for a plain device, and the overload taking a device wraps
 * it in one. The walk moves the store's own current page, which is put back afterwards. A
 * process-wide flag carries abort requests and is looked at after each page.
 */
#include "render/PrintPages.h"

#include "platform/Rounding.h"
#include "platform/Yield.h"
#include "render/PageStorage.h"
#include "render/VirtCanvas.h"

#include <atomic>
#include <climits>

namespace vellix {

namespace {

// The print dialog's copies field holds four digits.
constexpr int kMaxCopies = 9999;

std::atomic<bool> abortRequested{false};
// A signal handler may only touch atomics that need no lock: one that interrupted the lock's
// holder would wait for it forever.
static_assert(std::atomic<bool>::is_always_lock_free, "the abort flag is set from signals");

// Both ends of a range count. A list of ranges, when there is one, replaces FromPage and ToPage
// altogether.
bool InRanges(const TPrintChoices& choices, int page) {
    if (choices.PageRanges.empty()) return choices.FromPage <= page && page <= choices.ToPage;
    for (const auto& [from, to] : choices.PageRanges)
        if (from <= page && page <= to) return true;
    return false;
}

// Sheets in one copy; this must agree with IsChosen, since the total and the progress are based on
// it. Listed ranges are counted page by page so that overlaps count once: 1-3 and 2-4 make 4
// pages, not 6.
int PagesInRange(const TPrintChoices& choices, const TPageStorage& store) {
    switch (choices.Range) {
    case TPrintRange::Selection:
        return store.MarkedPageCount();
    case TPrintRange::PageNums: {
        if (choices.PageRanges.empty()) return choices.ToPage - choices.FromPage + 1;
        int count = 0;
        for (int page = 1; page <= store.PageCount(); ++page)
            count += InRanges(choices, page) ? 1 : 0;
        return count;
    }
    case TPrintRange::AllPages:
        break;
    }
    return store.PageCount();
}

// What the platform's print dialog would not have let through; empty when all is well.
QString RefusalOf(const TPrintChoices& choices, const TPageStorage& store) {
    if (choices.Copies < 1 || choices.Copies > kMaxCopies)
        return QStringLiteral("The number of copies must be from 1 to %1").arg(kMaxCopies);
    switch (choices.Range) {
    case TPrintRange::AllPages:
        break;
    case TPrintRange::Selection:
        if (!store.AnyPageMarked()) return QStringLiteral("No page is marked for printing");
        break;
    case TPrintRange::PageNums:
        // FromPage and ToPage are checked as a list of one, so both forms pass the same test. In a
        // store of 5 pages, 0-2, 4-6 and 3-2 are each refused. This comes before the sheet count
        // below, which subtracts the ends and needs them in order.
        for (const auto& [from, to] :
             choices.PageRanges.empty()
                 ? std::vector<std::pair<int, int>>{{choices.FromPage, choices.ToPage}}
                 : choices.PageRanges)
            if (from < 1 || to > store.PageCount() || from > to)
                return QStringLiteral("The pages to print must lie between 1 and %1, the first "
                                      "not after the last")
                    .arg(store.PageCount());
        break;
    }
    // Sheets are counted in an int, copies included.
    if (static_cast<long long>(PagesInRange(choices, store)) * choices.Copies > INT_MAX)
        return QStringLiteral("The job would print more sheets than can be counted");
    return {};
}

// The number must be that of an existing page, because the marked case uses the node without a
// null check; the callers stay within 1 to PageCount.
bool IsChosen(const TPrintChoices& choices, const TPageStorage& store, int number) {
    switch (choices.Range) {
    case TPrintRange::Selection:
        return store.Page(number)->Mark;
    case TPrintRange::PageNums:
        return InRanges(choices, number);
    case TPrintRange::AllPages:
        break;
    }
    return true;
}

// The status window's controls, skipped when the job has no window.
struct TStatusWindow {
    TPrintStatus* window;
    void Show() const {
        if (window) window->Show();
    }
    void SetPrintProgress(int percent) const {
        if (window) window->SetPrintProgress(percent);
    }
    void SetPageName(const QString& name) const {
        if (window) window->SetPageName(name);
    }
    TProgressGauge* PageGauge() const { return window ? window->PageGauge() : nullptr; }
    void Close() const {
        if (window) window->Close();
    }
};

void EnableOwner(const TPrintSetup& setup, bool enabled) {
    if (setup.Owner) setup.Owner->SetEnabled(enabled);
}

QString PrinterError(const TSheetPrinter& printer, const QString& otherwise) {
    const QString error = printer.ErrorString();
    return error.isEmpty() ? otherwise : error;
}

} // namespace

bool AbortRequested() {
    return abortRequested.load();
}

void SetAbortRequested(bool requested) {
    abortRequested.store(requested);
}

// The sheet list is not needed here, as the device gets its sheets one at a time. Resetting the
// count lets the same object print another document.
bool TDevicePrinter::BeginDoc(const QString& title, bool landscape, const std::vector<int>&) {
    printed_ = 0;
    return device_.BeginDoc(title, landscape);
}

bool TDevicePrinter::PrintSheet(TPageStorage& store, int number, TProgressGauge* pageGauge) {
    // BeginDoc has already opened the first sheet, so a new one is asked for only from the second
    // on. A sheet that could not be started is not counted.
    if (printed_ > 0 && !device_.NewPage()) return false;
    ++printed_;
    TVirtCanvas& canvas = *store.Page(number)->Canvas;
    // The clip rectangle of the first sheet becomes the print rectangle of the later ones:
    // printing pages 3, 4 and 5 reads it at 3 and sets it on 4 and 5.
    if (printed_ == 1)
        first_ = device_.Canvas().ClipRect();
    else
        canvas.SetPrintRect(first_);
    canvas.DrawPrinted(device_.Canvas(), device_.AspectX(), device_.AspectY(), pageGauge);
    return true;
}

// Lists the pages in the order the print loop visits them, copy after copy: pages 2 and 4 in two
// copies give 2, 4, 2, 4. A change to the order there has to be made here too.
std::vector<int> ChosenSheets(const TPrintChoices& choices, const TPageStorage& store) {
    std::vector<int> sheets;
    for (int copy = 0; copy < choices.Copies; ++copy)
        for (int page = 1; page <= store.PageCount(); ++page)
            if (IsChosen(choices, store, page)) sheets.push_back(page);
    return sheets;
}

TPrintResult PrintPages(TPageStorage& store, TPrinterDevice& printer, const TPrintSetup& setup) {
    TDevicePrinter sheets(printer);
    return PrintPages(store, sheets, setup);
}

// Answers with the preset choices and never cancels. The page limits and the offer of a selection
// stay as the caller set them, and the answer is still checked by RefusalOf.
bool TPresetPrintDialog::Execute(TPrintChoices& choices) {
    choices.Range = wanted_.Range;
    choices.FromPage = wanted_.FromPage;
    choices.ToPage = wanted_.ToPage;
    choices.PageRanges = wanted_.PageRanges;
    choices.Copies = wanted_.Copies;
    return true;
}

// The numbered comments are the steps of the print routine, which this follows in their
// order.
TPrintResult PrintPages(TPageStorage& store, TSheetPrinter& printer, const TPrintSetup& setup) {
    const TStatusWindow status{setup.Status};
    // Step 11, in every case, whatever came before.
    const auto finish = [&](TPrintResult result) {
        status.SetPrintProgress(0);
        store.CurrentCanvas().SetPrintRect({0, 0, 0, 0});
        status.SetPageName(QString());
        status.Close();
        return result;
    };
    // For jobs that end before any sheet is printed; the result's sheet counts keep their
    // defaults.
    const auto stop = [&](TPrintOutcome outcome, const QString& error = {}) {
        TPrintResult result;
        result.Outcome = outcome;
        result.Error = error;
        return finish(result);
    };

    // 1. The dialog's choices: every page once; the selection only when a page is marked.
    TPrintChoices choices;
    // Without a dialog these values are used as they stand.
    choices.Range = TPrintRange::AllPages;
    choices.MinPage = 1;
    choices.MaxPage = store.PageCount();
    choices.FromPage = 1;
    choices.ToPage = store.PageCount();
    choices.Copies = 1;
    choices.SelectionOffered = store.AnyPageMarked();

    // 2. What the dialog chose is checked as the platform's dialog checks it.
    if (setup.Dialog && !setup.Dialog->Execute(choices)) return stop(TPrintOutcome::Cancelled);
    if (const QString refusal = RefusalOf(choices, store); !refusal.isEmpty())
        return stop(TPrintOutcome::Refused, refusal);

    // 3., 4.
    status.Show();
    Yield();
    // From here on each way out has to enable the owner again; the earlier returns come before it
    // is disabled.
    EnableOwner(setup, false);

    // 5. The sheets turn once, as the page that is current now.
    if (!printer.BeginDoc(setup.Title, store.Landscape(), ChosenSheets(choices, store))) {
        EnableOwner(setup, true);
        return stop(
            TPrintOutcome::CannotBegin,
            PrinterError(printer, QStringLiteral("Printing could not begin on the printer")));
    }

    // 6., 7.
    const int remembered = store.CurrentPage();
    int printed = 0;
    // A request left from an earlier job must not stop this one.
    SetAbortRequested(false);
    // RefusalOf let through only jobs of at least one sheet whose product fits an int, so this
    // neither overflows nor makes the progress divide by zero.
    const int total = PagesInRange(choices, store) * choices.Copies;
    QString failure;

    // 8. Collated: all chosen pages of one copy, then of the next.
    for (int copy = 0; copy < choices.Copies; ++copy) {
        store.SelectPage(1);
        // The steps are counted because NextPage stays on the last page and so cannot signal the
        // end.
        for (int step = 0; step < store.PageCount(); ++step) {
            Yield();
            const bool chosen = IsChosen(choices, store, store.CurrentPage());
            // Shows the sheets done before this page: with 4 in all, the third starts at 50. The
            // cast keeps the division from dropping the fraction.
            status.SetPrintProgress(
                static_cast<int>(Round(static_cast<double>(printed) / total * 100)));
            Yield();
            if (chosen && !printer.Aborted()) {
                ++printed;
                status.SetPageName(store.PageName());
                Yield();
                if (!printer.PrintSheet(store, store.CurrentPage(), status.PageGauge())) {
                    // No sheet to draw on: the job ends here like an aborted one.
                    failure = PrinterError(
                        printer, QStringLiteral("No new sheet could be started on the printer"));
                    // The error text is read before this call, so aborting cannot replace it. The
                    // loops then run on, skipping the remaining pages because the printer reports
                    // itself aborted.
                    printer.Abort();
                    // Takes back the count made before the attempt, so Printed leaves out the
                    // failed sheet.
                    --printed;
                }
            }
            store.NextPage();
            Yield();
            if (AbortRequested() && !printer.Aborted()) printer.Abort();
        }
    }

    // 9. An aborted document is not ended.
    EnableOwner(setup, true);
    if (!printer.Aborted() && !printer.EndDoc())
        failure = PrinterError(printer,
                               QStringLiteral("The document could not be finished on the printer"));

    // 10. The printer is the caller's to release.
    store.SelectPage(remembered);

    TPrintResult result;
    result.Printed = printed;
    result.Total = total;
    // Tested before the abort, because a failed sheet also aborts the printer; the other way round
    // the job would be reported as aborted and its error text lost.
    if (!failure.isEmpty()) {
        result.Outcome = TPrintOutcome::Failed;
        result.Error = failure;
    } else if (printer.Aborted()) {
        result.Outcome = TPrintOutcome::Aborted;
    }
    return finish(result);
}

} // namespace vellix
