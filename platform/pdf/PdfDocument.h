#pragma once
// A PDF document written as its pages are finished: each page's content goes to the file
// the moment it is added, so memory stays the same however many pages there are. The fonts,
// pictures and patterns the pages use are collected on the way and written, with the page
// tree, once at the end. Page sizes are in points (1/72 inch).

#include "platform/pdf/PdfFile.h"
#include "platform/pdf/PdfFonts.h"
#include "platform/pdf/PdfPaints.h"

#include <QString>
#include <string_view>
#include <vector>

namespace vellix {

class TPdfDocument {
public:
    TPdfDocument(const QString& path, const QString& title);

    // False when the file could not be created; nothing is written then.
    bool IsOpen() const { return file_.IsOpen(); }

    TPdfFonts& Fonts() { return fonts_; }
    TPdfPaints& Paints() { return paints_; }

    // Appends a page of that size with its content stream (in the page's own space).
    void AddPage(double width, double height, std::string_view content);
    int PageCount() const { return static_cast<int>(pages_.size()); }

    // Writes what the pages share and closes the file; true when all of it was written.
    bool Finish();

private:
    TPdfFile file_;
    TPdfFonts fonts_;
    TPdfPaints paints_;
    QString title_;
    int catalog_ = 0;
    int pageTree_ = 0;
    int resources_ = 0;
    int info_ = 0;
    std::vector<int> pages_;
    bool finished_ = false;
};

} // namespace vellix
