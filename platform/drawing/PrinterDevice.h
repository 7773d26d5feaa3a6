#pragma once
// The printer as the print routine drives it (the old TPrinter): one document of sheets,
// begun in an orientation under a title, each sheet drawn through the printer's canvas, then
// ended or aborted. The canvas works in the printer's device pixels; its clip rectangle is
// the printable area of a sheet, which the replay maps the page onto. The caller owns the
// printer and makes one for each job.
//
// Failures are reported, not swallowed: BeginDoc, NewPage and EndDoc answer false and
// ErrorString says why in words a user can be shown.

#include "platform/drawing/DrawingTarget.h"

#include <QString>

namespace vellix {

class TPrinterDevice {
public:
    virtual ~TPrinterDevice() = default;

    // Starts the document with its sheets landscape or portrait; false when the printer
    // cannot begin (nothing has been sent then).
    virtual bool BeginDoc(const QString& title, bool landscape) = 0;
    // Ends the current sheet and starts the next; false when it cannot.
    virtual bool NewPage() = 0;
    // Ends the document, which then goes to the printer; false when the printer says it
    // could not finish.
    virtual bool EndDoc() = 0;
    // Ends the job without ending the document: nothing more is drawn or sent.
    virtual void Abort() = 0;
    // Whether Abort has ended the job.
    virtual bool Aborted() const = 0;

    // The printer's canvas for the sheet being printed.
    virtual TDrawingTarget& Canvas() = 0;
    // GetDeviceCaps' ASPECTX and ASPECTY: the relative width and height of a device pixel,
    // both positive on a working printer (taken as equal here).
    virtual int AspectX() const = 0;
    virtual int AspectY() const = 0;

    // What went wrong with the last operation that failed; empty when none did.
    virtual QString ErrorString() const = 0;
};

} // namespace vellix
