#pragma once
// A project given to vellix-print: read, analysed and marked for printing as --select says.

#include "model/SourceMgt.h"

#include <QString>
#include <QStringList>

namespace vellix {
class TProgressGauge;
class TStatusSink;
} // namespace vellix

namespace vellix::cli {

bool IsProjectFile(const QString& path);

struct ProjectOpen {
    // 0 when the project was read; otherwise the exit status to end with.
    int exitCode = 0;
};

// Reads and analyses the project into `model`; the refusal, the left-out entries and any
// error go to stderr. `iniFile` names the settings file whose "DRIVES" section maps drive
// letters to folders.
ProjectOpen OpenProject(TSourceMgt& model, const QString& path, const QString& iniFile,
                        TStatusSink* status, TProgressGauge* gauge);

// Marks what --select names (FILE, or FILE:PROC), everything when nothing is named. False,
// with `error` set, when a name matches nothing in the project.
bool SelectForPrinting(TSourceMgt& model, const QStringList& selections, QString& error);

} // namespace vellix::cli
