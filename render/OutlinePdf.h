#pragma once
// A listing's outline (render/ListingOutline.h) in the terms of the PDF it is written into:
// bookmarks for the reports, the files and their procedures, the links of the contents and
// index entries, and a label for every sheet. Sheets `first` to `last` of the store become
// the document's pages 0, 1, ...; what lies outside them is left out. Each sheet is a page
// of its paper in its orientation, in points, onto which its page units are stretched whole.

#include "platform/pdf/PdfNavigation.h"

#include <QSizeF>
#include <QString>
#include <vector>

namespace vellix {

class TListingOutline;
class TPageStorage;
struct TPageNode;

// A sheet of the page's paper in points, in the page's orientation.
QSizeF PdfSheetSize(const TPageNode& page);

// The outline texts of the report sheets, as the pages are named.
inline const QString kTitleBookmark = QStringLiteral("Title Page");
inline const QString kContentsBookmark = QStringLiteral("Table of Contents");
inline const QString kIndexBookmark = QStringLiteral("Function Index");

// How far above its first line a bookmark or link opens, in page units: a procedure's rule
// and the line before it stay in view.
constexpr int kLeadRoom = 24;

struct TListingNavigation {
    std::vector<TPdfOutlineItem> Outline;
    // The links of each written page, by its index in the document.
    std::vector<std::vector<TPdfLink>> Links;
    std::vector<QString> Labels;
};

TListingNavigation ListingNavigation(const TListingOutline& outline, const TPageStorage& store,
                                     int first, int last);
// The same for sheets in any order, each as often as it is written (the copies of a job):
// document page i is sheet `sheets[i]`; a bookmark or link leads to a sheet's first page.
TListingNavigation ListingNavigation(const TListingOutline& outline, const TPageStorage& store,
                                     const std::vector<int>& sheets);

} // namespace vellix
