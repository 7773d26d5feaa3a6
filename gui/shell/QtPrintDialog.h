#pragma once
// The platform's print dialog as the print routine's dialog: the printer (or "Print to
// File" for a PDF), the page numbers, the selection range only when some page is marked,
// From, To and Copies. The QPrinter belongs to the caller; the dialog leaves its copy count
// at 1 and hands the copies to the routine, which prints them collated.

#include "render/PrintPages.h"

class QPrinter;
class QWidget;

namespace vellix {

class TQtPrintDialog final : public TPrintDialog {
public:
    TQtPrintDialog(QPrinter& printer, QWidget* parent);
    bool Execute(TPrintChoices& choices) override;

    // "Print to File" of all pages or of a page range is not printed through the printer:
    // the dialog then answers as cancelled and names the file and the range here, for our own
    // PDF writer, whose PDFs carry bookmarks, links and page labels. Empty otherwise.
    QString PdfFile;
    int PdfFrom = 0;
    int PdfTo = 0;

private:
    QPrinter& printer_;
    QWidget* parent_;
};

} // namespace vellix
