/*
 * Turns the selected procedures into sorted "Name,page" texts and draws them in columns under
 * letter headings, on pages appended to the store. The list half and the drawing half share only
 * that text: the drawing splits it again at the first comma. Page numbers are copied in as the
 * list is built, so each procedure's StartPage must be final by then. The drawing does not sort;
 * it starts a heading wherever the first letter changes, so unsorted entries would repeat
 * headings.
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

bool EntryBefore(const QCollator& collator, const QString& a, const QString& b) {
    return collator.compare(a, b) < 0;
}

// The index pages' geometry, measured once.
struct TIndexLayout {
    int EntryHeight = 0;
    int LetterHeight = 0;
    int TitleLine = 0;
    int BottomLimit = 0;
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

std::vector<TIndexEntry> FunctionIndexList(const TSourceMgt& model, bool fileNames) {
    // The files each name is printed from; names compare as the language compares them.
    QHash<QString, QSet<const TSourceFile*>> filesOf;
    // Left empty without fileNames; the test of `shared` below then stops before looking anything
    // up.
    if (fileNames)
        for (const auto& file : model.Files)
            for (const TSourceProc& proc : file->Procs)
                if (proc.Selected) filesOf[proc.Name.toCaseFolded()].insert(file.get());
    std::vector<TIndexEntry> entries;
    for (const auto& file : model.Files)
        for (const TSourceProc& proc : file->Procs) {
            if (!proc.Selected) continue;
            // Files are counted, not procedures. Two selected procedures called Init in one file
            // give a set of one and no file name; a third, init, in another file makes it two, and
            // all three entries show their files.
            const bool shared = fileNames && filesOf.value(proc.Name.toCaseFolded()).size() > 1;
            entries.push_back({proc.Name + u',' + QString::number(proc.StartPage),
                               shared ? file->FileName : QString()});
        }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The sort is stable, so texts that collate as equal, such as ones differing only in case,
    // keep the order of the model's files and procedures.
    std::stable_sort(entries.begin(), entries.end(),
                     [&](const TIndexEntry& a, const TIndexEntry& b) {
                         return EntryBefore(collator, a.Text, b.Text);
                     });
    return entries;
}

void BuildFunctionIndex(TPageStorage& store, const TPageBox& box, const TSourceMgt& model,
                        TListingOutline* outline, bool fileNames) {
    DrawFunctionIndex(store, box, FunctionIndexList(model, fileNames), outline);
}

void DrawFunctionIndex(TPageStorage& store, const TPageBox& box, const QStringList& entries,
                       TListingOutline* outline) {
    std::vector<TIndexEntry> list;
    for (const QString& entry : entries)
        list.push_back({entry, {}});
    DrawFunctionIndex(store, box, list, outline);
}

void DrawFunctionIndex(TPageStorage& store, const TPageBox& box,
                       const std::vector<TIndexEntry>& entries, TListingOutline* outline) {
    const int w = box.W;

    // Only the colour of this copy changes, so the pen keeps its other attributes.
    TPen pen = store.CurrentCanvas().Pen();
    pen.Color = kBlack;
    store.CurrentCanvas().SetPen(&pen);

    const TFont letterFont = IndexFont(12, true, true);
    const TFont entryFont = IndexFont(12, false, false);
    const TFont titleFont = IndexFont(15, false, false);
    store.AddPage();

    TIndexLayout g;
    store.SetFont(&entryFont);
    g.EntryHeight = store.TextHeight(QStringLiteral("X"));
    store.SetFont(&letterFont);
    g.LetterHeight = store.TextHeight(QStringLiteral("X"));
    g.TitleLine = g.LetterHeight + box.Top;
    g.BottomLimit = box.H - box.Bottom - 30;

    // Leaves the title font selected, so whatever draws next has to set its own font first. `lift`
    // raises the title text but not the rule beneath it.
    const auto heading = [&](int lift) {
        store.MoveTo(box.Left, g.TitleLine + 4);
        store.LineTo(w - box.Right, g.TitleLine + 4);
        store.SetFont(&titleFont);
        store.TextOut(box.Left, g.TitleLine - g.LetterHeight - lift, kTitle);
        store.SetPageName(kTitle);
    };
    heading(0);

    // These widths are measured in the 15 point title font that heading(0) left selected, not in
    // the 12 point entry font. Selecting another font before this loop would change the column
    // width, and with it the number of columns.
    int widest = 0;
    for (const TIndexEntry& entry : entries)
        widest = std::max(widest, store.TextWidth(entry.Text.section(u',', 0, 0)));
    // The 30 is the gap to the next column; the letter headings and their rules take it off again.
    g.ColumnWidth = store.TextWidth(QStringLiteral("9999")) + widest + 30;
    // Room for the file names some entries show behind them.
    const TFont fileFont = FileNameFont();
    for (const TIndexEntry& entry : entries) {
        if (entry.FileName.isEmpty()) continue;
        const QString text = entry.Text.section(u',', 0, 0) + QStringLiteral(",  ") +
                             entry.Text.section(u',', 1).left(12);
        // Measured with explicit fonts, whatever the store has selected. The maximum means a file
        // name can widen the columns but never narrow them.
        g.ColumnWidth =
            std::max(g.ColumnWidth, MeasureTextWidth(entryFont, text) + kFileNameGap +
                                        MeasureTextWidth(fileFont, entry.FileName) + 30);
    }
    // On the entries' baseline.
    const int fileDrop = static_cast<int>(
        Round(TTextMetrics::For(entryFont).Ascent() - TTextMetrics::For(fileFont).Ascent()));
    const int across = w - box.Left - box.Right;
    // A name too wide for one column between the margins still gets one column.
    g.Columns = std::max(1, across / std::max(g.ColumnWidth, 1));
    // Columns share the full width evenly instead of standing ColumnWidth apart. With 700 units
    // across and a ColumnWidth of 200 there are 3 columns, starting 0, 233 and 467 units from the
    // left margin.
    const auto columnX = [&](int column) {
        return box.Left +
               static_cast<int>(Round(static_cast<double>(across) * (column - 1) / g.Columns));
    };

    int y = g.LetterHeight + g.TitleLine;
    int x = box.Left;
    int column = 1;
    // A nameless entry also yields a space as its letter, so such entries at the head of the list
    // get no heading.
    QChar last = u' ';
    // Leaves `last` alone, so a letter's entries that run on into another column or page go on
    // without a second heading. It may also change the font through heading(), so callers select
    // theirs afterwards.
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

    for (const TIndexEntry& item : entries) {
        const QString& entry = item.Text;
        // "Init,12" has its comma at 4, giving the name "Init" and the page "12".
        const qsizetype comma = entry.indexOf(u',');
        const QString name = entry.left(comma);
        const QString page = entry.mid(comma + 1, 12);
        const QChar letter = name.isEmpty() ? QChar(u' ') : name[0].toUpper();
        if (letter != last) {
            last = letter;
            y += 4;
            // Keeps a heading from being stranded at the foot of a column: with a BottomLimit of
            // 900, one due at 851 moves on. This must come before the drawing, as it changes both
            // x and y.
            if (y > g.BottomLimit - 50) nextColumn();
            store.SetFont(&letterFont);
            // Centred by the width of an "X" whatever the letter, so all headings in a column
            // start at the same x.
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
        // The link covers the name and page number but not the file name drawn after them.
        if (outline)
            outline->LinkToProcedure(store.CurrentPage(), {x, y, x + textWidth, y + g.EntryHeight},
                                     name, page.toInt());
        if (!item.FileName.isEmpty()) {
            store.SetFont(&fileFont);
            store.TextOut(x + textWidth + kFileNameGap, y + fileDrop, item.FileName);
        }
        // An entry may still start exactly at BottomLimit; only a y beyond it moves on.
        y += g.EntryHeight + 8;
        if (y > g.BottomLimit) nextColumn();
    }
}

} // namespace vellix
