// The reports behind the engine's interface: each step is the free function of its report.

#include "reports/Reports.h"

namespace vellix {

void TReports::DrawTitlePage(TPageStorage& store, const TPrintSettings& settings,
                             const TPageBox& page, const QString& date) const {
    vellix::DrawTitlePage(store, settings, page, date);
}

int TReports::TableOfContentsPages(const TPrintSettings& settings, const TPageBox& page,
                                   int entries) const {
    return vellix::TableOfContentsPages(settings, page, entries);
}

void TReports::DrawTableOfContents(TPageStorage& store, const TPrintSettings& settings,
                                   const TPageBox& page, const TSourceMgt& model, int firstPage,
                                   int pages, const TFont& countedWith) const {
    vellix::DrawTableOfContents(store, settings, page, model, firstPage, pages, countedWith);
}

void TReports::BuildFunctionIndex(TPageStorage& store, const TPageBox& page,
                                  const TSourceMgt& model) const {
    vellix::BuildFunctionIndex(store, page, model);
}

} // namespace vellix
