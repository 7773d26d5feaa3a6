/*
 * Lays a listing out onto pages: source lines go in, and text, rules, brackets and outline entries
 * come out on the canvases of PageStore. BuildSelection walks the selected files of a model, while
 * BuildFile and BuildLines feed one run of lines through BuildLinesFrom; both routes hand the
 * lines they keep to LayOutLine, which works at the shared position X, Y and PageNumber. Settings
 * have to be loaded before layout begins. Brackets, the page count and the table of contents come
 * last, because they depend on what the lines recorded on the way.
 */
#include "layout/SourceCodePrint.h"

#include "layout/CollectLines.h"
#include "layout/LoadSettings.h"
#include "layout/ProcedureHead.h"
#include "layout/ProcedureReferences.h"
#include "layout/Template.h"
#include "layout/TextSteps.h"
#include "model/DeclParser.h"
#include "model/Scanner.h"
#include "model/SourceMgt.h"
#include "platform/Progress.h"
#include "platform/Rounding.h"
#include "platform/text/SourceLines.h"
#include "platform/text/TextFile.h"
#include "platform/Yield.h"
#include "render/VirtCanvas.h"

#include <algorithm>
#include <cstdlib>

namespace vellix {

// The date is taken once, here, so the title page shows the day this object was made even if the
// build runs later.
TSourceCodePrint::TSourceCodePrint()
    : PageStore(std::make_unique<TPageStorage>()), date_(ShortDateText()) {}

TSourceCodePrint::~TSourceCodePrint() = default;

TVirtCanvas& TSourceCodePrint::Canvas() const {
    return PageStore->CurrentCanvas();
}

int TSourceCodePrint::PageWidth() const {
    return Canvas().PageRect().Width();
}

int TSourceCodePrint::PageHeight() const {
    return Canvas().PageRect().Height();
}

TPageBox TSourceCodePrint::PageBox() const {
    return {PageWidth(),        PageHeight(),         Settings.MarginLeft,
            Settings.MarginTop, Settings.MarginRight, Settings.MarginBottom};
}

// Converted margins, a second page or anything drawn on the first canvas each count as begun; from
// then on LoadSettings refuses, as new settings would not match what is already laid out.
bool TSourceCodePrint::LayoutBegun() const {
    return MarginsConverted || PageStore->PageCount() > 1 || Canvas().Count() > 0;
}

bool TSourceCodePrint::LoadSettings(const QString& iniPath) {
    if (LayoutBegun()) return false;
    const TSettingsLayout loaded = vellix::LoadSettings(Settings, iniPath);
    BracketGutter = loaded.BracketGutter;
    PageStore->SetPaper(loaded.Paper);
    PageStore->SetOrientation(loaded.Landscape);
    return true;
}

// The page store decides: when it refuses the paper, Settings.Paper keeps its old name, so the
// name and the real page size stay in step.
bool TSourceCodePrint::SetPaper(TPaper paper) {
    if (!PageStore->SetPaper(paper)) return false;
    Settings.Paper = PaperName(paper);
    return true;
}

void TSourceCodePrint::SetPageSize(const TFont& font, const TPen& pen, const TBrush& brush) {
    PageStore->InitPage(&font, pen, &brush);
}

void TSourceCodePrint::RuleBeforeProcedure() {
    TVirtCanvas& canvas = Canvas();
    canvas.SetFont(&Settings.FunctionsFont);
    // The height can be negative, hence abs: a height of -20 moves Y down by 20 + 5 = 25. The
    // functions font stays on the canvas until LayOutLine sets the code font again.
    const int fh = std::abs(canvas.FontHeight());
    canvas.MoveTo(X, Y);
    canvas.LineTo(RuleEnd(5), Y);
    Y += fh + 5;
}

// With two columns the rule ends shortBy units before the column's text width runs out; with one,
// shortBy is ignored and the rule stops 10 units before the right margin.
int TSourceCodePrint::RuleEnd(int shortBy) const {
    return Settings.TwoPage ? X + MaxTextWidth - shortBy : PageWidth() - Settings.MarginRight - 10;
}

void TSourceCodePrint::ProcedureHeadSteps(const QString& name) {
    ProcName = name;
    // Keep a procedure's head with its body: below three quarters of the page, move on.
    if (Y > 0.75 * PageHeight()) NextColumn();
    // Drawn after the possible move to a new column, so the rule lands directly above its head and
    // is not left behind.
    if (Settings.LineBeforeFcn) RuleBeforeProcedure();
}

void TSourceCodePrint::RecordProcedurePage(TSourceFile& file, const QString& name,
                                           const TListingPlace& at) {
    if (name.isEmpty()) return;
    // The layout sees the suffix ("Total%") that the scanner took off a function's name.
    const QString bare = SuffixType(name);
    // Heads come in the order of the file, and a file may hold two procedures of one name
    // (the two sides of an #If): each head belongs to the next selected one of its name.
    std::size_t match = file.Procs.size();
    // An exact name wins at once. A function whose name matches only without the suffix is
    // remembered, the first one found, while the search goes on for an exact match: for "Total%" a
    // function Total at index 2 gives match 2 unless a later entry is named "Total%" itself.
    for (std::size_t i = nextProc_; i < file.Procs.size(); ++i) {
        const TSourceProc& proc = file.Procs[i];
        if (!proc.Selected) continue;
        if (proc.Name == name) {
            match = i;
            break;
        }
        if (match == file.Procs.size() && !proc.IsSub && proc.Name == bare) match = i;
    }
    // A head with no selected procedure gets no outline entry, and nextProc_ stays put, so the
    // next head searches from the same place.
    if (match == file.Procs.size()) return;
    file.Procs[match].StartPage = PageNumber;
    Outline.AddProcedure(file.Procs[match].Name, at, LineIndex, static_cast<int>(match),
                         PageNumber);
    nextProc_ = match + 1;
}

// Takes one line through all its steps; the tabs are expanded first because the later steps work
// on CurrentLine. With a file, a head is matched to its entry in Procs; with null, it goes to the
// outline directly.
void TSourceCodePrint::LayOutLine(const QString& line, int count, TSourceFile* file,
                                  TProgressGauge* gauge) {
    Yield();
    CurrentLine = ExpandTabs(line, Settings.TabsToSpaces);
    const bool head = IsProcedureHead(CurrentLine);
    // The head's name, found once for the headers and once more for the page it starts on.
    const QString headName = head ? ProcedureName(CurrentLine) : QString();
    if (head) ProcedureHeadSteps(headName);
    // Where the line starts, after any column or page the head steps moved on to.
    const TListingPlace at{PageStore->CurrentPage(), Y, PageNumber};
    if (LineIndex == 0 && !treeOpened_) Outline.FirstLineAt(at);
    if (Settings.AnyBracket) RecordBracket();
    // A line that HandleInlineCommand accepts is not printed, gets no line number and is not
    // searched for references; only the room left in the column is checked after it.
    if (HandleInlineCommand(CurrentLine)) {
        if (Y > BottomLimit - 15) NextColumn();
    } else {
        if (numberColumn_ > 0) DrawLineNumber(head);
        if (references_) references_->Line(CurrentLine, head);
        PrintLine(CurrentLine);
    }
    if (head) {
        if (file)
            RecordProcedurePage(*file, headName, at);
        else
            // Named as the scanner names it, without the type suffix ("Total%").
            Outline.AddProcedure(SuffixType(headName), at, LineIndex + lineOffset_);
        Canvas().SetFont(&Settings.CodeFont);
    }
    const int step = count >= 500 ? 100 : 10;
    if (LineIndex % step == 0 && count > 0)
        SetGauge(gauge, static_cast<int>(Trunc(static_cast<double>(LineIndex) / count * 100)));
}

// Reads file.Lines, so it has to run between LoadLines and ReleaseLines. A file with listed
// procedures, or one taken only in part, gets the default plan, as does one without a designer
// block.
TDesignerPlan TSourceCodePrint::PlanFileDesigner(const TSourceFile& file) const {
    const TDesignerMode mode = DesignerModeOf(Settings.FormDesigner);
    if (mode == TDesignerMode::Print || !file.Procs.empty() || !file.WholeFile || !file.Lines ||
        !HasDesignerBlock(PathToOpen(file)))
        return {};
    const QStringList& lines = *file.Lines;
    return PlanDesigner(mode, lines.size(), [&](qsizetype i) { return lines[i]; });
}

void TSourceCodePrint::NoteUnendedDesigner(TStatusSink* status, const QString& fileName) {
    UnendedDesigners.append(fileName);
    ShowStatus(status, UnendedDesignerStatus(fileName));
}

void TSourceCodePrint::PrintControlTree(const QStringList& rows) {
    if (rows.isEmpty()) return;
    Outline.FirstLineAt({PageStore->CurrentPage(), Y, PageNumber});
    treeOpened_ = true;
    TVirtCanvas& canvas = Canvas();
    if (!(canvas.Font() == static_cast<const TFont&>(Settings.CodeFont)))
        canvas.SetFont(&Settings.CodeFont);
    for (const QString& row : rows) {
        Yield();
        // A caption may hold a tab, which a row shows as code shows one.
        CurrentLine = ExpandTabs(row, Settings.TabsToSpaces);
        PrintLine(CurrentLine, false);
    }
    // The rule takes a row of its own, so the code after it keeps the rows of shade bands.
    const int ruleY = Y + Trunc(CodeLineHeight / 2.0);
    // Canvas() is asked again because printing the rows may have moved on to another page, where
    // `canvas` would still mean the old one.
    Canvas().MoveTo(X, ruleY);
    Canvas().LineTo(RuleEnd(5), ruleY);
    Y += CodeLineHeight + 5;
    if (Y > BottomLimit) NextColumn();
}

// The procedure shown is the first selected one, or a single space when the file has none
// selected.
void TSourceCodePrint::NameAfterFile(const TSourceFile& file) {
    FileName = file.FileName;
    ProcName = QStringLiteral(" ");
    for (const TSourceProc& proc : file.Procs) {
        if (proc.Selected) {
            ProcName = proc.Name;
            break;
        }
    }
}

// PageBox copies the margins out of Settings as they stand, so the conversion has to come first.
TPageBox TSourceCodePrint::ReportPageBox() {
    ConvertMargins();
    return PageBox();
}

void TSourceCodePrint::TitlePage(const TReportPages& reports) {
    // The margins are converted on the title page's size, before any frame is drawn.
    reports.DrawTitlePage(*PageStore, Settings, ReportPageBox(), date_);
}

void TSourceCodePrint::BuildSelection(TStatusSink* status, TSourceMgt& model, TProgressGauge* gauge,
                                      const TReportPages& reports) {
    // The analysis leaves its last file loaded; the build holds only the file it lays out.
    model.ReleaseAllLines();
    SetGauge(gauge, 0);
    if (Settings.TitlePage) TitlePage(reports);
    if (Settings.TableOfContents) {
        // Every file's entry is known now, so the contents get all the pages they need.
        const auto entries =
            std::count_if(model.Files.begin(), model.Files.end(),
                          [](const auto& f) { return TSourceMgt::FileHasSelection(*f); });
        // These pages are only set aside here. Their place, number and font are kept for
        // DrawTableOfContents at the end, when the start pages of files and procedures are known.
        contentsPage_ = PageStore->CurrentPage();
        contentsPages_ =
            reports.TableOfContentsPages(Settings, ReportPageBox(), static_cast<int>(entries));
        contentsFont_ = Settings.HeaderFont;
        for (int i = 0; i < contentsPages_; ++i)
            PageStore->AddPage();
    }

    // One count serves the whole listing: selected files of 120, 4000 and 900 lines pass 4000.
    long long largest = 0;
    for (const auto& file : model.Files)
        if (TSourceMgt::FileHasSelection(*file))
            largest = std::max<long long>(largest, file->LineCount);
    PrepareLineNumbers(largest);

    // The first page's frame is drawn before any file is loaded, so its names come from the first
    // selected file; "None" stays when nothing is selected.
    FileName = QStringLiteral("None");
    for (const auto& file : model.Files) {
        if (!TSourceMgt::FileHasSelection(*file)) continue;
        NameAfterFile(*file);
        break;
    }
    NameCurrentPage();
    DrawPageFrame();
    LineIndex = 0;
    X = LeftColumnX;
    Y = TopY;

    if (Settings.FunctionIndex && Settings.IndexCallers)
        references_ = std::make_unique<TProcedureReferences>(model);
    else
        for (const auto& file : model.Files)
            for (TSourceProc& proc : file->Procs)
                std::vector<std::int32_t>().swap(proc.CallerPages);

    bool first = true;
    for (std::size_t index = 0; index < model.Files.size(); ++index) {
        const auto& file = model.Files[index];
        if (!TSourceMgt::FileHasSelection(*file)) continue;
        if (references_) references_->StartFile(index);
        ShowStatus(status, QStringLiteral("Building ") + file->FileName);
        if (!first) {
            // A page the separator opens holds the new file: it takes that file's names.
            NameAfterFile(*file);
            DrawFileSeparator(*file);
        }
        first = false;
        model.LoadLines(*file);
        const TDesignerPlan designer = PlanFileDesigner(*file);
        // CollectLines returns a list of its own, so the model's lines can be released below
        // before layout starts, and one file's text is held at a time.
        const QStringList lines = CollectLines(*file, &lineNumbers_, designer.FirstLine);
        FileName = file->FileName;
        // The number the page's footer shows, as the function index does for procedures.
        file->StartPage = PageNumber;
        Outline.AddFile(file.get(), file->FileName, {PageStore->CurrentPage(), Y, PageNumber});
        // An index into this file's Procs, so it starts over with each file.
        nextProc_ = 0;
        model.ReleaseLines(file->FileName);
        if (designer.Unended) NoteUnendedDesigner(status, file->FileName);
        treeOpened_ = false;
        PrintControlTree(designer.Tree);
        const int count = static_cast<int>(lines.size());
        for (LineIndex = 0; LineIndex < count; ++LineIndex)
            LayOutLine(lines[LineIndex], count, file.get(), gauge);
    }

    references_.reset();
    if (Settings.FunctionIndex)
        reports.BuildFunctionIndex(*PageStore, Settings, ReportPageBox(), model);
    // LayOutLine only records brackets; they are drawn once all lines have their places.
    if (Settings.AnyBracket) DrawBrackets();
    SettlePageCount();
    SetGauge(gauge, 100);
    if (Settings.TableOfContents)
        reports.DrawTableOfContents(*PageStore, Settings, ReportPageBox(), model, contentsPage_,
                                    contentsPages_, contentsFont_);
}

void TSourceCodePrint::BuildFile(const QString& fileName, TProgressGauge* gauge,
                                 const TReportPages& reports) {
    FileName = fileName;
    // BuildLinesFrom looks for a designer block only when this is set, and the BuildLines
    // overloads leave it as it is.
    FormLines = HasDesignerBlock(fileName);
    TSourceLines lines;
    ReadSourceLines(fileName, lines);
    BuildLinesReleasing(gauge, lines, reports);
}

// `peek` may be asked for lines in planning, before any is laid out; `lineAt` is then called once
// for each line kept, in rising order. BuildLinesReleasing relies on this, since its `lineAt`
// gives up earlier lines.
template <class LineAt>
void TSourceCodePrint::BuildLinesFrom(TProgressGauge* gauge, int count, const TLineAt& peek,
                                      LineAt lineAt, const TReportPages& reports) {
    SetGauge(gauge, 0);
    const TDesignerPlan designer =
        FormLines ? PlanDesigner(DesignerModeOf(Settings.FormDesigner), count, peek)
                  : TDesignerPlan();
    PrepareLineNumbers(count);
    if (Settings.TitlePage) {
        TitlePage(reports);
        NameCurrentPage();
    }
    DrawPageFrame();
    X = LeftColumnX;
    Y = TopY;
    if (designer.Unended) NoteUnendedDesigner(nullptr, FileName);
    PrintControlTree(designer.Tree);
    lineOffset_ = designer.FirstLine;
    const int laidOut = count - designer.FirstLine;
    for (LineIndex = 0; LineIndex < laidOut; ++LineIndex)
        LayOutLine(lineAt(LineIndex + lineOffset_), laidOut, nullptr, gauge);
    if (Settings.AnyBracket) DrawBrackets();
    SettlePageCount();
    SetGauge(gauge, 100);
}

void TSourceCodePrint::BuildLines(TProgressGauge* gauge, const QStringList& lines,
                                  const TReportPages& reports) {
    const auto lineAt = [&](qsizetype i) { return lines[i]; };
    BuildLinesFrom(gauge, static_cast<int>(lines.size()), lineAt, lineAt, reports);
}

void TSourceCodePrint::BuildLines(TProgressGauge* gauge, const TSourceLines& lines,
                                  const TReportPages& reports) {
    const auto lineAt = [&](qsizetype i) { return lines.At(i); };
    BuildLinesFrom(gauge, static_cast<int>(lines.size()), lineAt, lineAt, reports);
}

// Uses up the caller's lines: each is copied out before those ahead of it are released, and
// `lines` is empty on return.
void TSourceCodePrint::BuildLinesReleasing(TProgressGauge* gauge, TSourceLines& lines,
                                           const TReportPages& reports) {
    BuildLinesFrom(
        gauge, static_cast<int>(lines.size()), [&](qsizetype i) { return lines.At(i); },
        [&](int i) {
            QString line = lines.At(i);
            lines.ReleaseBefore(i);
            return line;
        },
        reports);
    lines = TSourceLines();
}

} // namespace vellix
