#include "gui/shell/QtPrintDialog.h"

#include "gui/shell/LeftOverPopups.h"
#include "platform/settings/IniFile.h"

#include <QPageRanges>
#include <QPrintDialog>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>

namespace vellix {

namespace {

const QString kPrintSection = QStringLiteral("Print");
const QString kPrinterKey = QStringLiteral("Printer");
const QString kOutputKey = QStringLiteral("OutputFile");

// Where Qt's CUPS support keeps the job options chosen in the dialog (name, value, ...).
constexpr auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

} // namespace

TQtPrintDialog::TQtPrintDialog(QPrinter& printer, QWidget* parent, QString settingsPath)
    : printer_(printer), parent_(parent), settingsPath_(std::move(settingsPath)) {}

void TQtPrintDialog::OpenAtLastUsed() {
    if (settingsPath_.isEmpty()) return;
    const TIniFile ini(settingsPath_);
    const QString printer = ini.ReadString(kPrintSection, kPrinterKey, {});
    const QString output = ini.ReadString(kPrintSection, kOutputKey, {});
    if (!printer.isEmpty() && QPrinterInfo::availablePrinterNames().contains(printer))
        printer_.setPrinterName(printer);
    if (!output.isEmpty()) {
        printer_.setOutputFormat(QPrinter::PdfFormat);
        printer_.setOutputFileName(output);
    }
}

void TQtPrintDialog::RememberLastUsed() const {
    if (settingsPath_.isEmpty()) return;
    TIniFile ini(settingsPath_);
    const bool toFile = printer_.outputFormat() == QPrinter::PdfFormat;
    // A printer chosen after a file was used last opens the dialog on that printer.
    ini.WriteString(kPrintSection, kOutputKey, toFile ? printer_.outputFileName() : QString());
    if (!toFile) ini.WriteString(kPrintSection, kPrinterKey, printer_.printerName());
}

bool TQtPrintDialog::Execute(TPrintChoices& choices) {
    OpenAtLastUsed();
    QPrintDialog dialog(&printer_, parent_);
    dialog.setWindowTitle(QStringLiteral("Print"));
    // The listing's paper is its own; the paper list would only be ignored.
    QAbstractPrintDialog::PrintDialogOptions options =
        QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintToFile;
    if (choices.SelectionOffered) options |= QAbstractPrintDialog::PrintSelection;
    dialog.setOptions(options);
    dialog.setMinMax(choices.MinPage, choices.MaxPage);
    dialog.setFromTo(choices.FromPage, choices.ToPage);
    dialog.setPrintRange(QAbstractPrintDialog::AllPages);
    printer_.setCopyCount(choices.Copies);
    const int chosen = dialog.exec();
    // The output file's name field completes names as the open dialog's does.
    CloseLeftOverPopups();
    if (chosen != QDialog::Accepted) return false;
    switch (dialog.printRange()) {
    case QAbstractPrintDialog::Selection:
        choices.Range = TPrintRange::Selection;
        break;
    case QAbstractPrintDialog::PageRange: {
        choices.Range = TPrintRange::PageNums;
        choices.FromPage = dialog.fromPage();
        choices.ToPage = dialog.toPage();
        choices.PageRanges.clear();
        for (const QPageRanges::Range& range : printer_.pageRanges().toRangeList())
            choices.PageRanges.emplace_back(range.from, range.to);
        break;
    }
    default:
        choices.Range = TPrintRange::AllPages;
        break;
    }
    choices.Copies = printer_.copyCount();
    printer_.setCopyCount(1);
    RememberLastUsed();
    return true;
}

TPrintTarget TQtPrintDialog::Target() const {
    TPrintTarget target;
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
        target.File = printer_.outputFileName();
        return target;
    }
    target.Printer = printer_.printerName();
    if (QPrintEngine* engine = printer_.printEngine())
        target.Options = engine->property(kCupsOptions).toStringList();
    // Both sides, as the dialog's duplex choice says.
    switch (printer_.duplex()) {
    case QPrinter::DuplexLongSide:
        target.Options << QStringLiteral("sides") << QStringLiteral("two-sided-long-edge");
        break;
    case QPrinter::DuplexShortSide:
        target.Options << QStringLiteral("sides") << QStringLiteral("two-sided-short-edge");
        break;
    case QPrinter::DuplexNone:
        target.Options << QStringLiteral("sides") << QStringLiteral("one-sided");
        break;
    case QPrinter::DuplexAuto:
        break;
    }
    return target;
}

} // namespace vellix
