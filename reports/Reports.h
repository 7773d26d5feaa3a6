#pragma once
// The pages a project build adds around its code: a title page first, a table of contents
// (drawn last, on pages reserved at the start) and a function index after the code. They get
// what they draw with — the page store, the print settings, the page geometry and the files
// and procedures with their pages — never the engine. Everything is drawn in page units
// (96 per inch on the listing's paper, origin top left, y down) on the store's pages; nothing is
// kept. Given an outline (render/ListingOutline.h), they add their sheets and entries to it.

#include "layout/ReportPages.h"
#include "platform/drawing/Graphics.h"

#include <cstdint>
#include <QString>
#include <QStringList>
#include <vector>

namespace vellix {

class TListingOutline;
class TPageStorage;
class TSourceMgt;
struct TPrintSettings;

// The reports as the engine calls them: a caller starts a build with
//     engine.BuildSelection(status, model, gauge, TReports());
class TReports final : public TReportPages {
public:
    // With an outline, the reports tell it which sheets they drew and where their entries
    // are; it is borrowed for as long as the reports are used.
    explicit TReports(TListingOutline* outline = nullptr) : outline_(outline) {}

    void DrawTitlePage(TPageStorage& store, const TPrintSettings& settings, const TPageBox& page,
                       const QString& date) const override;
    int TableOfContentsPages(const TPrintSettings& settings, const TPageBox& page,
                             int entries) const override;
    void DrawTableOfContents(TPageStorage& store, const TPrintSettings& settings,
                             const TPageBox& page, const TSourceMgt& model, int firstPage,
                             int pages, const TFont& countedWith) const override;
    void BuildFunctionIndex(TPageStorage& store, const TPrintSettings& settings,
                            const TPageBox& page, const TSourceMgt& model) const override;

private:
    TListingOutline* outline_;
};

// The cover on the current page; ends by appending the next page.
void DrawTitlePage(TPageStorage& store, const TPrintSettings& settings, const TPageBox& page,
                   const QString& date);

// How many pages the contents of `entries` files need (at least 1).
int TableOfContentsPages(const TPrintSettings& settings, const TPageBox& page, int entries);

// The contents on the pages reserved for them, starting at `firstPage`; every file with
// something selected, with the page its listing begins on. `countedWith` is the header font
// the pages were counted in. Each entry is given to the outline, when there is one, as a link
// to its file.
void DrawTableOfContents(TPageStorage& store, const TPrintSettings& settings, const TPageBox& page,
                         const TSourceMgt& model, int firstPage, int pages,
                         const TFont& countedWith, TListingOutline* outline = nullptr);

// One entry of the index: "Name,page", the name of the file it shows after that, in a
// smaller font (empty for none), and the pages that reference the procedure, shown after
// both, set apart in a smaller italic font, each linked to its page (none: not shown).
struct TIndexEntry {
    QString Text;
    QString FileName;
    std::vector<std::int32_t> Callers = {};
    friend bool operator==(const TIndexEntry&, const TIndexEntry&) = default;
};

// "Name,page" for every selected procedure, sorted as the index shows them.
QStringList FunctionIndexEntries(const TSourceMgt& model);
// The same entries; with `fileNames`, those of a name that procedures of more than one file
// use (in any letter case, as the language reads names) carry their file's name; with
// `callers`, each carries its procedure's CallerPages.
std::vector<TIndexEntry> FunctionIndexList(const TSourceMgt& model, bool fileNames,
                                           bool callers = false);
// Each entry is given to the outline, when there is one, as a link to its procedure, and
// each of its callers' pages as a link to that page.
void BuildFunctionIndex(TPageStorage& store, const TPageBox& page, const TSourceMgt& model,
                        TListingOutline* outline = nullptr, bool fileNames = false,
                        bool callers = false);
void DrawFunctionIndex(TPageStorage& store, const TPageBox& page, const QStringList& entries,
                       TListingOutline* outline = nullptr);
void DrawFunctionIndex(TPageStorage& store, const TPageBox& page,
                       const std::vector<TIndexEntry>& entries, TListingOutline* outline = nullptr);

} // namespace vellix
