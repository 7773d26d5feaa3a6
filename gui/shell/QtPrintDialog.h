#pragma once
// The platform's print dialog as the print routine's dialog: the printer (or "Print to
// File" for a PDF), the page numbers ("2,4" and "1-3,7" as typed, each page once), the
// selection range only when some page is marked, and Copies. The routine applies the range
// and prints the copies itself, collated, so the dialog leaves the printer's copy count at 1
// and the range is never handed to the spooler as well. The printer and the output file
// last used are kept in the settings file and chosen again when the dialog next opens.
//
// The QPrinter belongs to the caller; the dialog only reads and sets it.

#include "job/printer/ListingPrint.h"
#include "render/PrintPages.h"

#include <QString>

class QPrinter;
class QWidget;

namespace vellix {

class TQtPrintDialog final : public TPrintDialog {
public:
    TQtPrintDialog(QPrinter& printer, QWidget* parent, QString settingsPath = {});
    bool Execute(TPrintChoices& choices) override;

    // Where the job goes, once Execute has accepted.
    TPrintTarget Target() const;

private:
    void OpenAtLastUsed();
    void RememberLastUsed() const;

    QPrinter& printer_;
    QWidget* parent_;
    QString settingsPath_;
};

} // namespace vellix
