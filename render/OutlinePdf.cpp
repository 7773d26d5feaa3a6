#include "render/OutlinePdf.h"

#include "render/ListingOutline.h"
#include "render/PageStorage.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

namespace vellix {

QSizeF PdfSheetSize(const TPageNode& page) {
    return PaperPoints(page.Paper, page.Landscape);
}

namespace {

// Page units of the written sheets onto their PDF pages. The sheets may come in any order
// and more than once (copies); a place on a sheet leads to its first page in the document.
class TSheetMapping {
public:
    TSheetMapping(const TPageStorage& store, const std::vector<int>& sheets) : store_(store) {
        for (std::size_t i = 0; i < sheets.size(); ++i)
            first_.try_emplace(sheets[i], static_cast<int>(i));
    }

    bool Holds(int sheet) const { return first_.contains(sheet); }
    int PageOf(int sheet) const { return first_.at(sheet); }

    std::optional<TPdfDestination> Destination(const TListingPlace& at) const {
        if (!Holds(at.Sheet)) return std::nullopt;
        // On a landscape sheet 816 units high, y 100 opens at 76, which is 612 - 76 * 612 / 816 =
        // 555 points. Close to the top edge the subtraction stops at 0.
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
    std::unordered_map<int, int> first_;
};

std::optional<TPdfOutlineItem> ReportItem(const TListingOutline& outline, const TSheetMapping& map,
                                          TSheetKind kind, const QString& title) {
    const int sheet = outline.FirstSheet(kind);
    // When there is no such sheet this asks for sheet 0, which a range starting at 1 or later
    // never holds. Only the report's first sheet counts: if that is outside the range there is no
    // bookmark, even when later ones are written.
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
    std::vector<int> sheets;
    for (int sheet = std::max(first, 1); sheet <= std::min(last, store.PageCount()); ++sheet)
        sheets.push_back(sheet);
    return ListingNavigation(outline, store, sheets);
}

TListingNavigation ListingNavigation(const TListingOutline& outline, const TPageStorage& store,
                                     const std::vector<int>& sheets) {
    TListingNavigation navigation;
    if (sheets.empty()) return navigation;
    const TSheetMapping map(store, sheets);

    auto& items = navigation.Outline;
    if (auto title = ReportItem(outline, map, TSheetKind::Title, kTitleBookmark))
        items.push_back(std::move(*title));
    if (auto contents = ReportItem(outline, map, TSheetKind::Contents, kContentsBookmark))
        items.push_back(std::move(*contents));
    for (const TOutlineFile& file : outline.Files())
        AddFileItems(items, file, map);
    if (auto index = ReportItem(outline, map, TSheetKind::Index, kIndexBookmark))
        items.push_back(std::move(*index));

    // Every page of a sheet carries its links, the copies' pages too.
    std::unordered_map<int, std::vector<std::size_t>> pagesOf;
    for (std::size_t i = 0; i < sheets.size(); ++i)
        pagesOf[sheets[i]].push_back(i);
    navigation.Links.resize(sheets.size());
    for (const TOutlineLink& link : outline.Links()) {
        const auto target = map.Destination(link.Target);
        const auto pages = pagesOf.find(link.Sheet);
        if (pages == pagesOf.end() || !target) continue;
        const int s = link.Sheet;
        const TPdfLink drawn{map.Across(s, link.Area.Left), map.Top(s, link.Area.Bottom),
                             map.Across(s, link.Area.Right), map.Top(s, link.Area.Top), *target};
        for (const std::size_t page : pages->second)
            navigation.Links[page].push_back(drawn);
    }

    for (const int sheet : sheets)
        navigation.Labels.push_back(outline.Label(sheet));
    return navigation;
}

} // namespace vellix
