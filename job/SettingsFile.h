#pragma once
// Which settings file a job reads. An explicitly named file must exist and be a file: a
// mistyped name must not quietly print with every default. Without a name the usual place is
// taken (see platform/settings/SettingsLocation.h), and a missing file there means defaults.

#include "job/JobResult.h"

#include <QString>

namespace vellix {

// The settings file to read: `explicitName` when given, else the usual place. A SettingsFile
// error when the named file is missing or not a regular file; `path` is set in every case.
TJobResult ChooseSettingsFile(const QString& explicitName, QString& path);

// The paper the settings file names (PAGELAYOUT Paper), as written; empty for none.
QString ReadPaperName(const QString& settingsPath);

} // namespace vellix
