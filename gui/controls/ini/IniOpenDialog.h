#pragma once
// A file-open dialog that remembers the folder of the last file chosen in it. Unlike the
// other bound controls it keeps its value in a settings file of its own choosing
// (INIFileName), reads it when its form loads, and writes it itself when the user chooses a
// file: the form-wide save never touches it. It opens that file afresh for each read or write
// and keeps nothing of it.

#include "gui/controls/ini/IniBinding.h"

#include <QFileDialog>

namespace vellix {

class TINIOpenDialog : public QFileDialog, public TINIBinding {
    Q_OBJECT

public:
    explicit TINIOpenDialog(QWidget* parent = nullptr);

    const QString& INIFileName() const { return iniFileName_; }
    void SetINIFileName(const QString& fileName);

    // The folder the dialog opens in; empty for the current folder.
    const QString& InitialDir() const { return initialDir_; }
    void SetInitialDir(const QString& folder);

    // Runs the dialog; true when the user chose a file. The chosen file's folder, up to and
    // including its last "/", is then written under INISection/INIKeyword of INIFileName
    // (when both names are set) and becomes the initial folder. A failed write does not
    // undo the choice: the result is still true, and ErrorText says what went wrong.
    bool Execute();

    // "Unable to write to <file>" after the last run's failed write; empty otherwise.
    const QString& ErrorText() const { return errorText_; }

private:
    QString iniFileName_;
    QString initialDir_;
    QString errorText_;
};

// The folder part of a file name: everything up to and including its last "/"; empty when
// it has none.
QString FolderOfFile(const QString& fileName);

} // namespace vellix
