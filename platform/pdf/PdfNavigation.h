#pragma once
// What lets a reader find their way in a PDF besides its pages: the outline (bookmarks),
// links on pages, the labels a viewer shows for page numbers, and the document information.
// Pages are named by their index in the document (0 = the first page added); places on a page
// are in points (1/72 inch) from the page's lower left corner, y upwards, as PDF has them.
// These are plain values; the document copies what it is given.

#include <QString>
#include <vector>

namespace vellix {

// A place to open: the page, with the given height at the top of the window. The viewer
// keeps its zoom and horizontal position.
struct TPdfDestination {
    int Page = 0;
    double Top = 0;
};

struct TPdfOutlineItem {
    QString Title;
    TPdfDestination Target;
    // Shown closed: a reader sees the items of the top level and opens the ones they want.
    std::vector<TPdfOutlineItem> Children;
};

// A clickable area of a page and where it leads.
struct TPdfLink {
    double Left = 0;
    double Bottom = 0;
    double Right = 0;
    double Top = 0;
    TPdfDestination Target;
};

// The document information; empty texts are left out.
struct TPdfInfo {
    QString Title;
    QString Subject;
    QString Author;
};

} // namespace vellix
