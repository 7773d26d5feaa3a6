#include "model/SourceMgt.h"
#include "platform/Rounding.h"
#include "render/ListingOutline.h"
#include "render/PageStorage.h"
#include "render/VirtCanvas.h"
#include "reports/Reports.h"

#include <algorithm>
#include <QCollator>

namespace vellix {

namespace {

const QString kTitle = QStringLiteral("Function Index");

TFont IndexFont(int points, bool bold, bool italic) {
    TFont font(QStringLiteral("Arial"), points);
    font.Style.Bold = bold;
    font.Style.Italic = italic;
    return font;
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
    for (const auto& file : model.Files)
        for (const TSourceProc& proc : file->Procs)
            if (proc.Selected) entries.append(proc.Name + u',' + QString::number(proc.StartPage));
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(entries.begin(), entries.end(), [&](const QString& a, const QString& b) {
        return collator.compare(a, b) < 0;
    });
    return entries;
}

void BuildFunctionIndex(TPageStorage& store, const TPageBox& box, const TSourceMgt& model,
                        TListingOutline* outline) {
    DrawFunctionIndex(store, box, FunctionIndexEntries(model), outline);
}

void DrawFunctionIndex(TPageStorage& store, const TPageBox& box, const QStringList& entries,
                       TListingOutline* outline) {
    const int w = box.W;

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

    const auto heading = [&](int lift) {
        store.MoveTo(box.Left, g.TitleLine + 4);
        store.LineTo(w - box.Right, g.TitleLine + 4);
        store.SetFont(&titleFont);
        store.TextOut(box.Left, g.TitleLine - g.LetterHeight - lift, kTitle);
        store.SetPageName(kTitle);
    };
    heading(0);

    int widest = 0;
    for (const QString& entry : entries)
        widest = std::max(widest, store.TextWidth(entry.section(u',', 0, 0)));
    g.ColumnWidth = store.TextWidth(QStringLiteral("9999")) + widest + 30;
    const int across = w - box.Left - box.Right;
    // A name too wide for one column between the margins still gets one column.
    g.Columns = std::max(1, across / std::max(g.ColumnWidth, 1));
    const auto columnX = [&](int column) {
        return box.Left +
               static_cast<int>(Round(static_cast<double>(across) * (column - 1) / g.Columns));
    };

    int y = g.LetterHeight + g.TitleLine;
    int x = box.Left;
    int column = 1;
    QChar last = u' ';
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

    for (const QString& entry : entries) {
        const qsizetype comma = entry.indexOf(u',');
        const QString name = entry.left(comma);
        const QString page = entry.mid(comma + 1, 12);
        const QChar letter = name.isEmpty() ? QChar(u' ') : name[0].toUpper();
        if (letter != last) {
            last = letter;
            y += 4;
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
        if (outline)
            outline->LinkToProcedure(store.CurrentPage(),
                                     {x, y, x + store.TextWidth(text), y + g.EntryHeight}, name,
                                     page.toInt());
        y += g.EntryHeight + 8;
        if (y > g.BottomLimit) nextColumn();
    }
}

} // namespace vellix
