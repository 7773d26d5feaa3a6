#pragma once
// The printer over a Qt paged device — a QPdfWriter, or a QPrinter (the desktop's, CUPS or
// "Print to file") — painted through a QPainter with the drawing target of PainterTarget.h.
// One painter and one target live from BeginDoc to EndDoc or Abort, so the target keeps
// its pen, brush and background mode from sheet to sheet as the old printer canvas did.
// The device belongs to the caller and must outlive this printer; it is set up (paper,
// margins, resolution, output file) before BeginDoc, which only turns its sheets.
//
// Aborting: Qt ends a document when its painter ends, and a paint device offers no way to
// throw its job away. So Abort stops drawing at once, lets the subclass throw the job away
// in AbortDevice (QPrinter::abort, where the print engine allows it; a QSaveFile's
// cancelWriting under a QPdfWriter) and only then lets the painter go; EndDoc is never
// called after it.

#include "platform/drawing/PrinterDevice.h"

#include <memory>
#include <QPainter>
#include <QString>

class QPagedPaintDevice;

namespace vellix {

class TPainterTarget;

class TPagedPrinter : public TPrinterDevice {
public:
    // `name` is how messages name the printer: "Printing could not begin on <name>" ("the
    // printer" when empty).
    explicit TPagedPrinter(QPagedPaintDevice& device, QString name = {});
    // A document still open is ended the way Qt ends it, as if EndDoc were called.
    ~TPagedPrinter() override;
    TPagedPrinter(const TPagedPrinter&) = delete;
    TPagedPrinter& operator=(const TPagedPrinter&) = delete;

    bool BeginDoc(const QString& title, bool landscape) override;
    bool NewPage() override;
    bool EndDoc() override;
    void Abort() override;
    bool Aborted() const override { return aborted_; }

    // Draws nothing outside BeginDoc ... EndDoc or Abort.
    TDrawingTarget& Canvas() override;
    // The device's vertical resolution, for both.
    int AspectX() const override;
    int AspectY() const override;

    QString ErrorString() const override { return error_; }

    // Between a successful BeginDoc and EndDoc or Abort.
    bool Printing() const;
    QPagedPaintDevice& Device() { return device_; }

protected:
    // Gives the document its title where the device keeps one; by default a QPdfWriter's
    // title. A QPrinter's document name needs the print support library: a front end's
    // subclass sets it here.
    virtual void NameDocument(const QString& title);
    // Throws away what has been drawn, if the device can; called by Abort while the painter
    // is still active. Nothing by default.
    virtual void AbortDevice() {}

private:
    void LetGo();
    QString Named() const;

    QPagedPaintDevice& device_;
    QString name_;
    QPainter painter_;
    std::unique_ptr<TPainterTarget> target_;
    bool aborted_ = false;
    QString error_;
};

} // namespace vellix
