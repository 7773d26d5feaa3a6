/*
 * Shows Qt's print dialog and carries its answers back into the print routine's choices. Execute
 * seeds the dialog from the choices, runs it modally, then translates the chosen range, pages and
 * copies. A true result means print through the printer. False means either a cancel or a PDF to
 * be written elsewhere, which a filled PdfFile tells apart, so a caller has to look at PdfFile
 * after a false.
 */
#include "gui/shell/QtPrintDialog.h"

#include <QPrintDialog>
#include <QPrinter>

namespace vellix {

TQtPrintDialog::TQtPrintDialog(QPrinter& printer, QWidget* parent)
    : printer_(printer), parent_(parent) {}

bool TQtPrintDialog::Execute(TPrintChoices& choices) {
    QPrintDialog dialog(&printer_, parent_);
    dialog.setWindowTitle(QStringLiteral("Print"));
    QAbstractPrintDialog::PrintDialogOptions options = QAbstractPrintDialog::PrintPageRange |
                                                       QAbstractPrintDialog::PrintToFile |
                                                       QAbstractPrintDialog::PrintShowPageSize;
    if (choices.SelectionOffered) options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    dialog.setMinMax(choices.MinPage, choices.MaxPage);
    dialog.setFromTo(choices.FromPage, choices.ToPage);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    printer_.setCopyCount(choices.Copies);
    if (dialog.exec() != QDialog::Accepted) return false;
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection:
        choices.Range = TPrintRange::Selection;
        break;
    case QAbstractPrintDialog::PageRange:
        choices.Range = TPrintRange::PageNums;
        choices.FromPage = dialog.fromPage();
        choices.ToPage = dialog.toPage();
        break;
    default:
        choices.Range = TPrintRange::AllPages;
        break;
    }
    choices.Copies = printer_.copyCount();
    // The copies now live only in the choices; a count left on the printer would multiply with the
    // routine's own copies, 3 becoming 9.
    printer_.setCopyCount(1);
    if (printer_.outputFormat() == QPrinter::PdfFormat && choices.Range != TPrintRange::Selection &&
        !printer_.outputFileName().isEmpty()) {
        PdfFile = printer_.outputFileName();
        // Zeros stand for the whole listing; a page range of 2 to 5 is passed on as 2 and 5.
        PdfFrom = choices.Range == TPrintRange::PageNums ? choices.FromPage : 0;
        PdfTo = choices.Range == TPrintRange::PageNums ? choices.ToPage : 0;
        return false;
    }
    return true;
}

} // namespace vellix
