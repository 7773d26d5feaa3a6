// Brackets beside control blocks: each block line is recorded with its position while the
// code is laid out; after the last line the brackets are drawn over all pages at once,
// continuing across columns and sheets.

#include "layout/BracketRecord.h"
#include "layout/SourceCodePrint.h"
#include "layout/TextSteps.h"
#include "platform/drawing/TextMeasure.h"
#include "platform/Rounding.h"
#include "render/VirtCanvas.h"

#include <algorithm>
#include <initializer_list>
#include <limits>

namespace vellix {

namespace {
// Beyond 16 bits a position is off every page; it is pinned to the edge, as the page
// records pin theirs.
std::int16_t Coord(int value) {
    return static_cast<std::int16_t>(std::clamp(value, -32768, 32767));
}

// Whether a bracket keyword can begin where ClassifyLine looks for one: at the first
// non-blank or one or two after it. Most lines begin with none of the keywords' first
// letters and are known then to be no bracket line, without their comment stripped (the
// stripped line is a head of the line, with the same first non-blank when it has one).
bool MayBeBracketLine(QStringView line) {
    const qsizetype f = FirstNonBlank(line) - 1;
    for (qsizetype at = f; at <= f + 2 && at < line.size(); ++at) {
        switch (line[at].unicode()) {
        case u'I': // If
        case u'E': // Else, End If, End Select
        case u'S': // Select Case
        case u'C': // Case
        case u'F': // For
        case u'N': // Next
        case u'D': // Do
        case u'L': // Loop
        case u'W': // While, Wend
            return true;
        default:
            break;
        }
    }
    return false;
}
} // namespace

void TSourceCodePrint::RecordBracket() {
    if (!MayBeBracketLine(CurrentLine)) return;
    const QStringView stripped = CodeBeforeComment(CurrentLine);
    const int kind = ClassifyLine(stripped);
    if (kind == bkNone) return;
    TVirtCanvas& canvas = Canvas();
    const int f = FirstNonBlank(stripped);
    TBracketRecord record;
    record.X = Coord(X);
    record.Y = Coord(Y);
    // The height is the font's, whatever the text.
    record.Height = Coord(canvas.TextHeight(CurrentLine));
    record.Kind = static_cast<std::uint8_t>(kind);
    record.LineIndex = LineIndex;
    record.LogicalPage = PageNumber;
    record.PhysicalPage = PageStore->CurrentPage();
    const int blanks = TTextMetrics::For(canvas.Font()).RunWidth(u' ', std::max(f - 3, 0));
    record.Indent =
        static_cast<std::uint8_t>(std::min(15, static_cast<int>(Round(0.7 * blanks))));
    Brackets.push_back(record);
}

namespace {
int Mid(const TBracketRecord& r) {
    return r.Y + Trunc(r.Height / 2);
}

// The level offset a bracket line stands at. The gutter is 6 x NestedIndent wide, room for
// six levels; a deeper level would run into the code, so it is drawn at the innermost
// position that still fits (its colour still tells its level).
int ShownOffset(int levelOffset, const TPrintSettings& settings) {
    const int nested = settings.NestedIndent;
    return nested > 0 ? std::min(levelOffset, 1 + 5 * nested) : levelOffset;
}
} // namespace

std::size_t TSourceCodePrint::BracketRoomOnCurrentPage() const {
    if (!Settings.AnyBracket) return 0;
    const int page = PageStore->CurrentPage();
    std::size_t lines = 0;
    for (auto it = Brackets.rbegin(); it != Brackets.rend() && it->PhysicalPage == page; ++it)
        ++lines;
    // Measured on long listings: about three records for each bracket line (its segment's
    // points; a pen only where the level changes) and a few for blocks that pass through.
    // Too little costs a page a second copy of its records, too much their room.
    constexpr std::size_t kPerLine = 3;
    constexpr std::size_t kPassing = 12;
    return lines * kPerLine + kPassing;
}

int TSourceCodePrint::BracketLeftEdge(int columnX) const {
    // One unit inside the column's own edge (the border, or the centre line for the right
    // column): a tick must never reach across into the other page.
    return columnX - BracketGutter - 4;
}

int TSourceCodePrint::BracketBase(int columnX) const {
    return columnX - BracketGutter + Settings.InitIndent;
}

void TSourceCodePrint::BracketLine(int sheet, int levelOffset,
                                   std::initializer_list<std::pair<int, int>> points) {
    PageStore->SelectPage(sheet);
    TVirtCanvas& canvas = Canvas();
    const TColor color = BracketLevelColor(levelOffset, Settings);
    if (canvas.Pen().Color != color) {
        TPen pen = canvas.Pen();
        pen.Color = color;
        canvas.SetPen(&pen);
    }
    brackets_.LastSheet = sheet;
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            canvas.MoveTo(x, y);
        else
            canvas.LineTo(x, y);
        first = false;
    }
}

void TSourceCodePrint::BracketSegment(const TBracketRecord& prev, const TBracketRecord& r, int a) {
    const int shown = ShownOffset(a, Settings);
    const int xr = BracketBase(r.X) + shown;
    const int tickStart = r.X + r.Indent + Settings.InitIndent - 2;
    if (prev.LogicalPage == r.LogicalPage) {
        BracketLine(r.PhysicalPage, a, {{tickStart, Mid(r)}, {xr, Mid(r)}, {xr, Mid(prev)}});
        return;
    }
    BracketLine(r.PhysicalPage, a, {{tickStart, Mid(r)}, {xr, Mid(r)}, {xr, TopY + 5}});
    // Walk back from r's sheet: stepping back from a right page stays on its sheet, from a
    // left page (or any page with one page a sheet) goes to the sheet before.
    int sheet = r.PhysicalPage;
    for (int page = r.LogicalPage - 1; page > prev.LogicalPage; --page) {
        const bool fromRightPage = Settings.TwoPage && (page + 1) % 2 == 0;
        if (!fromRightPage) sheet = std::max(sheet - 1, prev.PhysicalPage);
        const bool leftColumn = !Settings.TwoPage || page % 2 != 0;
        const int x = BracketBase(leftColumn ? LeftColumnX : RightColumnX) + shown;
        BracketLine(sheet, a, {{x, BottomLimit + 10}, {x, TopY + 5}});
    }
    const int xp = BracketBase(prev.X) + shown;
    const int midPrev = prev.Y + Trunc(r.Height / 2);
    BracketLine(prev.PhysicalPage, a, {{xp, BottomLimit + 10}, {xp, midPrev}});
}

void TSourceCodePrint::DrawBracket(std::size_t j) {
    const int nested = Settings.NestedIndent;
    // Open blocks, innermost last. An explicit stack, so nesting of any depth costs no
    // recursion.
    std::vector<TOpenBracket>& open = brackets_.Open;
    const TBracketRecord& r = Brackets[j];
    const TBracketRole role = RoleOf(r.Kind);
    if (open.empty()) {
        if (role != TBracketRole::Opens) return;
        const int start = std::max(r.X + r.Indent - 7, BracketLeftEdge(r.X));
        BracketLine(r.PhysicalPage, 1, {{start, Mid(r)}, {BracketBase(r.X) + 1, Mid(r)}});
        open.push_back({j, 1, r.PhysicalPage});
        return;
    }
    TOpenBracket& block = open.back();
    if (role == TBracketRole::Opens) {
        const int inner = block.Offset + nested;
        const int a = ShownOffset(block.Offset, Settings);
        const int s = std::max(r.X + r.Indent - 8 - a, BracketLeftEdge(r.X));
        const int end = s > r.X - BracketGutter + a + 2 * nested
                            ? BracketBase(r.X) + ShownOffset(inner, Settings)
                            : s + 3;
        BracketLine(r.PhysicalPage, inner, {{s, Mid(r)}, {end, Mid(r)}});
        open.push_back({j, inner, std::min(block.Held, r.PhysicalPage)});
    } else if (role != TBracketRole::None) {
        BracketSegment(Brackets[block.Prev], r, block.Offset);
        block.Prev = j;
        const int below = open.size() > 1 ? open[open.size() - 2].Held : r.PhysicalPage;
        block.Held = std::min(below, r.PhysicalPage);
        if (role == TBracketRole::Closes) open.pop_back();
    }
}

void TSourceCodePrint::DrawBracketsBefore(int sheet) {
    TBracketProgress& b = brackets_;
    for (; b.Filtered < Brackets.size(); ++b.Filtered)
        if (b.Filter.Keep(Brackets[b.Filtered], Settings)) {
            b.Kept.push_back(b.Filtered);
            ++b.KeptCount;
        }
    // A listing with a single bracket line has no bracket at all; that is known once a
    // second line comes.
    if (b.KeptCount <= 1) return;
    while (!b.Kept.empty() && Brackets[b.Kept.front()].PhysicalPage < sheet) {
        DrawBracket(b.Kept.front());
        b.Kept.pop_front();
    }
}

void TSourceCodePrint::DrawBrackets() {
    DrawBracketsBefore(std::numeric_limits<int>::max());
    // The last sheet drawn on stays current, as it did when every bracket was drawn here.
    if (brackets_.LastSheet != 0) PageStore->SelectPage(brackets_.LastSheet);
    FilterBrackets(Brackets, Settings);
}

int TSourceCodePrint::FirstUnsettledLayout() const {
    int held = PageStore->CurrentPage();
    if (!pendingTemplates_.empty()) held = std::min(held, pendingTemplates_.front().Sheet);
    if (contentsPages_ > 0) held = std::min(held, contentsPage_);
    return held;
}

int TSourceCodePrint::FirstHeldSheet() const {
    int held = FirstUnsettledLayout();
    if (Settings.AnyBracket) {
        const TBracketProgress& b = brackets_;
        if (!b.Kept.empty()) held = std::min(held, Brackets[b.Kept.front()].PhysicalPage);
        if (!b.Open.empty()) held = std::min(held, b.Open.back().Held);
    }
    return held;
}

void TSourceCodePrint::SettleFinishedSheets() {
    const int current = PageStore->CurrentPage();
    if (Settings.AnyBracket) {
        DrawBracketsBefore(current);
        PageStore->SelectPage(current);
    }
    if (SheetsFinished) {
        const int finished = FirstHeldSheet() - 1;
        if (finished > finishedThrough_) {
            finishedThrough_ = finished;
            SheetsFinished(finished);
        }
    }
    if (SheetsLaidOut) {
        const int laidOut = FirstUnsettledLayout() - 1;
        if (laidOut > laidOutThrough_ && laidOut > finishedThrough_) {
            laidOutThrough_ = laidOut;
            SheetsLaidOut(laidOut);
        }
    }
}

} // namespace vellix
