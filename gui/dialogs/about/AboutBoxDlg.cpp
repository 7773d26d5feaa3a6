/*
 * Keeps the texts of the about box and puts them, with a fresh report on the machine, into a box
 * built for each showing. The setters only store; Execute makes a TAboutBox, has Fill write the
 * stored texts and the report into its labels, and runs it modally. A text set while a box is up
 * therefore shows only in the next one.
 */
#include "gui/dialogs/about/AboutBoxDlg.h"

#include "gui/dialogs/about/AboutBox.h"
#include "gui/dialogs/about/ProgramIcon.h"

#include <QPointer>
#include <QWidget>

namespace vellix {

namespace {

QString Capped(const QString& text) {
    return text.left(TAboutBoxDlg::kMaxTextLength);
}

// A figure the system gave replaces the label's design caption; one it did not leaves it.
void ShowKnown(QLabel* label, const std::optional<QString>& text, qsizetype longest = -1) {
    // A negative length means no cut. A cut made here is final: the tool tip of a value too wide
    // for its label holds the cut text, not the whole.
    if (text) TAboutBox::ShowValue(label, longest < 0 ? *text : text->left(longest));
}

} // namespace

TAboutBoxDlg::TAboutBoxDlg(QObject* owner)
    : QObject(owner), productName_(QStringLiteral("The Vellix")),
      version_(QStringLiteral(VELLIX_VERSION)),
      copyright_(QStringLiteral("Copyright \u00a9 2026 The Vellix developers")),
      comments_(QStringLiteral("Provided as is, without warranty of any kind.")),
      readSystem_([] { return ReadSystemReport(); }) {}

void TAboutBoxDlg::SetProductName(const QString& text) {
    productName_ = Capped(text);
}

void TAboutBoxDlg::SetVersion(const QString& text) {
    version_ = Capped(text);
}

void TAboutBoxDlg::SetCopyright(const QString& text) {
    copyright_ = Capped(text);
}

void TAboutBoxDlg::SetComments(const QString& text) {
    comments_ = Capped(text);
}

void TAboutBoxDlg::SetSystemReader(std::function<TSystemReport()> reader) {
    readSystem_ = std::move(reader);
}

void TAboutBoxDlg::Fill(TAboutBox& box) const {
    box.ProductName->setText(productName_);
    box.Version->setText(version_);
    box.CopyRight->setText(copyright_);
    box.Comments->setText(comments_);
    box.setWindowTitle(QStringLiteral("About ") + productName_);

    // Calling an empty std::function would throw, so a default report stands in when the reader
    // was set to none.
    const TSystemReport report = readSystem_ ? readSystem_() : TSystemReport{};
    ShowKnown(box.WinVersion, report.WinVersion);
    ShowKnown(box.DosVersion, report.DosVersion);
    ShowKnown(box.CoProcessor, report.CoProcessor);
    ShowKnown(box.CPU, report.CPU);
    ShowKnown(box.Kernel, report.Kernel);
    TAboutBox::ShowValue(box.FreeMemory, FreeMemoryText(report.FreeMemoryBytes));
    TAboutBox::ShowValue(box.FreeResources, FreeResourcesText(report.FreeResourcesPercent));
    TAboutBox::ShowValue(box.FreeDisk, FreeDiskText(report.FreeDiskBytes));
    ShowKnown(box.UserName, report.UserName, kMaxInstalledNameLength);
    // No company is recorded for the installation; the program's own name stands there.
    ShowKnown(box.CompanyName,
              report.CompanyName ? report.CompanyName : std::optional<QString>(productName_),
              kMaxInstalledNameLength);

    box.ProgramIcon->setPixmap(ProgramIcon().pixmap(32, 32));
}

// An owner that is no widget casts to null, and the box then opens without a parent.
void TAboutBoxDlg::Execute() {
    // Held weakly: an owner that goes while the box is up takes the box with it.
    QPointer<TAboutBox> box = new TAboutBox(qobject_cast<QWidget*>(parent()));
    Fill(*box);
    box->exec();
    // If the owner took the box along during exec, the pointer is null and the delete does
    // nothing. This object may be gone by then too, so no member may be used after exec.
    delete box.data();
}

} // namespace vellix
