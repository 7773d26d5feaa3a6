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
    return QSize(static_cast<int>(Round(page.Width() * scale)),
                 static_cast<int>(Round(page.Height() * scale)));
}

namespace {

QString CannotWrite(const QString& path) {
    return QStringLiteral("Unable to write to %1").arg(QFileInfo(path).absoluteFilePath());
}
} // namespace

bool WritePdf(TPageStorage& store, const QString& path, QString* error, const TPdfOptions& options,
              TProgressGauge* pageGauge) {
    TPdfDocument document(path, {options.Title, options.Subject, options.Author});
    if (!document.IsOpen()) {
        if (error) *error = CannotWrite(path);
        return false;
    }
    TPdfTarget target(document, options.Resolution);
    // A PDF's pixels are square, so its aspect values are equal.
    const int aspect = target.FontPixelsPerInch();
    const int first = std::max(options.FirstPage, 1);
    const int last =
        options.LastPage > 0 ? std::min(options.LastPage, store.PageCount()) : store.PageCount();
    TListingNavigation navigation;
    if (options.Outline) navigation = ListingNavigation(*options.Outline, store, first, last);
    for (int number = first; number <= last; ++number) {
        TPageNode& page = *store.Page(number);
        const QSizeF sheet = PdfSheetSize(page);
        target.BeginPage(sheet.width(), sheet.height());
        if (!options.PrinterRules) {
            page.Canvas->DrawPreview(target);
        } else {
            // Each page is fitted to its own sheet; what a printer job kept is given back.
            const TRect kept = page.Canvas->PrintRect();
            page.Canvas->SetPrintRect({});
            page.Canvas->DrawPrinted(target, aspect, aspect, pageGauge);
            page.Canvas->SetPrintRect(kept);
        }
        const auto index = static_cast<std::size_t>(number - first);
        target.EndPage(index < navigation.Links.size() ? std::move(navigation.Links[index])
                                                       : std::vector<TPdfLink>{});
    }
    document.SetOutline(std::move(navigation.Outline));
    document.SetPageLabels(std::move(navigation.Labels));
    if (!document.Finish()) {
        if (error) *error = CannotWrite(path);
        return false;
    }
    return true;
}

} // namespace vellix
