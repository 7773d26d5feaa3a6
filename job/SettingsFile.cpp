/*
 * Settles which settings file applies, insisting that it exists only when the user named one, and
 * reads the paper name straight from such a file.
 */
#include "job/SettingsFile.h"

#include "layout/SettingsTable.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/SettingsLocation.h"

#include <QFileInfo>

namespace vellix {

TJobResult ChooseSettingsFile(const QString& explicitName, QString& path) {
    path = SettingsFilePath(explicitName);
    // The path is already set here, so a caller has it on failure too; without a name, a missing
    // file passes as success.
    if (explicitName.isEmpty()) return {};
    const QFileInfo info(path);
    if (!info.exists())
        return TJobResult::Failure(TJobError::SettingsFile,
                                   QStringLiteral("the settings file %1 does not exist").arg(path));
    if (!info.isFile())
        return TJobResult::Failure(TJobError::SettingsFile,
                                   QStringLiteral("the settings file %1 is not a file").arg(path));
    return {};
}

QString ReadPaperName(const QString& settingsPath) {
    // The row is used untested, so the settings table has to keep this entry.
    const TSetting* row = FindSetting(u"PAGELAYOUT", u"Paper");
    return TIniFile(settingsPath)
        .ReadString(QString::fromLatin1(row->Section), QString::fromLatin1(row->Key), QString());
}

} // namespace vellix
