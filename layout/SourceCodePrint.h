#pragma once
// The layout engine: turns source lines into framed pages on the recording canvas of its
// page store. Coordinates are page units (96 per inch on the listing's paper, Letter unless
// the settings name another, origin top left, y down). One engine serves one build; the caller
// makes a new one for the next build. The engine owns its settings and its page store; it only
// borrows the source model and the reports (layout/ReportPages.h), which the caller of a build
// passes in.

#include "layout/BracketRecord.h"
#include "layout/FormDesigner.h"
#include "layout/PrintSettings.h"
#include "layout/ReportPages.h"
#include "layout/RowMeasure.h"
#include "layout/RowParts.h"
#include "render/ListingOutline.h"
#include "render/PageStorage.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace vellix {

class TAdvanceMeasure;
class TProcedureReferences;
class TProgressGauge;
class TSourceMgt;
class TStatusSink;
class TSourceLines;
class TTextMetrics;
class TVirtCanvas;
struct TSourceFile;

class TSourceCodePrint {
public:
    TSourceCodePrint();
    ~TSourceCodePrint();
    TSourceCodePrint(const TSourceCodePrint&) = delete;
    TSourceCodePrint& operator=(const TSourceCodePrint&) = delete;

    TPrintSettings Settings;
    std::unique_ptr<TPageStorage> PageStore;

    int X = 0;
    int Y = 0;
    int LastLineY = 0;
    int LeftColumnX = 0;
    int RightColumnX = 0;
    int MaxTextWidth = 0;
    int TopY = 0;
    int BottomLimit = 0;
    int CodeLineHeight = 0;
    int BracketGutter = 0;
    int LineIndex = 0;
    QString CurrentLine;
    int PageNumber = 0;
    QString ProcName;
    QString FileName;
    bool MarginsConverted = false;
    // The lines of the next lines build are a form's, a user control's, a property page's or
    // a user document's: they open with a designer block, which the settings' FormDesigner
    // may leave out or print as a control tree. Set it with FileName; BuildFile sets it from
    // the file's extension.
    bool FormLines = false;
    // The files whose designer block never balanced, printed whole whatever FormDesigner
    // asked for, as the build named them.
    QStringList UnendedDesigners;
    // Control-block lines recorded during the layout, drawn as brackets after the last line.
    TBracketRecords Brackets;
    // Where each file and procedure begins and what each sheet holds, collected on the way
    // for the PDF's bookmarks, links and page labels; nothing of it is drawn.
    TListingOutline Outline;

    // Called during a build whenever more sheets are finished: no later step of the build
    // draws on sheets up to the one given (nor on any before it), so a caller may write them
    // out and let their records go. Sheets a later step still draws on hold back every sheet
    // after them: a block's bracket until the block closes, a text showing the page count
    // until the end, the contents until they are drawn. Unset, nothing is told.
    std::function<void(int lastFinishedSheet)> SheetsFinished;
    // Called during a build whenever more sheets are laid out: nothing but brackets is
    // drawn any more on sheets up to the one given, so a caller may write what they hold so
    // far and the bracket lines that come later after it. Told after SheetsFinished, of
    // sheets from the first not finished on. Unset, nothing is told.
    std::function<void(int lastLaidOutSheet)> SheetsLaidOut;

    int BracketCount() const { return static_cast<int>(Brackets.size()); }
    void ReleaseBrackets() { TBracketRecords().swap(Brackets); }

    // Reads the settings file into Settings and sets the first page's orientation. An engine
    // serves one build: once its layout has begun (the margins are in page units, a page holds
    // records) the settings stay those the build started with and the answer is false, so a
    // reload that arrives during a build (the desktop reloads whenever its window is
    // activated) cannot change the geometry of the pages still to come.
    bool LoadSettings(const QString& iniPath);
    // Whether a build has begun on this engine.
    bool LayoutBegun() const;
    // Lays the pages out for another paper than the settings name (a command line's
    // choice); refused (false) once anything is drawn.
    bool SetPaper(TPaper paper);
    // Sets up the current (first) page's canvas with the page size and this style.
    void SetPageSize(const TFont& font, const TPen& pen, const TBrush& brush);

    // The project build: every marked file and procedure of the model, with the title page,
    // contents and function index the settings ask for, drawn by `reports`.
    void BuildSelection(TStatusSink* status, TSourceMgt& model, TProgressGauge* gauge,
                        const TReportPages& reports);
    // One text file laid out whole; FileName becomes the given name. Of the reports only the
    // title page, when the settings ask for it. Its lines are let go of as they are laid out.
    void BuildFile(const QString& fileName, TProgressGauge* gauge, const TReportPages& reports);
    // One list of lines (clipboard text: set ProcName and FileName first); the title page as
    // BuildFile.
    void BuildLines(TProgressGauge* gauge, const QStringList& lines, const TReportPages& reports);
    void BuildLines(TProgressGauge* gauge, const TSourceLines& lines, const TReportPages& reports);
    // The same, letting go of the lines as they are laid out: for a caller that builds once
    // and wants the room for the pages.
    void BuildLinesReleasing(TProgressGauge* gauge, TSourceLines& lines,
                             const TReportPages& reports);

    // Steps the companion features call.
    void DrawPageFrame();
    void StartNewPage();
    void NextColumn();
    // `code`: the text is a source line, whose comment part takes the comment font.
    void PrintLine(const QString& text, bool code = true);
    void ConvertMargins();

    // The date the build shows, taken when the engine was made.
    const QString& BuildDate() const { return date_; }

    TVirtCanvas& Canvas() const;
    int PageWidth() const;
    int PageHeight() const;

    // The current page's size and its margins in page units, as the frame, the decorations
    // and the reports read them.
    TPageBox PageBox() const;

private:
    // `peek` reads a line and keeps it, `lineAt` reads the next one to lay out.
    template <class LineAt>
    void BuildLinesFrom(TProgressGauge* gauge, int count, const TLineAt& peek, LineAt lineAt,
                        const TReportPages& reports);
    void LayOutLine(const QString& line, int count, TSourceFile* file, TProgressGauge* gauge);
    // `name`: the head line's procedure name.
    void ProcedureHeadSteps(const QString& name);
    void RuleBeforeProcedure();
    void RecordProcedurePage(TSourceFile& file, const QString& name, const TListingPlace& at);
    void NameCurrentPage();
    // What a project's file prints of its designer block (layout/FormDesigner.h): only a
    // file printed whole without procedures prints one at all.
    TDesignerPlan PlanFileDesigner(const TSourceFile& file) const;
    void NoteUnendedDesigner(TStatusSink* status, const QString& fileName);
    // The rows in the code font, each wrapped as code, and a rule under them; the file's
    // first place in the outline is the first row's.
    void PrintControlTree(const QStringList& rows);
    void TitlePage(const TReportPages& reports);
    // The page box with the margins converted first, as every report is handed it.
    TPageBox ReportPageBox();
    void DrawTwoPageFrame();
    void DrawOnePageFrame();
    // The header or footer text, with its font lowered by 2 points once when too wide.
    QString FittedTemplate(const QString& templ, TRWFont& font, int pageNumber, int& height);
    QString Expand(const QString& templ, int pageNumber) const;
    // Moves below the row just drawn; `extra` is what a taller comment font adds to it.
    void AdvanceRow(bool continuation, int extra);
    // The fonts of the parts a row draws in their own (null: drawn in the row's font).
    struct TRowFonts {
        std::array<const TFont*, kRowParts> Font{};
        // Their metrics as measured and as drawn; the row's own (part 0) as measured.
        std::array<const TTextMetrics*, kRowParts> Measured{};
        std::array<const TTextMetrics*, kRowParts> Drawn{};
        // Each part starts where the text before it ends as the replay draws it, a point
        // smaller than measured, so a row of many parts reads as one line of text. Rows with
        // keyword or string fonts only: a comment alone is placed where its code part ends
        // as measured, as listings have always placed it.
        bool ByDrawnWidths = false;
    };
    TRowFonts RowFonts(TPartsWanted wanted);
    // The part fonts' metrics, looked up once a build: a row asks for them run by run.
    struct TPartMetrics {
        bool Ready = false;
        std::array<const TTextMetrics*, kRowParts> Measured{};
        std::array<const TTextMetrics*, kRowParts> Drawn{};
    };
    TPartMetrics partMetrics_;
    void FinishLine(QStringView row, bool continuation, const TRowMeasure& measure,
                    const TRowFonts& fonts);
    // Draws the row, each part in its font; returns what its tallest part adds to its height.
    int DrawRow(QStringView row, const TRowMeasure& measure, const TRowFonts& fonts);
    // The part of each character of the line being printed, and a row's runs of one part.
    std::vector<std::uint8_t> rowParts_;
    struct TRowRun {
        qsizetype Start = 0;
        int Part = kCodePart;
        int X = 0; // the width of the row before the run
    };
    std::vector<TRowRun> rowRuns_;
    // Where a rule across the column ends: shortBy before the column's right end with two
    // pages a sheet, 10 before the right margin with one.
    int RuleEnd(int shortBy) const;
    const TTextMetrics& Measure() const;
    int RowHeight() const;

    // Page decorations.
    void DrawWatermark();
    void DrawShadeBands();
    void DrawFileSeparator(const TSourceFile& file);
    // The file name and the first selected procedure's name, for the headers and page names.
    void NameAfterFile(const TSourceFile& file);
    bool CommentDelimiterRule(const QString& line);

    // Inline commands; true when the line was consumed.
    bool HandleInlineCommand(const QString& line);
    void RoomCheck();
    void SectionCommand(const QString& title);
    void NoteCommand(const QString& note, bool circle);
    void EyeNotesCommand(const QString& remark);

    // Brackets: recorded per line and drawn as soon as every sheet they reach is done with
    // (a sheet is done once the next one is started), the rest after the last line. Drawn in
    // the order recorded, they give each sheet the same records as drawing all at the end.
    void RecordBracket();
    void DrawBrackets();
    void DrawBracketsBefore(int sheet);
    void DrawBracket(std::size_t index);
    // A new sheet was started: draws what the sheets before it may take and tells
    // SheetsFinished what is finished.
    void SettleFinishedSheets();
    // The first sheet a later step of the build may still draw on.
    int FirstHeldSheet() const;
    // The first sheet a later step may still draw anything but brackets on.
    int FirstUnsettledLayout() const;
    struct TOpenBracket {
        std::size_t Prev; // the record the block's next segment starts from
        int Offset;       // its level offset
        // The first sheet its next segment, or that of a block around it, may draw on: a
        // segment runs up from the sheet of the block's last line.
        int Held;
    };
    struct TBracketProgress {
        TBracketFilter Filter;
        std::size_t Filtered = 0;     // records the filter has seen
        std::size_t KeptCount = 0;    // of them kept
        std::deque<std::size_t> Kept; // kept and not drawn yet
        std::vector<TOpenBracket> Open;
        int LastSheet = 0; // the sheet of the last bracket line drawn
    };
    TBracketProgress brackets_;
    int finishedThrough_ = 0;
    int laidOutThrough_ = 0;
    // About as many records as the brackets will add to the current page: the page is
    // squeezed to its records when it is finished, and growing it again for its brackets
    // would leave a long listing's pages scattered over twice their room.
    std::size_t BracketRoomOnCurrentPage() const;
    int BracketBase(int columnX) const;
    // The leftmost x any bracket line of the column at columnX may reach.
    int BracketLeftEdge(int columnX) const;
    // A bracket line through the points, on that sheet, in the colour of the level.
    void BracketLine(int sheet, int levelOffset, std::initializer_list<std::pair<int, int>> points);
    void BracketSegment(const TBracketRecord& prev, const TBracketRecord& r, int levelOffset);

    // Line numbers beside the code (layout/LineNumbers.cpp): the column left of the bracket
    // gutter they take (0 when numbering is off), their font, and each line's number in its
    // file (empty: a list's lines count from 1).
    void PrepareLineNumbers(long long largest);
    void DrawLineNumber(bool head);
    int numberColumn_ = 0;
    TFont numberFont_;
    std::vector<std::int32_t> lineNumbers_;
    // The index in its file of a lines build's first laid-out line: a designer block left
    // out or replaced by a tree keeps the numbers of the lines after it.
    std::int32_t lineOffset_ = 0;
    // The current file's control tree took its first place in the outline.
    bool treeOpened_ = false;

    // Header and footer texts (layout/PageCount.cpp): drawn centred on `centre` at once, or,
    // when their template shows the page count, kept with what they show and drawn once the
    // build knows the count.
    void TemplateOut(long centre, long y, const QString& templ, const QString& text,
                     int pageNumber);
    void SettlePageCount();
    struct TPendingTemplate {
        int Sheet = 0;
        int Centre = 0;
        int Y = 0;
        QString Template;
        // What the text shows besides the count.
        QString FileName, ProcName;
        int PageNumber = 0;
        TFont Font;
    };
    std::vector<TPendingTemplate> pendingTemplates_;

    QString date_;
    // The pages reserved for the table of contents: the first, and how many.
    int contentsPage_ = 0;
    int contentsPages_ = 0;
    TFont contentsFont_;
    // The first of the file's procedures a head line can still belong to.
    std::size_t nextProc_ = 0;
    // Finds the pages that reference each procedure, while a project build whose function
    // index lists callers lays its lines out; null otherwise.
    std::unique_ptr<TProcedureReferences> references_;
    // The characters of the line being printed before `end` are on the current page.
    void NoteRowPrinted(qsizetype end);
};

} // namespace vellix
