#include "layout/PrintSettings.h"
#include "model/SourceMgt.h"
#include "platform/Rounding.h"
#include "render/ListingOutline.h"
#include "render/PageStorage.h"
#include "render/VirtCanvas.h"
#include "reports/Reports.h"

#include <algorithm>
#include <cstdlib>

namespace vellix {

namespace {

const QString kTitle = QStringLiteral("Table Of Contents");

// The rows of the contents: where they start and end, and how far apart they stand.
struct TContentsGeometry {
    int Top = 0;
    int Bottom = 0;
    int Spacing = 0;
    bool TwoColumns = false;
    int EntriesPerColumn = 0;
};

TContentsGeometry Geometry(const TPageBox& page, int entryHeight, int entries) {
    const int h = page.H;
    TContentsGeometry g;
    g.Top = static_cast<int>(Round(h / 5.0));
    g.Bottom = h - page.Bottom - 2 * entryHeight;
    g.Spacing =
        entries > 0 ? static_cast<int>(Round(static_cast<double>(g.Bottom - g.Top) / entries)) : 0;
    if (g.Spacing < entryHeight + 5) {
        g.TwoColumns = true;
        g.Spacing = entryHeight + 5;
    }
    g.EntriesPerColumn = std::max(1, (g.Bottom - g.Top) / g.Spacing + 1);
    return g;
}

// The entries' font: the header font 4 points larger, in black.
TFont EntryFont(const TFont& header) {
    TFont font = header;
    font.SetSize(font.Size() + 4);
    font.Color = kBlack;
    return font;
}

int SelectedFiles(const TSourceMgt& model) {
    return static_cast<int>(
        std::count_if(model.Files.begin(), model.Files.end(),
                      [](const auto& f) { return TSourceMgt::FileHasSelection(*f); }));
}

// The title with its underline, on the current page.
void DrawHeading(TVirtCanvas& canvas, const TFont& header, const TPageBox& page) {
    TFont font = header;
    font.SetSize(font.Size() + 12);
    canvas.SetFont(&font);
    const int l = std::abs(canvas.FontHeight());
    const int width = canvas.TextWidth(kTitle);
    const int x = static_cast<int>(Round(page.W / 2.0) - Round(width / 2.0));
    int y = static_cast<int>(Round(page.H / 8.0) - Trunc(l / 2.0));
    canvas.TextOut(x, y, kTitle);
    y += static_cast<int>(Round(l * 1.35));
    canvas.MoveTo(x, y);
    canvas.LineTo(x + width, y);
}

void DrawClosingRule(TVirtCanvas& canvas, const TPageBox& page) {
    const int y = page.H - page.Bottom;
    canvas.MoveTo(page.Left, y);
    canvas.LineTo(page.W - page.Right, y);
}

int PagesFor(const TPageBox& page, const TFont& header, int entries) {
    const int l = std::abs(EntryFont(header).Height());
    const TContentsGeometry g = Geometry(page, l, entries);
    if (!g.TwoColumns) return 1;
    const int perPage = 2 * g.EntriesPerColumn;
    return std::max(1, (entries + perPage - 1) / perPage);
}

} // namespace

int TableOfContentsPages(const TPrintSettings& settings, const TPageBox& page, int entries) {
    return PagesFor(page, settings.HeaderFont, entries);
}

void DrawTableOfContents(TPageStorage& store, const TPrintSettings& s, const TPageBox& box,
                         const TSourceMgt& model, int firstPage, int pages,
                         const TFont& countedWith, TListingOutline* outline) {
    const int w = box.W;
    const int entries = SelectedFiles(model);
    // A header too wide for its page lowers the header font while the code is laid out; in the
    // smaller font the entries would leave some of the pages counted for them blank.
    const TFont entryFont = EntryFont(PagesFor(box, s.HeaderFont, entries) < pages
                                          ? countedWith
                                          : static_cast<const TFont&>(s.HeaderFont));
    int page = firstPage;
    const auto startPage = [&] {
        store.SelectPage(page);
        store.SetPageName(QStringLiteral("Table of Contents"));
        DrawHeading(store.CurrentCanvas(), s.HeaderFont, box);
        store.CurrentCanvas().SetFont(&entryFont);
    };
    startPage();
    TVirtCanvas* canvas = &store.CurrentCanvas();
    const int l = std::abs(canvas->FontHeight());
    const TContentsGeometry g = Geometry(box, l, entries);

    int widest = 0;
    for (const auto& file : model.Files)
        widest = std::max(widest, canvas->TextWidth(file->FileName));

    // The numbers are centred where a three-digit number ends at the column's right edge
    // (the divider, or the right margin); a wider number moves its centre left by the room
    // it needs beyond three digits, so it never runs across either.
    const auto rightOfCentre = [&](const QString& number) {
        const int width = canvas->TextWidth(number);
        return width - static_cast<int>(Round(width / 2.0));
    };
    int beyondThreeDigits = 0;
    for (const auto& file : model.Files)
        if (TSourceMgt::FileHasSelection(*file))
            beyondThreeDigits =
                std::max(beyondThreeDigits, rightOfCentre(QString::number(file->StartPage)) -
                                                rightOfCentre(QStringLiteral("999")));
    const int divider = static_cast<int>(Round(w / 2.0));
    const int firstColumnNumbers = divider - 15 - beyondThreeDigits;
    const int lastColumnNumbers = w - box.Right - 15 - beyondThreeDigits;
    int x = box.Left;
    int y = g.Top;
    int p = g.TwoColumns ? firstColumnNumbers : lastColumnNumbers;
    bool secondColumn = false;
    int left = entries;
    for (const auto& file : model.Files) {
        if (!TSourceMgt::FileHasSelection(*file)) continue;
        --left;
        canvas->TextOut(x, y, file->FileName);
        const QString number = QString::number(file->StartPage);
        const int numberLeft = p - static_cast<int>(Round(canvas->TextWidth(number) / 2.0));
        canvas->TextOut(numberLeft, y, number);
        if (outline)
            outline->LinkToFile(store.CurrentPage(),
                                {x, y, numberLeft + canvas->TextWidth(number), y + l}, file.get());
        // Every leader starts behind the widest name; when that leaves no room before this
        // number (a long name beside a wide number), the row has none rather than a line
        // drawn back under the number's first digits.
        const int leaderStart = x + widest + 5;
        const int leaderEnd = numberLeft - 24;
        if (leaderEnd > leaderStart) {
            canvas->MoveTo(leaderStart, y + l);
            canvas->LineTo(leaderEnd, y + l);
        }
        y += g.Spacing;
        if (!g.TwoColumns || y <= g.Bottom) continue;
        if (!secondColumn) {
            y = g.Top;
            x = divider + 15;
            canvas->MoveTo(divider, g.Top);
            canvas->LineTo(divider, g.Bottom + l);
            p = lastColumnNumbers;
            secondColumn = true;
        } else if (left > 0 && page < firstPage + pages - 1) {
            // Past two columns the list goes on on the next reserved page, never off this one.
            DrawClosingRule(*canvas, box);
            ++page;
            startPage();
            canvas = &store.CurrentCanvas();
            x = box.Left;
            y = g.Top;
            p = firstColumnNumbers;
            secondColumn = false;
        }
    }
    DrawClosingRule(*canvas, box);
}

} // namespace vellix
