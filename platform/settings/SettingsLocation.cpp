/*
 * Picks the settings path from the first candidate that is not empty, reading the environment on
 * each call.
 */
#include "platform/settings/SettingsLocation.h"

#include <QDir>

namespace vellix {

QString SettingsFilePath(const QString& chosenFile) {
    if (!chosenFile.isEmpty()) return chosenFile;
    const QString explicitFile = qEnvironmentVariable("VELLIX_INI");
    if (!explicitFile.isEmpty()) return explicitFile;
    QString configHome = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative folder would make the path depend on the current directory.
    if (configHome.isEmpty() || !QDir::isAbsolutePath(configHome))
        configHome = QDir::homePath() + QStringLiteral("/.config");
    return configHome + QStringLiteral("/vellix/") + QLatin1StringView(kSettingsFileName);
}

} // namespace vellix
