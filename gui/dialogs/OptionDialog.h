#pragma once
// What the three option dialogs share: the row of OK, Cancel and Help at their bottom right,
// the Accepted flag the main window reads once the dialog has closed, the settings file they
// read when they open and write only on OK, and help asked for through HelpRequested with
// the dialog's help context, for the window that shows help to answer.
//
// OK first lets the dialog check what the user typed (CheckSettings); a value it refuses keeps
// the dialog open with nothing written. Then OK gathers the dialog's values into one commit
// of the settings file (IniTransaction.h).
// When the file cannot be written, the dialog says "Unable to write to <file>" and stays open
// with the user's choices, so nothing is lost and nothing is half written; Cancel then leaves
// it. Cancel, Escape and the close box write nothing. Enter presses OK wherever the focus is
// (but on a button, which it presses), and F1 asks for help.
//
// The dialog owns its widgets, as Qt parents do; it keeps the settings file's name only.

#include <QDialog>
#include <QString>

class QHBoxLayout;
class QPushButton;

namespace vellix {

class TIniTransaction;

class TOptionDialog : public QDialog {
    Q_OBJECT

public:
    // Set by OK once the settings are written, cleared by Cancel.
    bool Accepted = false;

    int HelpContext() const { return helpContext_; }
    const QString& SettingsFile() const { return settingsFile_; }

    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdHelp = nullptr;

public slots:
    void cmdOKClick();
    void cmdCancelClick();
    void cmdHelpClick();

signals:
    void HelpRequested(int context);

protected:
    TOptionDialog(const QString& caption, QString settingsFile, int helpContext, QWidget* parent);

    // Whether OK may write the dialog's values; a dialog that refuses one has told the user
    // why and shown the control that holds it.
    virtual bool CheckSettings() { return true; }
    // Adds every value the dialog writes to the one commit of OK.
    virtual void SaveSettings(TIniTransaction& writes) = 0;

    // The three buttons in a row, pushed to the right, for the dialog's layout to place.
    QHBoxLayout* ButtonRow() const { return buttonRow_; }

    void reject() override;

private:
    QString settingsFile_;
    int helpContext_;
    QHBoxLayout* buttonRow_;
};

} // namespace vellix
