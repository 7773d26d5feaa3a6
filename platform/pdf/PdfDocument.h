#pragma once
// A PDF document written as its pages are finished: each page's content goes to the file
// the moment it is added, so memory stays the same however many pages there are. The fonts,
// pictures and patterns the pages use are collected on the way and written, with the page
// tree, once at the end; so are the outline, the page labels and the pages' links, whose
// targets may be pages still to come. Page sizes and places are in points (1/72 inch).

#include "platform/pdf/PdfFile.h"
#include "platform/pdf/PdfFonts.h"
#include "platform/pdf/PdfNavigation.h"
#include "platform/pdf/PdfPaints.h"

#include <QString>
#include <string_view>
#include <utility>
#include <vector>

namespace vellix {

class TPdfDocument {
public:
    // `workers` compress the page streams on other threads (TPdfFile's automatic choice by
    // default); the file is the same whatever their number.
    TPdfDocument(const QString& path, TPdfInfo info, int workers = TPdfFile::kAutomaticWorkers);

    // False when the file could not be created; nothing is written then.
    bool IsOpen() const { return file_.IsOpen(); }
    // False once anything failed to reach the file; ErrorString says why, when a write did.
    bool Good() const { return file_.Good(); }
    const QString& ErrorString() const { return file_.ErrorString(); }

    TPdfFonts& Fonts() { return fonts_; }
    TPdfPaints& Paints() { return paints_; }

    // Appends a page of that size with its content stream (in the page's own space) and the
    // links drawn on it.
    void AddPage(double width, double height, std::string_view content,
                 std::vector<TPdfLink> links = {});
    int PageCount() const { return static_cast<int>(pages_.size()); }
    // A page written in two parts: its content so far now, the rest (which a reader draws
    // after it, in the graphics state the first part left) and its links later, by
    // EndSplitPage with the number returned here. The page keeps its place in the order.
    int BeginSplitPage(double width, double height, std::string_view content);
    void EndSplitPage(int split, std::string_view content, std::vector<TPdfLink> links = {});

    // The bookmarks a reader opens the document with, and a label for each page (as many as
    // there are pages; none when empty). Both are written by Finish.
    void SetOutline(std::vector<TPdfOutlineItem> items) { outline_ = std::move(items); }
    void SetPageLabels(std::vector<QString> labels) { labels_ = std::move(labels); }

    // Writes what the pages share and closes the file; true when all of it was written.
    bool Finish();

private:
    struct TPageLinks {
        int Annotations;
        std::vector<TPdfLink> Links;
    };
    struct TSplitPage {
        double Width = 0;
        double Height = 0;
        int Page = 0;
        int First = 0;
        int Rest = 0;
        bool Open = false;
    };
    void WritePage(int page, double width, double height, const TPdfBytes& contents,
                   std::vector<TPdfLink> links);
    void WriteLinks();
    void WriteCatalog();
    void WriteInfo();

    TPdfFile file_;
    TPdfFonts fonts_;
    TPdfPaints paints_;
    TPdfInfo info_;
    int catalog_ = 0;
    int pageTree_ = 0;
    int resources_ = 0;
    int infoObject_ = 0;
    std::vector<int> pages_;
    std::vector<TPageLinks> links_;
    std::vector<TSplitPage> splits_;
    int openSplits_ = 0;
    std::vector<TPdfOutlineItem> outline_;
    std::vector<QString> labels_;
    bool finished_ = false;
};

} // namespace vellix
