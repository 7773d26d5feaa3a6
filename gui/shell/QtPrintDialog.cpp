#include "gui/shell/QtPrintDialog.h"

#include "gui/shell/LeftOverPopups.h"
#include "platform/settings/IniFile.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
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

// The platform's dialog, less one way to stop the program: on Print it opens the output
// file to see whether it may be written, and opening a named pipe waits for a reader that
// never comes. So the Print button reaches that check only after ours, which refuses
// anything but a plain file or a folder (the dialog refuses a folder itself) with the reason
// the print would give. Should the dialog's own check not be found under its name, the
// dialog is left as it is.
class TOutputCheckingPrintDialog final : public QPrintDialog {
public:
    TOutputCheckingPrintDialog(QPrinter* printer, QWidget* parent) : QPrintDialog(printer, parent) {
        auto* buttons = findChild<QDialogButtonBox*>();
        if (!buttons || !disconnect(buttons, SIGNAL(accepted()), this, SLOT(_q_checkFields())))
            return;
        connect(buttons, &QDialogButtonBox::accepted, this, [this] {
            if (RefusedOutput()) return;
            QMetaObject::invokeMethod(this, "_q_checkFields");
        });
    }

private:
    bool RefusedOutput() {
        // The dialog's field for the output file; enabled only for "Print to File".
        const auto* field = findChild<QLineEdit*>(QStringLiteral("filename"));
        if (!field || !field->isEnabled()) return false;
        const QFileInfo output(field->text());
        if (!output.exists() || output.isFile() || output.isDir()) return false;
        QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                        QStringLiteral("Unable to write to %1: it is not a regular file")
                            .arg(field->text()),
                        QMessageBox::Ok, this);
        box.exec();
        return true;
    }
};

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
    TOutputCheckingPrintDialog dialog(&printer_, parent_);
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
