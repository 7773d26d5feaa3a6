/*
 * Runs the common course of an option dialog, from its buttons to its closing. OK goes through
 * CheckSettings, SaveSettings and the commit, and closes the dialog only when all of it succeeds.
 * The ways of giving up meet in reject, which clears the flag the caller reads.
 */
#include "gui/dialogs/OptionDialog.h"

#include "gui/controls/ApplicationTitle.h"
#include "gui/controls/ini/IniTransaction.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>

namespace vellix {

// The button row is made without a parent; a derived dialog has to add it to its own layout, which
// then takes it over.
TOptionDialog::TOptionDialog(const QString& caption, QString settingsFile, int helpContext,
                             QWidget* parent)
    : QDialog(parent), settingsFile_(std::move(settingsFile)), helpContext_(helpContext),
      buttonRow_(new QHBoxLayout) {
    setWindowTitle(caption);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setAutoDefault(false);
    cmdHelp = new QPushButton(QStringLiteral("&Help"), this);
    cmdHelp->setAutoDefault(false);
    cmdHelp->setToolTip(QStringLiteral("Help on this dialog (F1)"));
    connect(cmdOK, &QPushButton::clicked, this, &TOptionDialog::cmdOKClick);
    connect(cmdCancel, &QPushButton::clicked, this, &TOptionDialog::cmdCancelClick);
    connect(cmdHelp, &QPushButton::clicked, this, &TOptionDialog::cmdHelpClick);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, &TOptionDialog::cmdHelpClick);

    buttonRow_->addStretch();
    buttonRow_->addWidget(cmdOK);
    buttonRow_->addWidget(cmdCancel);
    buttonRow_->addWidget(cmdHelp);
}

void TOptionDialog::cmdOKClick() {
    if (!CheckSettings()) return;
    // The transaction is local to one click, so another OK after a failed commit gathers the
    // values afresh.
    TIniTransaction writes(settingsFile_);
    SaveSettings(writes);
    if (!writes.Commit()) {
        QMessageBox box(QMessageBox::Critical, kApplicationTitle, writes.ErrorText(),
                        QMessageBox::Ok, this);
        // A file name is shown as it stands, never taken as markup.
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return;
    }
    // Set before accept, whose signals may run slots that already read the flag.
    Accepted = true;
    accept();
}

void TOptionDialog::cmdCancelClick() {
    reject();
}

// Qt brings Escape and the close box here as well as Cancel, so clearing the flag in this override
// covers them all.
void TOptionDialog::reject() {
    Accepted = false;
    QDialog::reject();
}

void TOptionDialog::cmdHelpClick() {
    emit HelpRequested(helpContext_);
}

} // namespace vellix
