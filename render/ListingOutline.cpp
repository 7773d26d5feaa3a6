/*
 * Collects places while a listing is laid out and turns report entries into links that point at
 * them. Files, procedures and code sheets are added first; each link call then looks its target up
 * at once, so an entry whose target has not been added by then is dropped silently. Sheet labels
 * sit in a table indexed by sheet number minus one.
 */
#include "render/ListingOutline.h"

#include <algorithm>
#include <iterator>

namespace vellix {

void TListingOutline::AddFile(const TSourceFile* source, const QString& name,
                              const TListingPlace& at) {
    files_.push_back({source, name, at, {}});
}

void TListingOutline::FirstLineAt(const TListingPlace& at) {
    // The lines of a single file or a text come without a file entry: they get one that
    // holds their procedures.
    if (files_.empty()) files_.push_back({nullptr, QString(), at, {}});
    // Replaces the place given when the entry was made. LinkToFile copies it, so it has to be
    // final before the contents entries are linked.
    files_.back().At = at;
}

void TListingOutline::AddProcedure(const QString& name, const TListingPlace& at, int line, int proc,
                                   int shownPage) {
    // A head without a "(" names nothing a reader could look for.
    if (name.isEmpty()) return;
    if (files_.empty()) files_.push_back({nullptr, QString(), at, {}});
    files_.back().Procs.push_back({name, at, proc, line});
    if (shownPage != kNotInIndex) unlinked_[{name, shownPage}].Places.push_back(at);
}

TSheetLabel& TListingOutline::SheetEntry(int sheet) {
    // Sheets skipped by the growth stay Unknown, which Label shows as their plain number. Callers
    // pass 1 or more, and the returned reference holds only until the next growth.
    if (static_cast<std::size_t>(sheet) > sheets_.size())
        sheets_.resize(static_cast<std::size_t>(sheet));
    return sheets_[static_cast<std::size_t>(sheet - 1)];
}

void TListingOutline::CodeSheet(int sheet, int firstPage, int pages) {
    if (sheet < 1) return;
    SheetEntry(sheet) = {TSheetKind::Code, firstPage, pages};
    // LinkToPage searches this list by halves, so sheets must be added with rising first pages.
    codeSheets_.emplace_back(firstPage, sheet);
}

void TListingOutline::ReportSheets(TSheetKind kind, int firstSheet, int lastSheet) {
    // Numbers count from firstSheet: sheets 3 to 5 get 1, 2 and 3.
    for (int sheet = std::max(firstSheet, 1); sheet <= lastSheet; ++sheet)
        SheetEntry(sheet) = {kind, sheet - firstSheet + 1, 1};
}

void TListingOutline::LinkToFile(int sheet, const TRect& area, const TSourceFile* source) {
    const auto file = std::find_if(files_.begin(), files_.end(),
                                   [&](const TOutlineFile& f) { return f.Source == source; });
    // A null source would match the nameless entry made for loose lines, so it is refused here.
    if (source == nullptr || file == files_.end()) return;
    links_.push_back({sheet, area, file->At});
}

void TListingOutline::LinkToProcedure(int sheet, const TRect& area, const QString& name,
                                      int shownPage) {
    const auto found = unlinked_.find({name, shownPage});
    // A procedure the layout never reached (its head was not found) has no place to go to.
    if (found == unlinked_.end()) return;
    TPlaces& places = found->second;
    // Two procedures of one name shown on page 7 serve the first two entries in turn; a third
    // entry gets no link.
    if (places.Linked >= places.Places.size()) return;
    links_.push_back({sheet, area, places.Places[places.Linked++]});
}

void TListingOutline::LinkToPage(int sheet, const TRect& area, int page) {
    // Pages only grow from sheet to sheet: the last sheet that starts at or before the page.
    const auto after =
        std::upper_bound(codeSheets_.begin(), codeSheets_.end(), page,
                         [](int p, const std::pair<int, int>& code) { return p < code.first; });
    // With two-page sheets starting at 1, 3 and 5, page 4 finds the sheet starting at 3. Page 7
    // finds the one starting at 5, which ends at 6, so the check below drops it.
    if (after == codeSheets_.begin()) return;
    const int target = std::prev(after)->second;
    const TSheetLabel label = Sheet(target);
    if (page >= label.First + label.Count) return;
    links_.push_back({sheet, area, {target, 0, page}});
}

TSheetLabel TListingOutline::Sheet(int sheet) const {
    if (sheet < 1 || static_cast<std::size_t>(sheet) > sheets_.size()) return {};
    return sheets_[static_cast<std::size_t>(sheet - 1)];
}

QString TListingOutline::Label(int sheet) const {
    const TSheetLabel label = Sheet(sheet);
    switch (label.Kind) {
    case TSheetKind::Code:
        if (label.Count > 1)
            return QStringLiteral("%1-%2").arg(label.First).arg(label.First + label.Count - 1);
        return QString::number(label.First);
    case TSheetKind::Title:
        return QStringLiteral("Title");
    case TSheetKind::Contents:
        return QStringLiteral("Contents %1").arg(label.First);
    case TSheetKind::Index:
        return QStringLiteral("Index %1").arg(label.First);
    case TSheetKind::Unknown:
        break;
    }
    return QString::number(sheet);
}

int TListingOutline::FirstSheet(TSheetKind kind) const {
    for (std::size_t i = 0; i < sheets_.size(); ++i)
        if (sheets_[i].Kind == kind) return static_cast<int>(i) + 1;
    return 0;
}

} // namespace vellix
