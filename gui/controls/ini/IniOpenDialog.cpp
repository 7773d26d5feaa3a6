/*
 * Runs the file dialog and carries the chosen file's folder into two places: the settings file,
 * when both names are set, and the dialog's next start folder.
 */
#include "gui/controls/ini/IniOpenDialog.h"

#include "platform/settings/IniFile.h"

#include <QDir>

namespace vellix {

TINIOpenDialog::TINIOpenDialog(QWidget* parent) : QFileDialog(parent) {
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
}

void TINIOpenDialog::SetINIFileName(const QString& fileName) {
    iniFileName_ = CutText(fileName, kMaxNameLength);
}

void TINIOpenDialog::SetInitialDir(const QString& folder) {
    initialDir_ = folder;
    setDirectory(folder.isEmpty() ? QDir::currentPath() : folder);
}

bool TINIOpenDialog::Execute() {
    // Cleared first, so a cancelled run does not keep an earlier run's error.
    errorText_.clear();
    if (exec() != QDialog::Accepted || selectedFiles().isEmpty()) return false;
    const QString folder = FolderOfFile(selectedFiles().front());
    if (HasININame()) {
        TIniFile file(iniFileName_);
        if (!file.WriteString(INISection(), INIKeyword(), folder)) errorText_ = file.ErrorText();
    }
    SetInitialDir(folder);
    return true;
}

// Without a slash lastIndexOf gives -1, so left(0) returns an empty string.
QString FolderOfFile(const QString& fileName) {
    return fileName.left(fileName.lastIndexOf(u'/') + 1);
}

} // namespace vellix
