#pragma once
// Reading a Visual Basic project file into a new source model: the older ".MAK", one source
// file per line, and the ".VBP" of VB4 to VB6 with "Form=", "Module=", "Class=" and the
// VB5/6 control and document entries. Every entry is resolved on this file system the way
// Windows would find it (backslashes, any letter case, drive letters through a drive map);
// the model keeps the project's own text in Path and the file found in LocalPath. The
// reader finds no procedures; that is the model's analysis, run later.

#include "platform/files/WindowsPath.h"

#include <QString>
#include <vector>

namespace vellix {

class TMessageSink;
class TProgressGauge;
class TSourceMgt;
class TStatusSink;

// The kind of a project line, tested form, module, class in that order, the last match
// deciding; every test is exact and case-sensitive.
enum class TProjectLineKind { None, Form, Module, Class, Plain };

struct TProjectLine {
    TProjectLineKind Kind = TProjectLineKind::None;
    // The source file the line names, as written; empty for a line of no kind.
    QString Text;
};

TProjectLine ClassifyProjectLine(const QString& line);

// True when the lines read from a file make a project: "ProjWinSize" in a line from the
// third on (VB3/4), or a first line starting with "Type=" (VB5/6 keep window sizes apart).
bool IsValidProject(const QStringList& lines);

enum class TLeftOutReason {
    NotFound, // no such file on this file system, or a drive the drive map does not know
    NotText,  // found, but binary, empty or not a regular file
    Library,  // a ".DLL" or ".VBX": a library or custom control, not source
};

// "not found", "not a text file", "library or custom control".
QString LeftOutReasonText(TLeftOutReason reason);

// An entry of the project that names a file the model does not take. Only lines that name a
// source file by VB's own keys ("Form=", "Module=", ...) or stand alone as a file name are
// reported; an "IconForm=" line or a "[section]" header is skipped without a word.
struct TLeftOutEntry {
    int LineIndex = 0; // from 0, into ProjectLines
    QString Line;
    QString FullName; // the entry as looked up: the text, or the project's folder + the text
    TLeftOutReason Reason = TLeftOutReason::NotFound;
};

struct TProjectReadResult {
    // False when the project file itself could not be read; the error has been shown.
    bool Opened = false;
    bool Valid = false;
    // The project file's path as given; set even when the file is refused.
    QString JobTitle;
    std::vector<TLeftOutEntry> LeftOut;
};

// Where the reader reports; any of them may be absent.
struct TProjectReporting {
    TStatusSink* Status = nullptr;
    TProgressGauge* Gauge = nullptr;
    TMessageSink* Messages = nullptr;
};

// Fills ProjectLines and Files of a new, empty model from the project file at `path` (a
// local path, or a Windows path the drive map reaches). Shows "This is Not a Valid VB
// Project File. " for a file that is not a project.
TProjectReadResult ReadProjectFile(TSourceMgt& model, const QString& path, const TDriveMap& drives,
                                   const TProjectReporting& reporting);

} // namespace vellix
