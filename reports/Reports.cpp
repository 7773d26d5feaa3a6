// The reports behind the engine's interface: each step is the free function of its report.

#include "reports/Reports.h"

#include "layout/PrintSettings.h"
#include "render/ListingOutline.h"
#include "render/PageStorage.h"

namespace vellix {

void TReports::DrawTitlePage(TPageStorage& store, const TPrintSettings& settings,
                             const TPageBox& page, const QString& date) const {
    // Reported before drawing, because DrawTitlePage ends by appending the next page and
    // CurrentPage would then no longer be the title's.
    if (outline_)
        outline_->ReportSheets(TSheetKind::Title, store.CurrentPage(), store.CurrentPage());
    // The vellix:: prefix is needed: this member has the same name and parameters, so a plain call
    // would call itself without end.
    vellix::DrawTitlePage(store, settings, page, date);
}

int TReports::TableOfContentsPages(const TPrintSettings& settings, const TPageBox& page,
                                   int entries) const {
    return vellix::TableOfContentsPages(settings, page, entries);
}

void TReports::DrawTableOfContents(TPageStorage& store, const TPrintSettings& settings,
                                   const TPageBox& page, const TSourceMgt& model, int firstPage,
                                   int pages, const TFont& countedWith) const {
    // Both ends are inclusive: firstPage 2 with 3 pages reports sheets 2 to 4.
    if (outline_) outline_->ReportSheets(TSheetKind::Contents, firstPage, firstPage + pages - 1);
    vellix::DrawTableOfContents(store, settings, page, model, firstPage, pages, countedWith,
                                outline_);
}

void TReports::BuildFunctionIndex(TPageStorage& store, const TPrintSettings& settings,
                                  const TPageBox& page, const TSourceMgt& model) const {
    // The index appends its pages after the last one.
    const int first = store.PageCount() + 1;
    vellix::BuildFunctionIndex(store, page, model, outline_, settings.IndexFileNames,
                               settings.IndexCallers);
    // Reported only after drawing, since the number of index pages isn't known until then. A page
    // is added even without entries, so `first` is never past the last page.
    if (outline_) outline_->ReportSheets(TSheetKind::Index, first, store.PageCount());
}

} // namespace vellix
