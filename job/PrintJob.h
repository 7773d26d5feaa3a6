#pragma once
// One print job as both front ends hold it between opening and building: its kind, the
// input it came from, its title, and what is laid out — a project's source model with its
// print marks, or the lines of a single file or of a text. The job owns its model and lines.

#include "model/ProjectFile.h"
#include "model/SourceMgt.h"
#include "platform/text/SourceLines.h"

#include <cstdint>
#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

namespace vellix {

enum class TJobKind : std::uint8_t { jkNone = 0, jkProject = 1, jkFile = 2, jkClipboard = 3 };

// The names a text job prints under: its procedure and file name in the headers, and the
// title the preview caption is made from.
inline const QString kClipboardProcName = QStringLiteral("ClipBoard Print");
inline const QString kClipboardFileName = QStringLiteral("Clipboard Print");
inline const QString kClipboardJobTitle = QStringLiteral("Vellix - Clipboard Print");

struct TPrintJob {
    TJobKind Kind = TJobKind::jkNone;
    // The file or project as the user named it; empty for a text.
    QString Path;
    QString JobTitle;
    // A project's files and procedures with their print marks.
    std::unique_ptr<TSourceMgt> Model;
    // A single file's or a text's lines.
    TSourceLines Lines;
    // Entries of a project that cannot be printed (missing, not text, libraries).
    std::vector<TLeftOutEntry> LeftOut;
};

} // namespace vellix
