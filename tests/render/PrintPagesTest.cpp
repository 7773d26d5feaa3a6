// The print routine's steps, read off one journal of every call it makes on the dialog, the
// printer, the status window and the owner window, with what each sheet received between
// them.

#include "render/PrintPages.h"

#include "platform/Progress.h"
#include "platform/Yield.h"
#include "RecordingTarget.h"
#include "render/PageStorage.h"
#include "SamplePages.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <initializer_list>
#include <optional>
#include <QRegularExpression>

using namespace vellix;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The calls in the order they came. Before each one, the texts the printer's sheet received
// since the last call are written in as "draw <text>".
struct Journal {
    QStringList events;
    // Borrowed from the FakePrinter in use, which sets it when built and clears it when destroyed.
    // While it is null, Flush has nothing to collect.
    TRecordingTarget* sheet = nullptr;
    // Every call the sheets received, in order.
    QStringList sheetCalls;

    // The flush has to come first: texts drawn before this call would otherwise be listed after
    // it, and the end of page 1 would seem to belong to page 2.
    void Add(const QString& event) {
        Flush();
        events.append(event);
    }
    // Moves what the sheet recorded into the journal. A text call reads like "TextOut(100,100,page
    // 2)": section takes everything from the third field on, so commas inside the text survive,
    // and chopped drops the closing bracket, which leaves "draw page 2".
    void Flush() {
        if (!sheet) return;
        for (const QString& call : sheet->CallsOf("TextOut"))
            events.append("draw " + call.section(u',', 2).chopped(1));
        // The full calls are saved before the sheet is cleared, for SheetCallsOf. Without the
        // clearing, the next flush would list the same texts again.
        sheetCalls += sheet->Calls();
        sheet->ClearCalls();
    }
    // The flush brings in calls made since the last event. The prefix is escaped and tied to the
    // start, so it is compared as plain text.
    QStringList SheetCallsOf(const QString& prefix) {
        Flush();
        return sheetCalls.filter(QRegularExpression("^" + QRegularExpression::escape(prefix)));
    }
    // The events that start with one of the prefixes, in order.
    QStringList Only(std::initializer_list<const char*> prefixes) {
        // Drawing that no later event has flushed yet must be in the list before it is filtered.
        Flush();
        QStringList kept;
        for (const QString& event : events)
            for (const char* prefix : prefixes)
                if (event.startsWith(QLatin1String(prefix))) {
                    kept.append(event);
                    // One matching prefix is enough; without the break an event that fits two of
                    // them would be kept twice.
                    break;
                }
        return kept;
    }
};

class FakePrinter final : public TPrinterDevice {
public:
    // Ties the journal to this printer's sheet. A journal follows one sheet at a time, so a second
    // printer on it would take the first one's place.
    explicit FakePrinter(Journal& journal) : journal_(journal) { journal_.sheet = &sheet; }
    // The journal is declared before the printer and outlives it, so it must not keep a pointer to
    // the sheet that goes away here.
    ~FakePrinter() override { journal_.sheet = nullptr; }

    bool BeginDoc(const QString& title, bool landscape) override {
        // The call is written down before the answer is decided, so a refused start shows in the
        // journal too.
        journal_.Add(
            QStringLiteral("BeginDoc %1 %2").arg(title, landscape ? "landscape" : "portrait"));
        if (!canBegin) error = "The printer is switched off";
        return canBegin;
    }
    bool NewPage() override {
        journal_.Add("NewPage");
        // Counts the calls and not the pages: the first page needs no NewPage, so a value of 2
        // fails the sheet for the third page printed. The count is at least 1 here, so 0 matches
        // no call.
        if (++newPages == failingNewPage) {
            error = "The printer has run out of paper";
            return false;
        }
        return true;
    }
    bool EndDoc() override {
        journal_.Add("EndDoc");
        if (!canEnd) error = "The printer lost the job";
        return canEnd;
    }
    // The fake only notes the abort, and its sheet goes on taking drawing. Anything the print
    // routine drew afterwards would therefore turn up in the journal.
    void Abort() override {
        journal_.Add("Abort");
        aborted = true;
    }
    bool Aborted() const override { return aborted; }
    TDrawingTarget& Canvas() override { return sheet; }
    int AspectX() const override { return aspect; }
    int AspectY() const override { return aspect; }
    QString ErrorString() const override { return error; }

    // The size is fixed at Letter landscape at 300 per inch, whatever orientation BeginDoc is
    // given; the orientation is checked from the journal's text alone.
    TRecordingTarget sheet{{0, 0, 3300, 2550}, 300};
    // Kept apart from the sheet's own 300, so a test can change the aspect the routine hands to
    // the replay without changing the sheet.
    int aspect = 300;
    bool canBegin = true;
    bool canEnd = true;
    int failingNewPage = 0; // the how-manieth NewPage fails; 0 = none
    int newPages = 0;
    bool aborted = false;
    QString error;

private:
    Journal& journal_;
};

class FakeStatus final : public TPrintStatus {
public:
    explicit FakeStatus(Journal& journal) : journal_(journal), pageGauge_(*this) {}

    void Show() override { journal_.Add("Show"); }
    void SetPrintProgress(int percent) override {
        journal_.Add("Progress " + QString::number(percent));
    }
    TProgressGauge* PageGauge() override { return &pageGauge_; }
    // The name is also kept in a field, because a gauge step does not say which page it belongs to
    // and onPageStep passes it on.
    void SetPageName(const QString& name) override {
        pageName = name;
        journal_.Add("PageName " + name);
    }
    void Close() override { journal_.Add("Close"); }

    QString pageName;
    // Called at every step of the page gauge, with the page's name and the step.
    std::function<void(const QString&, int)> onPageStep;
    // The highest step reached over the whole job; it stays when the gauge goes back to 0 after a
    // page.
    int maxPageProgress = 0;

private:
    struct Gauge : TProgressGauge {
        explicit Gauge(FakeStatus& status) : status(status) {}
        FakeStatus& status;
        // The highest step is noted before the hook runs. A hook left empty is skipped, so a test
        // that does not care about the steps need not set one.
        void Changed() override {
            status.maxPageProgress = std::max(status.maxPageProgress, Progress());
            if (status.onPageStep) status.onPageStep(status.pageName, Progress());
        }
    };
    Journal& journal_;
    Gauge pageGauge_;
};

class FakeOwner final : public TOwnerWindow {
public:
    explicit FakeOwner(Journal& journal) : journal_(journal) {}
    // The two words in the journal let a test see that the window is usable again after a printer
    // that could not begin as well as after a good job.
    void SetEnabled(bool enabled) override { journal_.Add(enabled ? "Enable" : "Disable"); }

private:
    Journal& journal_;
};

// Keeps the choices it was offered and answers with `answer`, or cancels without one.
class FakeDialog final : public TPrintDialog {
public:
    explicit FakeDialog(Journal& journal) : journal_(journal) {}
    bool Execute(TPrintChoices& choices) override {
        journal_.Add("Execute");
        // Copied before the answer is written over it, so a test sees what the print routine
        // proposed, even when the dialog is then cancelled.
        offered = choices;
        if (!answer) return false;
        // Just the four fields a user would choose are copied. The page limits and
        // SelectionOffered stay as the print routine filled them in.
        choices.Range = answer->Range;
        choices.FromPage = answer->FromPage;
        choices.ToPage = answer->ToPage;
        choices.Copies = answer->Copies;
        return true;
    }
    TPrintChoices offered;
    std::optional<TPrintChoices> answer;

private:
    Journal& journal_;
};

TPrintChoices Pages(int from, int to, int copies = 1) {
    TPrintChoices choices;
    choices.Range = TPrintRange::PageNums;
    choices.FromPage = from;
    choices.ToPage = to;
    choices.Copies = copies;
    return choices;
}

// For AllPages and Selection, which do not take their pages from FromPage and ToPage; those keep
// their defaults.
TPrintChoices Range(TPrintRange range, int copies = 1) {
    TPrintChoices choices;
    choices.Range = range;
    choices.Copies = copies;
    return choices;
}

// A store of numbered pages with the fakes around it, ready to print.
struct PrintBench {
    explicit PrintBench(int pages) { test::RecordNumberedPages(store, pages); }

    // Called without an argument, the dialog accepts default choices, which print each page once;
    // std::nullopt makes it cancel. The answer is set anew on each call, so one bench can print
    // several jobs into the same journal.
    TPrintResult Print(std::optional<TPrintChoices> answer = TPrintChoices{}) {
        dialog.answer = answer;
        return PrintPages(store, printer, {.Dialog = &dialog, .Status = &status, .Owner = &owner});
    }
    // The pages drawn, in order, by their first text.
    QStringList Drawn() {
        QStringList pages;
        // "draw page" leaves out the "draw end of page" lines, so a page is counted once, and
        // mid(5) cuts off "draw " to leave "page 3".
        for (const QString& event : journal.Only({"draw page"}))
            pages.append(event.mid(5));
        return pages;
    }

    // The order of the members matters: the journal is built before the fakes that refer to it and
    // destroyed after them, so FakePrinter's destructor can still reach it.
    TPageStorage store;
    Journal journal;
    FakePrinter printer{journal};
    FakeStatus status{journal};
    FakeOwner owner{journal};
    FakeDialog dialog{journal};
};

} // namespace

TEST(PrintPages, AJobOfTwoPagesMakesEveryCallInTheOrderOfTheSteps) {
    PrintBench bench(2);
    const TPrintResult result = bench.Print();
    EXPECT_EQ(result.Outcome, TPrintOutcome::Printed);
    // BeginDoc already provides the first sheet, so NewPage appears for page 2 alone. The progress
    // is written before a page and tells what is done by then: 0 of 2, then 1 of 2, which is 50.
    // The owner is enabled before the document is ended, and the last three calls reset and close
    // the status window.
    EXPECT_THAT(bench.journal.events,
                ElementsAre("Execute", "Show", "Disable", "BeginDoc Vellix landscape", "Progress 0",
                            "PageName Page 1", "draw page 1", "draw end of page 1", "Progress 50",
                            "PageName Page 2", "NewPage", "draw page 2", "draw end of page 2",
                            "Enable", "EndDoc", "Progress 0", "PageName ", "Close"));
    EXPECT_EQ(result.Printed, 2);
    EXPECT_EQ(result.Total, 2);
    EXPECT_TRUE(result.Error.isEmpty());
}

TEST(PrintPages, TheDialogIsOfferedEveryPageOnceAndTheSelectionOnlyWhenAPageIsMarked) {
    PrintBench bench(4);
    // Cancelling is enough here, since the offer is made before the dialog answers.
    bench.Print(std::nullopt);
    const TPrintChoices& offered = bench.dialog.offered;
    EXPECT_EQ(offered.Range, TPrintRange::AllPages);
    EXPECT_EQ(offered.MinPage, 1);
    EXPECT_EQ(offered.MaxPage, 4);
    EXPECT_EQ(offered.FromPage, 1);
    EXPECT_EQ(offered.ToPage, 4);
    EXPECT_EQ(offered.Copies, 1);
    EXPECT_FALSE(offered.SelectionOffered) << "no page is marked";

    bench.store.SetPageMark(3, true);
    // The second job fills the offer afresh, so the mark made in between shows up in it.
    bench.Print(std::nullopt);
    EXPECT_TRUE(bench.dialog.offered.SelectionOffered);
}

TEST(PrintPages, TheRangeFromThreeToThreeOfTenPrintsOnlyPageThreeWithATotalOfOne) {
    PrintBench bench(10);
    // The routine walks all ten pages and draws one. With a total of 1 the progress is 0 before
    // pages 1 to 3 and 100 before pages 4 to 10; the 0 at the end is the reset of the status
    // window.
    const TPrintResult result = bench.Print(Pages(3, 3));
    EXPECT_THAT(bench.Drawn(), ElementsAre("page 3"));
    EXPECT_EQ(result.Total, 1);
    EXPECT_EQ(result.Printed, 1);
    EXPECT_THAT(bench.journal.Only({"NewPage"}), IsEmpty()) << "page 3 is the job's first sheet";
    // Before each of the ten pages, the share printed so far.
    EXPECT_THAT(bench.journal.Only({"Progress"}),
                ElementsAre("Progress 0", "Progress 0", "Progress 0", "Progress 100",
                            "Progress 100", "Progress 100", "Progress 100", "Progress 100",
                            "Progress 100", "Progress 100", "Progress 0"));
}

TEST(PrintPages, TwoCopiesOfThreePagesPrintCollatedWithANewSheetBeforeEachButTheFirst) {
    PrintBench bench(3);
    const TPrintResult result = bench.Print(Range(TPrintRange::AllPages, 2));
    EXPECT_EQ(result.Total, 6);
    EXPECT_EQ(result.Printed, 6);
    // The second copy starts after the whole first one. Six sheets need five NewPage calls, one of
    // them between the last page of the first copy and the first page of the second.
    EXPECT_THAT(bench.journal.Only({"draw page", "NewPage", "EndDoc"}),
                ElementsAre("draw page 1", "NewPage", "draw page 2", "NewPage", "draw page 3",
                            "NewPage", "draw page 1", "NewPage", "draw page 2", "NewPage",
                            "draw page 3", "EndDoc"));
}

TEST(PrintPages, TheProgressIsRoundedWithHalvesToTheEvenNeighbour) {
    PrintBench bench(8);
    // Eight pages move the progress by 12.5 at a time, so every second step ends in a half. There
    // is no 100 in the list, because the share is written before a page and not after the last
    // one.
    bench.Print();
    // 1/8 is 12.5 and 5/8 is 62.5, which go down to the even 12 and 62; 3/8 and 7/8 go up.
    EXPECT_THAT(bench.journal.Only({"Progress"}),
                ElementsAre("Progress 0", "Progress 12", "Progress 25", "Progress 38",
                            "Progress 50", "Progress 62", "Progress 75", "Progress 88",
                            "Progress 0"));
}

TEST(PrintPages, TheSelectionWithPagesTwoAndFiveMarkedPrintsExactlyThose) {
    PrintBench bench(6);
    bench.store.SetPageMark(2, true);
    bench.store.SetPageMark(5, true);
    const TPrintResult result = bench.Print(Range(TPrintRange::Selection));
    EXPECT_THAT(bench.Drawn(), ElementsAre("page 2", "page 5"));
    EXPECT_EQ(result.Total, 2);
    // Pages without a mark are passed over without being named in the status window.
    EXPECT_THAT(bench.journal.Only({"PageName Page"}),
                ElementsAre("PageName Page 2", "PageName Page 5"));
}

TEST(PrintPages, AbortDuringPageTwoOfFiveFinishesItPrintsNothingMoreAndEndsNoDocument) {
    PrintBench bench(5);
    // Raises the request from inside the replay of page 2, at a step before its last text is
    // drawn.
    bench.status.onPageStep = [](const QString& page, int step) {
        if (page == "Page 2" && step == 2) SetAbortRequested(true); // the button, mid-page
    };
    const TPrintResult result = bench.Print();
    EXPECT_EQ(result.Outcome, TPrintOutcome::Aborted);
    EXPECT_EQ(result.Printed, 2);
    EXPECT_EQ(result.Total, 5);
    const QStringList events = bench.journal.events;
    const qsizetype abort = events.indexOf("Abort");
    // indexOf gives -1 when there was no abort. The test has to stop here then, because the next
    // check reads the event before it.
    ASSERT_GE(abort, 0);
    // The page being printed is finished, then the job is aborted, once.
    EXPECT_EQ(events[abort - 1], "draw end of page 2");
    EXPECT_EQ(events.count("Abort"), 1);
    // The other pages are walked (the progress moves on) without a sheet or a drawing.
    EXPECT_THAT(events.mid(abort + 1), ElementsAre("Progress 40", "Progress 40", "Progress 40",
                                                   "Enable", "Progress 0", "PageName ", "Close"));
    EXPECT_FALSE(events.contains("EndDoc"));
}

TEST(PrintPages, AnAbortLeftOverFromAnEarlierJobIsClearedWhenPrintingStarts) {
    PrintBench bench(3);
    // The request is a flag outside any job. If printing did not clear it at the start, this job
    // would be taken for aborted although nobody pressed the button during it.
    SetAbortRequested(true);
    const TPrintResult result = bench.Print();
    EXPECT_EQ(result.Outcome, TPrintOutcome::Printed);
    EXPECT_THAT(bench.Drawn(), ElementsAre("page 1", "page 2", "page 3"));
    EXPECT_FALSE(AbortRequested());
}

TEST(PrintPages, AnAbortRequestedInAYieldIsSeenAfterThePage) {
    // The desktop's abort button is handled inside a yield, like any click.
    PrintBench bench(4);
    bool pressed = false;
    // The handler refers to local variables of this test, and pressed makes it ask for the abort
    // once, at the first yield that comes while page 3 is named.
    SetYieldHandler([&] {
        if (!pressed && bench.status.pageName == "Page 3") {
            pressed = true;
            SetAbortRequested(true);
        }
    });
    const TPrintResult result = bench.Print();
    // Taken off again before the variables it refers to go out of scope; a later test that yields
    // would otherwise run it on dead references.
    SetYieldHandler({});
    EXPECT_EQ(result.Outcome, TPrintOutcome::Aborted);
    EXPECT_THAT(bench.Drawn(), ElementsAre("page 1", "page 2", "page 3"));
}

TEST(PrintPages, TheCurrentPageIsTheSameAfterwardsAndItsPrintRectangleIsCleared) {
    PrintBench bench(5);
    bench.store.SelectPage(4);
    // A rectangle that is neither empty nor the printer's, so the empty one found afterwards can
    // only come from the job.
    bench.store.Page(4)->Canvas->SetPrintRect({0, 0, 10, 10});
    bench.Print();
    EXPECT_EQ(bench.store.CurrentPage(), 4);
    EXPECT_EQ(bench.store.Page(4)->Canvas->PrintRect(), TRect{});
    // The first printed page kept the printer's clip rectangle; the later ones were given it.
    for (int number : {1, 2, 3, 5})
        EXPECT_EQ(bench.store.Page(number)->Canvas->PrintRect(), (TRect{0, 0, 3300, 2550}))
            << number;
}

TEST(PrintPages, TheFirstPagesKeptRectangleWinsForItAloneTheLaterPagesTakeThePrinters) {
    PrintBench bench(3);
    bench.store.Page(1)->Canvas->SetPrintRect({0, 0, 1650, 1275}); // kept from an earlier job
    // A rectangle on a page that is not the first to be printed. It gives way to the printer's
    // 3300 by 2550, so 99 by 99 must not appear in the mappings.
    bench.store.Page(2)->Canvas->SetPrintRect({0, 0, 99, 99});
    bench.Print();
    // The last two numbers are the size a page is scaled to: 1650 by 1275, half the sheet each
    // way, for page 1, and the printer's full 3300 by 2550 for pages 2 and 3.
    EXPECT_THAT(bench.journal.SheetCallsOf("SetMapping"),
                ElementsAre("SetMapping(1056,816,1650,1275)", "SetMapping(1056,816,3300,2550)",
                            "SetMapping(1056,816,3300,2550)"));
}

TEST(PrintPages, PagesAreReplayedInPrintingModeWithThePageGauge) {
    PrintBench bench(2);
    // The highest step is taken over both pages, so the check below also says that neither gauge
    // ran past the record count of page 2.
    bench.Print();
    // Only a printing replay moves a gauge: through every record of the page, then to 0.
    EXPECT_EQ(bench.status.maxPageProgress, bench.store.Page(2)->Canvas->Count());
    EXPECT_EQ(bench.status.PageGauge()->Progress(), 0);
}

TEST(PrintPages, ThePrintersAspectValuesReachTheReplay) {
    // A printing replay draws no text unless both aspects are positive.
    PrintBench bench(2);
    // A zero aspect does not make the job fail; it comes through as a replay without texts. The
    // eight LineTo calls, four for each page, prove that the pages were replayed all the same.
    bench.printer.aspect = 0;
    EXPECT_TRUE(bench.Print().Ok());
    EXPECT_THAT(bench.journal.Only({"draw"}), IsEmpty());
    EXPECT_EQ(bench.journal.SheetCallsOf("LineTo").size(), 8) << "the rules of both pages";
}

TEST(PrintPages, TheSheetsTurnOnceAsTheCurrentPage) {
    PrintBench bench(1);
    TPageStorage& store = bench.store;
    // The new page becomes the current one, so the orientation and the text that follow belong to
    // page 2, while page 1 stays landscape.
    store.AddPage();
    store.SetOrientation(false);
    store.TextOut(100, 100, "page 2");
    bench.Print();
    EXPECT_THAT(bench.journal.Only({"BeginDoc"}), ElementsAre("BeginDoc Vellix portrait"));
    // With page 1 current the same two pages are printed turned the other way: the orientation is
    // taken once, from the current page, for the whole document.
    store.SelectPage(1);
    // Clears the first job's events, so the second BeginDoc is compared alone.
    bench.journal.events.clear();
    bench.Print();
    EXPECT_THAT(bench.journal.Only({"BeginDoc"}), ElementsAre("BeginDoc Vellix landscape"));
}

TEST(PrintPages, ACancelledDialogPrintsNothing) {
    PrintBench bench(3);
    bench.store.SelectPage(2);
    const TPrintResult result = bench.Print(std::nullopt);
    EXPECT_EQ(result.Outcome, TPrintOutcome::Cancelled);
    EXPECT_EQ(result.Printed, 0);
    // Straight to the last step: nothing shown, disabled or begun.
    EXPECT_THAT(bench.journal.events, ElementsAre("Execute", "Progress 0", "PageName ", "Close"));
    EXPECT_EQ(bench.store.CurrentPage(), 2);
}

TEST(PrintPages, WithoutADialogEveryPageIsPrintedOnce) {
    TPageStorage store;
    test::RecordNumberedPages(store, 3);
    Journal journal;
    FakePrinter printer(journal);
    // The bench is not used here because it passes a dialog. Without one the job covers every page
    // in one copy, and a title given in the options takes the place of "Vellix".
    const TPrintResult result = PrintPages(store, printer, {.Title = "Ledger"});
    EXPECT_EQ(result.Outcome, TPrintOutcome::Printed);
    EXPECT_THAT(journal.Only({"BeginDoc", "draw page", "EndDoc"}),
                ElementsAre("BeginDoc Ledger landscape", "draw page 1", "draw page 2",
                            "draw page 3", "EndDoc"));
}

TEST(PrintPages, ThePresetDialogPrintsTheRangeAndCopiesItWasGiven) {
    TPageStorage store;
    test::RecordNumberedPages(store, 5);
    Journal journal;
    FakePrinter printer(journal);
    TPresetPrintDialog preset(Pages(2, 3, 2));
    const TPrintResult result = PrintPages(store, printer, {.Dialog = &preset});
    EXPECT_EQ(result.Outcome, TPrintOutcome::Printed);
    // Two pages times two copies make four sheets.
    EXPECT_EQ(result.Total, 4);
    QStringList drawn;
    for (const QString& event : journal.Only({"draw page"}))
        drawn.append(event.mid(5));
    EXPECT_THAT(drawn, ElementsAre("page 2", "page 3", "page 2", "page 3"));
}

TEST(PrintPages, ChoicesThePrintDialogWouldRefusePrintNothingAndSayWhy) {
    // The bad values lie just outside what is allowed for a store of four pages: page 0 below the
    // first, page 5 above the last, 0 and 10000 copies around the range from 1 to 9999.
    const struct {
        const char* what;
        TPrintChoices choices;
        const char* error;
    } cases[] = {
        {"page 0", Pages(0, 2),
         "The pages to print must lie between 1 and 4, the first not after the last"},
        {"past the last page", Pages(3, 5),
         "The pages to print must lie between 1 and 4, the first not after the last"},
        {"backwards", Pages(3, 2),
         "The pages to print must lie between 1 and 4, the first not after the last"},
        {"no copies", Range(TPrintRange::AllPages, 0),
         "The number of copies must be from 1 to 9999"},
        {"more copies than the dialog takes", Range(TPrintRange::AllPages, 10000),
         "The number of copies must be from 1 to 9999"},
        {"nothing marked", Range(TPrintRange::Selection), "No page is marked for printing"},
    };
    for (const auto& c : cases) {
        // A new bench for each case keeps its journal to one job and its pages unmarked, which the
        // last case depends on.
        PrintBench bench(4);
        const TPrintResult result = bench.Print(c.choices);
        EXPECT_EQ(result.Outcome, TPrintOutcome::Refused) << c.what;
        EXPECT_EQ(result.Error, c.error) << c.what;
        // A refusal leaves the same trail as a cancelled dialog: the choices are checked before
        // the status window is shown or the owner disabled.
        EXPECT_THAT(bench.journal.events,
                    ElementsAre("Execute", "Progress 0", "PageName ", "Close"))
            << c.what;
    }
}

TEST(PrintPages, APrinterThatCannotBeginIsReportedAndTheWindowsComeBack) {
    PrintBench bench(3);
    bench.printer.canBegin = false;
    const TPrintResult result = bench.Print();
    EXPECT_EQ(result.Outcome, TPrintOutcome::CannotBegin);
    EXPECT_EQ(result.Error, "The printer is switched off");
    EXPECT_FALSE(result.Ok());
    // No document was begun, so neither EndDoc nor Abort is called, yet the owner is enabled again
    // and the status window closed.
    EXPECT_THAT(bench.journal.events,
                ElementsAre("Execute", "Show", "Disable", "BeginDoc Vellix landscape", "Enable",
                            "Progress 0", "PageName ", "Close"));
}

TEST(PrintPages, ASheetThatCannotBeStartedEndsTheJobAsAFailureWithoutEndingTheDocument) {
    PrintBench bench(4);
    bench.printer.failingNewPage = 2; // the sheet for page 3
    const TPrintResult result = bench.Print();
    EXPECT_EQ(result.Outcome, TPrintOutcome::Failed);
    EXPECT_EQ(result.Error, "The printer has run out of paper");
    EXPECT_EQ(result.Printed, 2);
    EXPECT_THAT(bench.Drawn(), ElementsAre("page 1", "page 2"));
    // The document begun earlier is given up with a single Abort in place of EndDoc. Page 3 has no
    // sheet, so it is not drawn and Printed stays at 2.
    EXPECT_EQ(bench.journal.events.count("Abort"), 1);
    EXPECT_FALSE(bench.journal.events.contains("EndDoc"));
}

TEST(PrintPages, ADocumentThatCannotBeEndedIsAFailure) {
    PrintBench bench(2);
    bench.printer.canEnd = false;
    const TPrintResult result = bench.Print();
    EXPECT_EQ(result.Outcome, TPrintOutcome::Failed);
    EXPECT_EQ(result.Error, "The printer lost the job");
    // Both pages were drawn and stay counted, although the outcome is a failure: Printed alone
    // does not tell whether the job succeeded.
    EXPECT_EQ(result.Printed, 2);
}

TEST(PrintPages, WithoutAStatusWindowOrOwnerThePagesStillPrint) {
    TPageStorage store;
    test::RecordNumberedPages(store, 2);
    Journal journal;
    FakePrinter printer(journal);
    // The dialog is the one option given, so the calls on a status window and an owner have to be
    // left out without stopping the job.
    TPresetPrintDialog all(Range(TPrintRange::AllPages));
    EXPECT_TRUE(PrintPages(store, printer, {.Dialog = &all}).Ok());
    EXPECT_THAT(journal.Only({"draw page"}), ElementsAre("draw page 1", "draw page 2"));
}

TEST(PrintPages, PrintingLeavesTheRecordsAndTheMarksAsTheyWere) {
    PrintBench bench(3);
    // The job below prints all pages, so this mark neither narrows it nor may be used up by it.
    bench.store.SetPageMark(2, true);
    std::vector<int> counts;
    // Pages are numbered from 1 and the vector from 0, hence counts[number - 1] when they are
    // compared.
    for (int number = 1; number <= 3; ++number)
        counts.push_back(bench.store.Page(number)->Canvas->Count());
    // Two copies replay each page twice, so a replay that added or dropped records would change
    // the counts.
    bench.Print(Range(TPrintRange::AllPages, 2));
    for (int number = 1; number <= 3; ++number) {
        EXPECT_EQ(bench.store.Page(number)->Canvas->Count(), counts[number - 1]);
        EXPECT_EQ(bench.store.PageMark(number), number == 2);
    }
}
