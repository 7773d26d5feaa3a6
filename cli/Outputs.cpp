/*
 * Sends recorded pages to PNG files or to a printer by replaying each page's canvas onto an image
 * or a painter. Pages are numbered from 1 in the store. Both functions return false with the error
 * text set at the first failure they detect, and output already produced by then is not taken
 * back.
 */
#include "cli/Outputs.h"

#include "platform/drawing/PainterTarget.h"
#include "render/PageExport.h"
#include "render/PageStorage.h"

#include <algorithm>
#include <QDir>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace vellix::cli {

bool WritePngPages(TPageStorage& store, const QString& dir, double scale, QString& error) {
    // mkpath creates missing parent folders as well and succeeds when the folder is already there.
    if (!QDir().mkpath(dir)) {
        error = QStringLiteral("Unable to write to ") + dir;
        return false;
    }
    for (int number = 1; number <= store.PageCount(); ++number) {
        TVirtCanvas& canvas = *store.Page(number)->Canvas;
        const QImage image = RenderPageImage(canvas, PageImageSize(canvas, scale));
        // Three digits are a minimum that keeps names in page order up to 999: page 7 is
        // page-007.png, page 1000 is page-1000.png.
        const QString path = QDir(dir).filePath(QString::asprintf("page-%03d.png", number));
        if (!image.save(path, "PNG")) {
            error = QStringLiteral("Unable to write to ") + path;
            return false;
        }
    }
    return true;
}

bool PrintPages(TPageStorage& store, const QString& printer, int from, int to, int copies,
                QString& error) {
    QPrinter device(QPrinter::HighResolution);
    if (!printer.isEmpty())
        device.setPrinterName(printer);
    else if (QPrinterInfo::defaultPrinter().isNull()) {
        // The default printer matters just when no name was given, so a named printer works on a
        // system without a default.
        error = QStringLiteral("No printer is set up on this system");
        return false;
    }
    // The name is read back as well, so a device that did not take the requested name is refused
    // and the listing does not come out on another printer.
    if (!device.isValid() || (!printer.isEmpty() && device.printerName() != printer)) {
        error = QStringLiteral("No printer named ") + printer;
        return false;
    }
    // The range is cut to the pages there are. With 5 pages, 4 to 9 prints 4 and 5, while 7 to 9
    // gives first 7 and last 5 and is refused. An empty store gives 1 and 0 and is refused too.
    const int first = std::max(from, 1);
    const int last = to == 0 ? store.PageCount() : std::min(to, store.PageCount());
    if (first > last) {
        error = QStringLiteral("The listing has no page in that range");
        return false;
    }
    device.setCopyCount(copies);
    device.setFullPage(true);
    device.setDocName(QStringLiteral("Vellix"));
    // A page's orientation has to be set before that page starts: before begin for the first page,
    // before newPage for the later ones.
    const auto orient = [&](int number) {
        device.setPageOrientation(store.Page(number)->Landscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
    };
    orient(first);
    QPainter painter;
    if (!painter.begin(&device)) {
        error = QStringLiteral("The printer ") + device.printerName() +
                QStringLiteral(" cannot be opened");
        return false;
    }
    const int aspect = device.resolution();
    for (int number = first; number <= last; ++number) {
        // begin has already opened the first page; a newPage there would put a blank sheet in
        // front.
        if (number > first) {
            orient(number);
            device.newPage();
        }
        TVirtCanvas& canvas = *store.Page(number)->Canvas;
        TPainterTarget target(painter);
        canvas.DrawToCanvas(target, true, 1, 1, true, aspect, aspect, nullptr);
    }
    painter.end();
    return true;
}

} // namespace vellix::cli
