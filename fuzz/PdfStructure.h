#pragma once
// A PDF read back whole, the way a strict reader takes it: the cross-reference table and the
// trailer; every object where the table says it is, and the objects lying end to end with
// nothing between them; every stream's /Length true and its data inflating exactly; every
// reference leading to an object; the page tree; each page's box, resources and content;
// each font with its widths, its embedded TrueType program and its ToUnicode map; each
// picture's pixels and mask; each pattern's cell; the outline, the links and the page
// labels. It is there to check our own PDF writer (the PDF fuzz target and the tests), so it
// reads the classic cross-reference table and the kinds of object that writer makes, and
// calls anything else a problem.

#include <string>
#include <string_view>
#include <vector>

namespace vellix::pdfread {

struct TPdfReadBack {
    // What a strict reader would refuse or misread; empty for a sound file. At most a few
    // dozen are kept.
    std::vector<std::string> Problems;
    int Objects = 0; // in use
    int Streams = 0;
    int Pages = 0;
    int Fonts = 0;
    int UnicodeMaps = 0;
    int Images = 0;
    int Patterns = 0;
    int TextShows = 0;
    int OutlineItems = 0;
    int Links = 0;
    int Labels = 0; // page label ranges

    bool Sound() const { return Problems.empty(); }
    // The problems, one a line.
    std::string ProblemText() const;
};

TPdfReadBack ReadPdfBack(std::string_view bytes);

} // namespace vellix::pdfread
