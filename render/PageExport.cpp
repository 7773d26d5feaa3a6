/*
 * Replays recorded pages into a white picture or, sheet by sheet, into a PDF. WritePdf turns the
 * page range into a sheet list and drives the writer: its construction sets up the document and
 * works out the navigation for the whole list, WriteSheet gives each page its links, and Finish
 * adds bookmarks and labels. A running count of written sheets ties each page to its links and
 * limits the labels.
 */
#include "render/PageExport.h"

#include "platform/drawing/PainterTarget.h"
#include "platform/pdf/PdfDocument.h"
#include "platform/pdf/PdfTarget.h"
#include "platform/Rounding.h"
#include "render/OutlinePdf.h"
#include "render/PageStorage.h"
#include "render/VirtCanvas.h"

#include <algorithm>
#include <QFileInfo>
#include <utility>
#include <vector>

namespace vellix {

QImage RenderPageImage(TVirtCanvas& canvas, QSize size) {
    if (size.isEmpty()) return {};
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    TPainterTarget target(image);
    target.SetBrush(TBrush{kWhite, TBrushStyle::Solid});
    canvas.DrawPreview(target);
    return image;
}

QSize PageImageSize(const TVirtCanvas& canvas, double scale) {
    const TRect& page = canvas.PageRect();
    // A page of 800 by 1100 units at scale 0.5 gives 400 by 550. A side that rounds to 0 makes the
    // size empty, for which RenderPageImage returns a null image.
    return QSize(static_cast<int>(Round(page.Width() * scale)),
                 static_cast<int>(Round(page.Height() * scale)));
}

namespace {

QString CannotWrite(const QString& path) {
    return QStringLiteral("Unable to write to %1").arg(QFileInfo(path).absoluteFilePath());
}
} // namespace

struct TListingPdfWriter::TState {
    TState(TPageStorage& pages, const QString& path, const TPdfOptions& chosen,
           std::vector<int> list)
        : store(pages), options(chosen), sheets(std::move(list)),
          document(path, {chosen.Title, chosen.Subject, chosen.Author}),
          target(document, chosen.Resolution) {
        // Reads the member, as the parameter `list` has been moved from. The outline is used only
        // here; without one the navigation stays empty and the pages get no links.
        if (options.Outline) navigation = ListingNavigation(*options.Outline, store, sheets);
    }
    TPageStorage& store;
    TPdfOptions options;
    std::vector<int> sheets;
    // Must stay declared before `target`, which is constructed from it.
    TPdfDocument document;
    TPdfTarget target;
    TListingNavigation navigation;
    std::size_t written = 0;
};

TListingPdfWriter::TListingPdfWriter(TPageStorage& store, const QString& path,
                                     const TPdfOptions& options, std::vector<int> sheets)
    : state_(std::make_unique<TState>(store, path, options, std::move(sheets))) {}

TListingPdfWriter::~TListingPdfWriter() = default;

bool TListingPdfWriter::IsOpen() const {
    return state_->document.IsOpen();
}

bool TListingPdfWriter::Good() const {
    return state_->document.Good();
}

QString TListingPdfWriter::ErrorString() const {
    return state_->document.ErrorString();
}

// The number picks the page, but the links go by the count of sheets written, so a call out of
// list order would pair a page with another sheet's links. The page must exist in the store.
void TListingPdfWriter::WriteSheet(int number, TProgressGauge* pageGauge) {
    TState& s = *state_;
    TPageNode& page = *s.store.Page(number);
    const QSizeF sheet = PdfSheetSize(page);
    s.target.BeginPage(sheet.width(), sheet.height());
    // The gauge is stepped only by the printer's replay; the preview's way leaves it untouched.
    if (!s.options.PrinterRules) {
        page.Canvas->DrawPreview(s.target);
    } else {
        // Each page is fitted to its own sheet; what a printer job kept is given back.
        // A PDF's pixels are square, so its aspect values are equal.
        const int aspect = s.target.FontPixelsPerInch();
        const TRect kept = page.Canvas->PrintRect();
        page.Canvas->SetPrintRect({});
        page.Canvas->DrawPrinted(s.target, aspect, aspect, pageGauge);
        page.Canvas->SetPrintRect(kept);
    }
    // Links are moved out, which is fine because each copy of a sheet has its own entry.
    const std::size_t index = s.written++;
    s.target.EndPage(index < s.navigation.Links.size() ? std::move(s.navigation.Links[index])
                                                       : std::vector<TPdfLink>{});
}

bool TListingPdfWriter::Finish() {
    TState& s = *state_;
    s.document.SetOutline(std::move(s.navigation.Outline));
    // A label for every page written; an ended job that wrote fewer keeps the ones it has.
    s.navigation.Labels.resize(std::min(s.navigation.Labels.size(), s.written));
    s.document.SetPageLabels(std::move(s.navigation.Labels));
    return s.document.Finish();
}

bool WritePdf(TPageStorage& store, const QString& path, QString* error, const TPdfOptions& options,
              TProgressGauge* pageGauge) {
    // With 12 pages, a range of 0 to 0 writes 1 to 12 and a last page of 20 is cut to 12; a first
    // page of 15 leaves the list empty.
    const int first = std::max(options.FirstPage, 1);
    const int last =
        options.LastPage > 0 ? std::min(options.LastPage, store.PageCount()) : store.PageCount();
    std::vector<int> sheets;
    for (int number = first; number <= last; ++number)
        sheets.push_back(number);
    TListingPdfWriter writer(store, path, options, sheets);
    if (!writer.IsOpen()) {
        if (error) *error = CannotWrite(path);
        return false;
    }
    for (const int number : sheets)
        writer.WriteSheet(number, pageGauge);
    // The loop does not ask Good between sheets, so a write that fails midway is reported only
    // here.
    if (!writer.Finish()) {
        if (error) *error = CannotWrite(path);
        return false;
    }
    return true;
}

} // namespace vellix
