#pragma once
// Opening a print job: a project file, a single source file, or a text (the clipboard's, or
// standard input's for the command line). Every input is read once and the bytes read are
// tested, so a pipe can neither be consumed by the test nor block the open; only regular
// files are opened by name. A project is read into a new source model; its analysis (the
// procedures of every file) is a step of its own, because the desktop runs it only when the
// navigator is first shown.

#include "job/JobResult.h"
#include "job/PrintJob.h"
#include "platform/files/WindowsPath.h"
#include "platform/text/CodePage.h"

#include <QByteArrayView>
#include <QString>

namespace vellix {

class TProgressGauge;
class TStatusSink;

// ".mak" or ".vbp" in any letter case: Windows names ignore case, and VB5/6 write
// "Project1.vbp".
bool IsProjectFile(const QString& path);

struct TOpenContext {
    // The drive map of the settings file, for project entries written with drive letters.
    TDriveMap Drives;
    // The largest input accepted, in bytes; 0 for no limit. The desktop's open dialog
    // refuses 200 000 bytes and more; a script prints whatever it is given.
    qint64 MaxBytes = 0;
    TStatusSink* Status = nullptr;
    TProgressGauge* Gauge = nullptr;
    // The code page the project and its sources are read with, from the open on (the
    // settings' GENERAL CodePage, or what the command line says).
    TCodePage CodePage = {};
};

// The drive map kept in the settings file's "DRIVES" section (key = letter, value = folder).
TDriveMap ReadDriveMap(const QString& settingsPath);

// The code page the settings file names (GENERAL CodePage), as written; empty for none.
QString ReadCodePage(const QString& settingsPath);

// Checks that `path` names a readable regular file, with a message that says what is wrong:
// "No such file", "Permission denied", "is a folder", "is not a regular file".
TJobResult CheckInputFile(const QString& path);

// The tests every input passes before it is read: a readable regular file (CheckInputFile),
// under the size limit when there is one, and text. The desktop shows its own message for
// any of these failures.
TJobResult CheckSource(const QString& path, qint64 maxBytes = 0);

// Opens `path` as a project (by its extension) or as a single file into a new job. On a
// failure `job` is left as it was.
TJobResult OpenSource(const QString& path, const TOpenContext& context, TPrintJob& job);

// Analyses a project job's files: their designer blocks skipped, their procedures found.
void AnalyzeProject(TPrintJob& job, TStatusSink* status, TProgressGauge* gauge);

// A text given as bytes (standard input), with the text test; decoded like a source file,
// with `codePage`, which also becomes the sources' code page.
TJobResult OpenText(QByteArrayView bytes, TPrintJob& job, const TCodePage& codePage = {});

// The clipboard's text as a new text job; the clipboard has no text test.
void OpenClipboardText(const QString& text, TPrintJob& job);
// Appends `text` to `lines` after the separator of clipboard texts: an empty line, ten
// asterisks, an empty line.
void AppendTextLines(QStringList& lines, const QStringList& text);

// Appends a further clipboard text to a text job, after a separator: an empty line, ten
// asterisks, an empty line. A job that is not a text job becomes one holding only `text`.
void AppendClipboardText(const QString& text, TPrintJob& job);

} // namespace vellix
