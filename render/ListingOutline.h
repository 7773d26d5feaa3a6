#pragma once
// Where the parts of a listing begin, collected while it is built: every printed file and
// procedure with the sheet and height of its first line, what each sheet holds (code pages
// with their numbers, or a report), and the entries of the contents and of the function
// index with the places they name. It feeds the PDF's bookmarks, links and page labels and
// tells scripts where a procedure printed; nothing of it is drawn, so the recorded pages are
// the same with or without it.
// Sheets are page-store page numbers, from 1; heights and areas are page units on their
// sheet (96 per inch, origin top left, y down). The layout engine owns one per build and
// fills it as it lays out; the reports add their sheets and entries through a pointer they
// are lent. A file entry keeps its source file only as a key and never reads it.

#include "platform/drawing/Geometry.h"

#include <cstdint>
#include <limits>
#include <map>
#include <QString>
#include <utility>
#include <vector>

namespace vellix {

struct TSourceFile;

struct TListingPlace {
    int Sheet = 0;
    int Y = 0;
    // The listing's page number there, as its footer shows it; 0 on a report's sheet.
    int Page = 0;
    friend bool operator==(const TListingPlace&, const TListingPlace&) = default;
};

struct TOutlineProc {
    QString Name;
    TListingPlace At;
    // Its index among the procedures of its file in the source model; -1 in a listing of
    // lines, which has no model.
    int Proc = -1;
    // The index of its head line among the lines laid out for its file.
    int Line = 0;
};

struct TOutlineFile {
    // Null for the lines of a single file or a text, which are laid out without a model.
    const TSourceFile* Source = nullptr;
    QString Name;
    TListingPlace At;
    std::vector<TOutlineProc> Procs;
};

enum class TSheetKind : std::uint8_t { Unknown, Code, Title, Contents, Index };

// Code sheets show `Count` pages from `First`; a report's sheets are numbered from 1 in
// `First`.
struct TSheetLabel {
    TSheetKind Kind = TSheetKind::Unknown;
    int First = 0;
    int Count = 0;
};

// An entry of the contents or of the index, and the place its page number names.
struct TOutlineLink {
    int Sheet = 0;
    TRect Area;
    TListingPlace Target;
};

class TListingOutline {
public:
    static constexpr int kNotInIndex = std::numeric_limits<int>::min();

    // The engine, as it lays out. A project's file begins (with the place the engine stands
    // at); the first line of a file, about to be laid out, is where it really opens, after
    // any column or page its head moved on to; a procedure's head is laid out at `at`.
    // `shownPage` is the page number the function index shows for the procedure;
    // kNotInIndex for a listing that has no index (a file's lines), whose procedures no
    // index entry will ask for.
    void AddFile(const TSourceFile* source, const QString& name, const TListingPlace& at);
    void FirstLineAt(const TListingPlace& at);
    void AddProcedure(const QString& name, const TListingPlace& at, int line, int proc = -1,
                      int shownPage = kNotInIndex);
    // A code sheet and the pages its frame numbers.
    void CodeSheet(int sheet, int firstPage, int pages);

    // The reports: the sheets they drew, and their entries.
    void ReportSheets(TSheetKind kind, int firstSheet, int lastSheet);
    void LinkToFile(int sheet, const TRect& area, const TSourceFile* source);
    // The index names a procedure by its name and the page it shows; entries that share
    // both take the procedures in the order they were laid out.
    void LinkToProcedure(int sheet, const TRect& area, const QString& name, int shownPage);
    // A page number of the listing, linked to the top of the sheet that shows that page.
    void LinkToPage(int sheet, const TRect& area, int page);

    const std::vector<TOutlineFile>& Files() const { return files_; }
    const std::vector<TOutlineLink>& Links() const { return links_; }
    TSheetLabel Sheet(int sheet) const;
    // "5-6" (two pages a sheet), "5", "Title", "Contents 1", "Index 2"; the sheet's own
    // number for a sheet nothing was recorded for.
    QString Label(int sheet) const;
    // The first sheet of that kind, 0 when there is none.
    int FirstSheet(TSheetKind kind) const;

private:
    TSheetLabel& SheetEntry(int sheet);

    std::vector<TOutlineFile> files_;
    std::vector<TOutlineLink> links_;
    std::vector<TSheetLabel> sheets_;
    // The code sheets by the first page each shows, in the order they were made.
    std::vector<std::pair<int, int>> codeSheets_;
    // The places of the procedures by name and shown page, in layout order, and how many of
    // them index entries have named so far. A vector, not a queue: a big listing has a
    // hundred thousand of these, nearly all with one place.
    struct TPlaces {
        std::vector<TListingPlace> Places;
        std::size_t Linked = 0;
    };
    std::map<std::pair<QString, int>, TPlaces> unlinked_;
};

} // namespace vellix
