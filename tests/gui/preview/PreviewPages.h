#pragma once
// Pages for the preview's tests: stores of plain numbered pages made on the spot, the
// Ledger example's modData.bas laid out as the desktop lays it out, and a fingerprint of
// everything a store has recorded, to show that previewing leaves it as it was.

#include "layout/SourceCodePrint.h"
#include "render/PageStorage.h"

#include <memory>
#include <QStringList>

namespace vellix::test {

// A store of `pages` pages, each with a frame, its number in large text and a few lines.
std::unique_ptr<TPageStorage> NumberedPages(int pages, bool landscape = true,
                                            TPaper paper = TPaper::Letter);

// modData.bas of the Ledger example laid out with the example's own settings: two pages to
// a landscape sheet, a title page, shade bands and a watermark.
std::unique_ptr<TSourceCodePrint> LedgerListing();

// Every page's number, name, orientation, size, mark and print rectangle, and every record
// of its canvas with its text and style, one line each.
QStringList Fingerprint(const TPageStorage& store);

// How many pages link to a preview picture.
int LinkedPictures(const TPageStorage& store);

} // namespace vellix::test
