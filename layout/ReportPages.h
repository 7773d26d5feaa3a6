#pragma once
// What the layout engine asks of the reports — the title page, the table of contents and the
// function index — and the page geometry it hands them. It is declared here so that the
// engine knows nothing of reports/: reports/ implements it (TReports), and whoever starts a
// build passes an implementation in. Coordinates are page units (96 per inch on the
// listing's paper, origin top left, y down). Every argument is borrowed for the length of the call;
// the reports draw on the store's pages and keep nothing.

class QString;

namespace vellix {

class TFont;
class TPageStorage;
class TSourceMgt;
struct TPrintSettings;

// The page geometry of a build: the size of the store's pages and the margins, converted to
// page units. Worked out once by the engine; the frame, the decorations and the reports read it.
struct TPageBox {
    int W, H, Left, Top, Right, Bottom;
};

class TReportPages {
public:
    virtual ~TReportPages() = default;

    // The cover, on the store's current page, showing `date`; ends by appending the next page.
    virtual void DrawTitlePage(TPageStorage& store, const TPrintSettings& settings,
                               const TPageBox& page, const QString& date) const = 0;
    // How many pages the contents of `entries` files take (at least 1), counted in the
    // settings' header font as it is now.
    virtual int TableOfContentsPages(const TPrintSettings& settings, const TPageBox& page,
                                     int entries) const = 0;
    // The contents on the `pages` pages reserved from `firstPage`: every file of the model
    // with something selected, with the page its listing begins on. `countedWith` is the
    // header font the reserved pages were counted in. Leaves a contents page current.
    virtual void DrawTableOfContents(TPageStorage& store, const TPrintSettings& settings,
                                     const TPageBox& page, const TSourceMgt& model, int firstPage,
                                     int pages, const TFont& countedWith) const = 0;
    // The index of the model's selected procedures with their pages, on pages appended after
    // the current one.
    virtual void BuildFunctionIndex(TPageStorage& store, const TPrintSettings& settings,
                                    const TPageBox& page, const TSourceMgt& model) const = 0;
};

} // namespace vellix
