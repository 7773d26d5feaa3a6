#pragma once
// The navigation parts of a PDF as the document writes them at its end: the outline tree,
// link annotations, destinations and the page label number tree. Pages are named by their
// index in the document and reach the file as the object numbers in `pages`; a destination
// whose page is not there is left out (an outline item keeps its title and children, a link
// is dropped), so no object ever points at a page the file lacks. Places are in points.

#include "platform/pdf/PdfNavigation.h"

#include <QString>
#include <vector>

namespace vellix {

class TPdfBytes;
class TPdfFile;

// "[n 0 R /XYZ null top null]"; false, with nothing written, for a page not in `pages`.
bool WriteDestination(TPdfBytes& out, const TPdfDestination& target, const std::vector<int>& pages);

// Writes the items as an outline of the file, every item with children closed; the number
// of its root object, or 0 (nothing written) when there are no items.
int WriteOutline(TPdfFile& file, const std::vector<TPdfOutlineItem>& items,
                 const std::vector<int>& pages);

// The link as an annotation object; its number, or 0 (nothing written) when its target page
// is not in `pages`.
int WriteLink(TPdfFile& file, const TPdfLink& link, const std::vector<int>& pages);

// "<</Nums [...]>>" giving page i the label labels[i]. Pages that go on counting ("Index 1",
// "Index 2", ...) share one range, so a long listing costs a few bytes per sheet at most.
void WritePageLabels(TPdfBytes& out, const std::vector<QString>& labels);

} // namespace vellix
