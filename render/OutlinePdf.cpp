#include "render/OutlinePdf.h"

#include "render/ListingOutline.h"
#include "render/PageStorage.h"

#include <algorithm>
#include <optional>

namespace vellix {

QSizeF PdfSheetSize(const TPageNode& page) {
    return PaperPoints(page.Paper, page.Landscape);
}

namespace {

// Page units of the written sheets onto their PDF pages.
class TSheetMapping {
public:
    TSheetMapping(const TPageStorage& store, int first, int last)
        : store_(store), first_(first), last_(last) {}

    bool Holds(int sheet) const { return sheet >= first_ && sheet <= last_; }
    int PageOf(int sheet) const { return sheet - first_; }

    std::optional<TPdfDestination> Destination(const TListingPlace& at) const {
        if (!Holds(at.Sheet)) return std::nullopt;
        return TPdfDestination{PageOf(at.Sheet), Top(at.Sheet, std::max(at.Y - kLeadRoom, 0))};
    }

    // The height `y` (page units from the top) as a PDF height (points from the bottom).
    double Top(int sheet, int y) const {
        const TPageNode& page = *store_.Page(sheet);
        const QSizeF size = PdfSheetSize(page);
        return page.Height > 0 ? size.height() - y * size.height() / page.Height : size.height();
    }

    double Across(int sheet, int x) const {
        const TPageNode& page = *store_.Page(sheet);
        return page.Width > 0 ? x * PdfSheetSize(page).width() / page.Width : 0;
    }

private:
    const TPageStorage& store_;
    int first_;
    int last_;
};

std::optional<TPdfOutlineItem> ReportItem(const TListingOutline& outline, const TSheetMapping& map,
                                          TSheetKind kind, const QString& title) {
    const int sheet = outline.FirstSheet(kind);
    const auto target = map.Destination({sheet, 0, 0});
    if (sheet == 0 || !target) return std::nullopt;
    return TPdfOutlineItem{title, *target, {}};
}

std::vector<TPdfOutlineItem> ProcItems(const TOutlineFile& file, const TSheetMapping& map) {
    std::vector<TPdfOutlineItem> items;
    for (const TOutlineProc& proc : file.Procs)
        if (const auto target = map.Destination(proc.At)) items.push_back({proc.Name, *target, {}});
    return items;
}

void AddFileItems(std::vector<TPdfOutlineItem>& items, const TOutlineFile& file,
                  const TSheetMapping& map) {
    std::vector<TPdfOutlineItem> procs = ProcItems(file, map);
    if (!file.Source) {
        // A single file or a text: its procedures are the whole outline.
        items.insert(items.end(), procs.begin(), procs.end());
        return;
    }
    std::optional<TPdfDestination> target = map.Destination(file.At);
    // A file that begins before the sheets written opens at the first of its procedures
    // that is among them.
    if (!target && !procs.empty()) target = procs.front().Target;
    if (!target) return;
    items.push_back({file.Name, *target, std::move(procs)});
}

} // namespace

TListingNavigation ListingNavigation(const TListingOutline& outline, const TPageStorage& store,
                                     int first, int last) {
    TListingNavigation navigation;
    first = std::max(first, 1);
    last = std::min(last, store.PageCount());
    if (first > last) return navigation;
    const TSheetMapping map(store, first, last);

    auto& items = navigation.Outline;
    if (auto title = ReportItem(outline, map, TSheetKind::Title, kTitleBookmark))
        items.push_back(std::move(*title));
    if (auto contents = ReportItem(outline, map, TSheetKind::Contents, kContentsBookmark))
        items.push_back(std::move(*contents));
    for (const TOutlineFile& file : outline.Files())
        AddFileItems(items, file, map);
    if (auto index = ReportItem(outline, map, TSheetKind::Index, kIndexBookmark))
        items.push_back(std::move(*index));

    navigation.Links.resize(static_cast<std::size_t>(last - first + 1));
    for (const TOutlineLink& link : outline.Links()) {
        const auto target = map.Destination(link.Target);
        if (!map.Holds(link.Sheet) || !target) continue;
        const int s = link.Sheet;
        navigation.Links[static_cast<std::size_t>(map.PageOf(s))].push_back(
            {map.Across(s, link.Area.Left), map.Top(s, link.Area.Bottom),
             map.Across(s, link.Area.Right), map.Top(s, link.Area.Top), *target});
    }

    for (int sheet = first; sheet <= last; ++sheet)
        navigation.Labels.push_back(outline.Label(sheet));
    return navigation;
}

} // namespace vellix
