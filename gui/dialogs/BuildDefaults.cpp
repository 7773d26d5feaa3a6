/*
 * Loads the form twice, the second pass over the first, so the order of the two loads decides
 * which value a control ends with.
 */
#include "gui/dialogs/BuildDefaults.h"

#include "gui/controls/ini/IniForm.h"
#include "layout/LoadSettings.h"
#include "layout/PrintSettings.h"
#include "layout/WriteSettings.h"
#include "platform/settings/IniFile.h"

#include <QTemporaryDir>

namespace vellix {

void LoadFormOverBuildDefaults(QObject& form, const QString& settingsFile) {
    const QTemporaryDir folder;
    if (folder.isValid()) {
        const QString path = folder.filePath(QStringLiteral("defaults.ini"));
        TPrintSettings defaults;
        LoadSettings(defaults, TIniFile(path));
        TIniFile file(path);
        WriteSettings(defaults, file);
        LoadFormINI(form, path);
    }
    // Runs even when no scratch folder could be made.
    LoadFormINI(form, settingsFile);
}

} // namespace vellix
