/*
 * Turns the model's selected procedures into sorted "Name,page" entries and draws them in columns
 * on pages appended to the store. Drawing measures first and places afterwards: the text widths go
 * into one shared column width, and the number of columns follows from it. A single cursor of x, y
 * and column then runs through the entries, and the lambdas that wrap the callers' pages or turn
 * the column move that same cursor. A letter heading is drawn whenever the first letter changes,
 * so the entries have to arrive sorted.
 */
#include "model/SourceMgt.h"
#include "platform/drawing/TextMeasure.h"
#include "platform/Rounding.h"
#include "render/ListingOutline.h"
#include "render/PageStorage.h"
#include "render/VirtCanvas.h"
#include "reports/Reports.h"

#include <algorithm>
#include <QCollator>
#include <QHash>
#include <QSet>

namespace vellix {

namespace {

const QString kTitle = QStringLiteral("Function Index");

TFont IndexFont(int points, bool bold, bool italic) {
    TFont font(QStringLiteral("Arial"), points);
    font.Style.Bold = bold;
    font.Style.Italic = italic;
    return font;
}

// A file's name after an entry: smaller and grey, a little apart from the page number.
TFont FileNameFont() {
    TFont font = IndexFont(9, false, false);
    font.Color = 0x505050;
    return font;
}
constexpr int kFileNameGap = 8;

// The pages that reference a procedure: as small as the file names, in italics, set apart
// from what stands before them; wrapped rows are indented under their entry.
TFont CallersFont() {
    TFont font = IndexFont(9, false, true);
    font.Color = 0x505050;
    return font;
}
constexpr int kCallersGap = 14;
constexpr int kCallersIndent = 20;

bool EntryBefore(const QCollator& collator, const QString& a, const QString& b) {
    return collator.compare(a, b) < 0;
}

// The index pages' geometry, measured once.
struct TIndexLayout {
    int EntryHeight = 0;
    int LetterHeight = 0;
    int TitleLine = 0;
    // Tested against the top of a row: one that starts exactly here still belongs to this column.
    int BottomLimit = 0;
    // Includes 30 units kept free at the right: the rules under the letters span ColumnWidth - 30,
    // and the callers' pages wrap there.
    int ColumnWidth = 0;
    int Columns = 1;
};

} // namespace

QStringList FunctionIndexEntries(const TSourceMgt& model) {
    QStringList entries;
    for (const TIndexEntry& entry : FunctionIndexList(model, false))
        entries.append(entry.Text);
    return entries;
}

std::vector<TIndexEntry> FunctionIndexList(const TSourceMgt& model, bool fileNames, bool callers) {
    // The files each name is printed from; names compare as the language compares them.
    QHash<QString, QSet<const TSourceFile*>> filesOf;
    // Sets of files rather than counts, so two procedures of one name in the same file don't make
    // it shared. Init in one file and INIT in another both fold to init; that set holds two files,
    // and both entries show theirs.
    if (fileNames)
        for (const auto& file : model.Files)
            for (const TSourceProc& proc : file->Procs)
                if (proc.Selected) filesOf[proc.Name.toCaseFolded()].insert(file.get());
    std::vector<TIndexEntry> entries;
    for (const auto& file : model.Files)
        for (const TSourceProc& proc : file->Procs) {
            if (!proc.Selected) continue;
            const bool shared = fileNames && filesOf.value(proc.Name.toCaseFolded()).size() > 1;
            entries.push_back({proc.Name + u',' + QString::number(proc.StartPage),
                               shared ? file->FileName : QString(),
                               callers ? proc.CallerPages : std::vector<std::int32_t>{}});
        }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The whole "Name,page" text is compared, ignoring case; entries that compare equal keep the
    // model's order of files and procedures.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const TIndexEntry& a, const TIndexEntry& b) {
                         return EntryBefore(collator, a.Text, b.Text);
                     });
    return entries;
}

void BuildFunctionIndex(TPageStorage& store, const TPageBox& box, const TSourceMgt& model,
                        TListingOutline* outline, bool fileNames, bool callers) {
    DrawFunctionIndex(store, box, FunctionIndexList(model, fileNames, callers), outline);
}

void DrawFunctionIndex(TPageStorage& store, const TPageBox& box, const QStringList& entries,
                       TListingOutline* outline) {
    std::vector<TIndexEntry> list;
    for (const QString& entry : entries)
        list.push_back({entry, {}, {}});
    DrawFunctionIndex(store, box, list, outline);
}

void DrawFunctionIndex(TPageStorage& store, const TPageBox& box,
                       const std::vector<TIndexEntry>& entries, TListingOutline* outline) {
    const int w = box.W;

    TPen pen = store.CurrentCanvas().Pen();
    pen.Color = kBlack;
    store.CurrentCanvas().SetPen(&pen);

    const TFont letterFont = IndexFont(12, true, true);
    const TFont entryFont = IndexFont(12, false, false);
    const TFont titleFont = IndexFont(15, false, false);
    // Runs even for an empty list, which gives one page with just the title. TReports counts on at
    // least one page being added when it reports the index's range.
    store.AddPage();

    TIndexLayout g;
    store.SetFont(&entryFont);
    g.EntryHeight = store.TextHeight(QStringLiteral("X"));
    store.SetFont(&letterFont);
    g.LetterHeight = store.TextHeight(QStringLiteral("X"));
    g.TitleLine = g.LetterHeight + box.Top;
    g.BottomLimit = box.H - box.Bottom - 30;

    // Leaves the title font selected, so code that draws after it sets its own font first. `lift`
    // raises the title but not the rule.
    const auto heading = [&](int lift) {
        store.MoveTo(box.Left, g.TitleLine + 4);
        store.LineTo(w - box.Right, g.TitleLine + 4);
        store.SetFont(&titleFont);
        store.TextOut(box.Left, g.TitleLine - g.LetterHeight - lift, kTitle);
        store.SetPageName(kTitle);
    };
    heading(0);

    // The names are measured in the 15-point title font that heading(0) left selected, not in the
    // 12-point font they are drawn in; moving this loop or that call changes the column widths.
    int widest = 0;
    for (const TIndexEntry& entry : entries)
        widest = std::max(widest, store.TextWidth(entry.Text.section(u',', 0, 0)));
    g.ColumnWidth = store.TextWidth(QStringLiteral("9999")) + widest + 30;
    // Room for the file names some entries show behind them.
    const TFont fileFont = FileNameFont();
    // Built like the text drawn below, with the same cut to 12 characters after the comma, so the
    // two must change together. Taking the maximum means this step can only widen the column.
    for (const TIndexEntry& entry : entries) {
        if (entry.FileName.isEmpty()) continue;
        const QString text = entry.Text.section(u',', 0, 0) + QStringLiteral(",  ") +
                             entry.Text.section(u',', 1).left(12);
        g.ColumnWidth =
            std::max(g.ColumnWidth, MeasureTextWidth(entryFont, text) + kFileNameGap +
                                        MeasureTextWidth(fileFont, entry.FileName) + 30);
    }
    // Room for the pages that reference a procedure on its entry's row, as far as a third
    // of the page across allows; longer lists wrap.
    const TFont callersFont = CallersFont();
    const auto callersWidth = [&](QStringView text) { return MeasureTextWidth(callersFont, text); };
    const int across = w - box.Left - box.Right;
    for (const TIndexEntry& entry : entries) {
        if (entry.Callers.empty()) continue;
        QString text = entry.Text.section(u',', 0, 0) + QStringLiteral(",  ") +
                       entry.Text.section(u',', 1).left(12);
        int width = MeasureTextWidth(entryFont, text);
        if (!entry.FileName.isEmpty())
            width += kFileNameGap + MeasureTextWidth(fileFont, entry.FileName);
        text.clear();
        for (const std::int32_t page : entry.Callers)
            text += (text.isEmpty() ? QString() : QStringLiteral(", ")) + QString::number(page);
        width += kCallersGap + callersWidth(text) + 30;
        // The cap keeps the callers alone from forcing fewer than three columns: with 700 units
        // across, a list that wants 400 counts as 233, and 700 / 233 still gives 3.
        g.ColumnWidth = std::max(g.ColumnWidth, std::min(width, across / 3));
    }
    // On the entries' baseline.
    const int fileDrop = static_cast<int>(
        Round(TTextMetrics::For(entryFont).Ascent() - TTextMetrics::For(fileFont).Ascent()));
    // A name too wide for one column between the margins still gets one column.
    g.Columns = std::max(1, across / std::max(g.ColumnWidth, 1));
    // Columns start at equal shares of the space across, so what the division leaves over widens
    // the gaps. 700 units and a column width of 200 give 3 columns, starting 0, 233 and 467 units
    // from the left margin.
    const auto columnX = [&](int column) {
        return box.Left +
               static_cast<int>(Round(static_cast<double>(across) * (column - 1) / g.Columns));
    };

    int y = g.LetterHeight + g.TitleLine;
    int x = box.Left;
    int column = 1;
    // A space, so that leading entries with an empty name, whose letter is also a space, get no
    // heading.
    QChar last = u' ';
    // Puts the cursor at the top of the next column, or of a new page after the last one. Text
    // still meant for the old position must be drawn before the call, and the font set again after
    // it, because heading() changes it.
    const auto nextColumn = [&] {
        if (column == g.Columns) {
            store.AddPage();
            heading(2);
            x = box.Left;
            column = 1;
        } else {
            ++column;
            x = columnX(column);
        }
        y = g.LetterHeight + g.TitleLine;
    };

    const int callerRowHeight = MeasureTextHeight(callersFont);
    const int callersDrop = static_cast<int>(
        Round(TTextMetrics::For(entryFont).Ascent() - TTextMetrics::For(callersFont).Ascent()));
    // The pages that reference the entry drawn at y, from x = `after` on: as many on the
    // entry's row as fit before the column's end, the others on indented rows below it,
    // moving on to the next column when the column is full. True when they wrapped.
    const auto drawCallers = [&](const std::vector<std::int32_t>& pages, int after) {
        bool wrapped = false;
        int rowX = after + kCallersGap;
        int rowY = y + callersDrop;
        QString row;
        std::vector<std::pair<TRect, int>> links;
        // Draws the row and hands over its links while rowX, rowY and the current page still
        // belong to it, so it has to run before nextColumn, which may add a page.
        const auto flush = [&] {
            if (row.isEmpty()) return;
            store.SetFont(&callersFont);
            store.TextOut(rowX, rowY, row);
            if (outline)
                for (const auto& [area, page] : links)
                    outline->LinkToPage(store.CurrentPage(), area, page);
            row.clear();
            links.clear();
        };
        std::size_t i = 0;
        // A number that doesn't fit ends the row and is tried again on the next one, with i
        // unchanged; a wrapped row accepts its first number whatever its width, so the loop ends.
        // Pages 3, 12 and 40 broken after 12 give the rows "3, 12," and "40".
        while (i < pages.size()) {
            const QString number = QString::number(pages[i]);
            const QString piece = i + 1 < pages.size() ? number + u',' : number;
            const QString before = row.isEmpty() ? QString() : row + u' ';
            const int right = x + g.ColumnWidth - 30;
            // A row takes at least one number, except the entry's own: its first may go
            // to the next row.
            if (rowX + callersWidth(before + piece) > right && (!row.isEmpty() || !wrapped)) {
                flush();
                y += (wrapped ? callerRowHeight : g.EntryHeight) + 4;
                wrapped = true;
                if (y > g.BottomLimit) nextColumn();
                rowX = x + kCallersIndent;
                rowY = y;
                continue;
            }
            const int left = rowX + callersWidth(before);
            links.push_back(
                {{left, rowY, left + callersWidth(number), rowY + callerRowHeight}, pages[i]});
            row = before + piece;
            ++i;
        }
        flush();
        return wrapped;
    };

    for (const TIndexEntry& item : entries) {
        const QString& entry = item.Text;
        const qsizetype comma = entry.indexOf(u',');
        const QString name = entry.left(comma);
        const QString page = entry.mid(comma + 1, 12);
        const QChar letter = name.isEmpty() ? QChar(u' ') : name[0].toUpper();
        if (letter != last) {
            last = letter;
            y += 4;
            // Stopping 50 units early keeps a heading from landing at the very foot of a column,
            // cut off from its entries.
            if (y > g.BottomLimit - 50) nextColumn();
            store.SetFont(&letterFont);
            const int lx = x + static_cast<int>(Round((g.ColumnWidth - 30) / 2.0 -
                                                      store.TextWidth(QStringLiteral("X")) / 2.0));
            store.TextOut(lx, y, QString(letter));
            store.MoveTo(x, y + g.LetterHeight + 5);
            store.LineTo(x + g.ColumnWidth - 30, y + g.LetterHeight + 5);
            y += g.LetterHeight + 24;
        }
        store.SetFont(&entryFont);
        const QString text = name + QStringLiteral(",  ") + page;
        store.TextOut(x, y, text);
        const int textWidth = store.TextWidth(text);
        // The link's area covers the name and page number, not the file name drawn behind them.
        if (outline)
            outline->LinkToProcedure(store.CurrentPage(), {x, y, x + textWidth, y + g.EntryHeight},
                                     name, page.toInt());
        int end = x + textWidth;
        if (!item.FileName.isEmpty()) {
            store.SetFont(&fileFont);
            store.TextOut(end + kFileNameGap, y + fileDrop, item.FileName);
            end += kFileNameGap + store.TextWidth(item.FileName);
        }
        // After wrapping, drawCallers has left y, and perhaps x and the column, at the last row it
        // drew, so only that row's height is added.
        const bool wrapped = !item.Callers.empty() && drawCallers(item.Callers, end);
        y += (wrapped ? callerRowHeight : g.EntryHeight) + 8;
        if (y > g.BottomLimit) nextColumn();
    }
}

} // namespace vellix
