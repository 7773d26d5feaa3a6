#include "job/printer/SystemPrinter.h"

#include "platform/drawing/PainterTarget.h"
#include "render/PageStorage.h"

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace vellix {

TJobResult PrintOnPrinter(TPageStorage& store, const QString& printer, TPageRange range,
                          int copies) {
    const auto fail = [](const QString& why) {
        return TJobResult::Failure(TJobError::Printer, why);
    };
    QPrinter device(QPrinter::HighResolution);
    if (!printer.isEmpty())
        device.setPrinterName(printer);
    else if (QPrinterInfo::defaultPrinter().isNull())
        return fail(QStringLiteral("No printer is set up on this system"));
    if (!device.isValid() || (!printer.isEmpty() && device.printerName() != printer))
        return fail(QStringLiteral("No printer named ") + printer);
    const int first = range.First();
    const int last = range.Last(store.PageCount());
    if (first > last)
        return TJobResult::Failure(TJobError::EmptyRange,
                                   QStringLiteral("The listing has no page in that range"));
    device.setCopyCount(copies);
    device.setFullPage(true);
    device.setDocName(QStringLiteral("Vellix"));
    const auto orient = [&](int number) {
        device.setPageOrientation(store.Page(number)->Landscape ? QPageLayout::Landscape
                                                                : QPageLayout::Portrait);
    };
    orient(first);
    QPainter painter;
    if (!painter.begin(&device))
        return fail(QStringLiteral("The printer ") + device.printerName() +
                    QStringLiteral(" cannot be opened"));
    const int aspect = device.resolution();
    for (int number = first; number <= last; ++number) {
        if (number > first) {
            orient(number);
            device.newPage();
        }
        TVirtCanvas& canvas = *store.Page(number)->Canvas;
        TPainterTarget target(painter);
        canvas.DrawToCanvas(target, true, 1, 1, true, aspect, aspect, nullptr);
    }
    painter.end();
    return {};
}

} // namespace vellix
