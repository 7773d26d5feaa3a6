#pragma once
// The loaded print settings as JSON, for scripts and tests (`vellix-print --settings`):
// the fields under their own names, fonts as objects, the bracket gutter and the orientation.

#include <QByteArray>
#include <QString>

namespace vellix {
struct TPrintSettings;
struct TSettingsLayout;
} // namespace vellix

namespace vellix::cli {

QByteArray SettingsJson(const QString& settingsFile, const TPrintSettings& settings,
                        const TSettingsLayout& layout);

} // namespace vellix::cli
