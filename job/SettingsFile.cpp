/*
 * Resolves the settings path through SettingsFilePath before testing it, so both failure messages
 * show the resolved path rather than the name as given.
 */
#include "job/SettingsFile.h"

#include "platform/settings/SettingsLocation.h"

#include <QFileInfo>

namespace vellix {

TJobResult ChooseSettingsFile(const QString& explicitName, QString& path) {
    path = SettingsFilePath(explicitName);
    if (explicitName.isEmpty()) return {};
    const QFileInfo info(path);
    if (!info.exists())
        return TJobResult::Failure(TJobError::SettingsFile,
                                   QStringLiteral("the settings file %1 does not exist").arg(path));
    // A folder exists, so it passes the test above and is caught here.
    if (!info.isFile())
        return TJobResult::Failure(TJobError::SettingsFile,
                                   QStringLiteral("the settings file %1 is not a file").arg(path));
    return {};
}

} // namespace vellix
