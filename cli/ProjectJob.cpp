/*
 * Reads a project for printing and marks the parts of it to print. OpenProject fills and analyses
 * the model, and SelectForPrinting then looks names up in that same model, so it has to come
 * second. Messages go to stderr, which keeps stdout free for results.
 */
#include "cli/ProjectJob.h"

#include "model/ProjectFile.h"
#include "platform/files/PathNames.h"
#include "platform/MessageSink.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/SettingsLocation.h"

#include <cstdio>

namespace vellix::cli {

namespace {

void PrintLine(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

// Passes the reader's errors on to stderr. The text is trimmed because PrintLine adds its own line
// end, and a trailing one would leave a blank line.
struct StderrMessages final : TMessageSink {
    void ShowError(const QString& text) override { PrintLine(text.trimmed()); }
};

// Looks up the keys A to Z in the DRIVES section. A letter with no folder, or an empty one, is
// left out of the map, so finding a letter there means that it has a folder.
TDriveMap DrivesFrom(const QString& iniFile) {
    const TIniFile ini(SettingsFilePath(iniFile));
    TDriveMap drives;
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const QString folder = ini.ReadString(QStringLiteral("DRIVES"), QString(QChar(letter)), {});
        if (!folder.isEmpty()) drives.insert(QChar(letter), folder);
    }
    return drives;
}

// Ignores case and returns the first match in model order, or null. The pointer belongs to the
// model.
TSourceFile* FileNamed(TSourceMgt& model, const QString& name) {
    for (auto& file : model.Files)
        if (file->FileName.compare(name, Qt::CaseInsensitive) == 0) return file.get();
    return nullptr;
}

// An exact match is tried over the whole file before case is ignored. With "Load" ahead of "load",
// asking for "load" finds the second, and asking for "LOAD" finds the first.
TSourceProc* ProcNamed(TSourceFile& file, const QString& name) {
    for (auto& proc : file.Procs)
        if (proc.Name == name) return &proc;
    for (auto& proc : file.Procs)
        if (proc.Name.compare(name, Qt::CaseInsensitive) == 0) return &proc;
    return nullptr;
}

} // namespace

// Judges by the extension alone and does not open the file. The comparison is with upper case, so
// app.vbp counts as well.
bool IsProjectFile(const QString& path) {
    const QString ext = UpperExtension(path);
    return ext == u".MAK" || ext == u".VBP";
}

ProjectOpen OpenProject(TSourceMgt& model, const QString& path, const QString& iniFile,
                        TStatusSink* status, TProgressGauge* gauge) {
    StderrMessages messages;
    const TProjectReadResult read =
        ReadProjectFile(model, path, DrivesFrom(iniFile), {status, gauge, &messages});
    // A project that could not be opened and one that was read but is not valid both end with
    // status 1, before any analysis.
    if (!read.Opened || !read.Valid) return {1};
    for (const TLeftOutEntry& entry : read.LeftOut)
        PrintLine(QStringLiteral("vellix-print: left out %1 (%2)")
                      .arg(entry.FullName, LeftOutReasonText(entry.Reason)));
    model.Analyze(status, gauge);
    return {0};
}

// Marks are added and none is cleared, so the model should come in unmarked. When a name is not
// found, the marks made for the names before it stay.
bool SelectForPrinting(TSourceMgt& model, const QStringList& selections, QString& error) {
    if (selections.isEmpty()) {
        for (auto& file : model.Files)
            TSourceMgt::SetFileSelection(*file, true);
        return true;
    }
    for (const QString& spec : selections) {
        // Split at the first colon: "Main.frm:Form_Load" has it at 8, which gives the file
        // "Main.frm" and, from 9 on, the procedure "Form_Load". Without a colon the whole name is
        // a file.
        const qsizetype colon = spec.indexOf(u':');
        const QString fileName = colon < 0 ? spec : spec.left(colon);
        TSourceFile* file = FileNamed(model, fileName);
        if (!file) {
            error = QStringLiteral("the project has no file ") + fileName;
            return false;
        }
        if (colon < 0) {
            TSourceMgt::SetFileSelection(*file, true);
            continue;
        }
        const QString procName = spec.mid(colon + 1);
        TSourceProc* proc = ProcNamed(*file, procName);
        if (!proc) {
            error = fileName + QStringLiteral(" has no procedure ") + procName;
            return false;
        }
        proc->Selected = true;
    }
    return true;
}

} // namespace vellix::cli
