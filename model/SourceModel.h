#pragma once
// The source model's records: one file of a project and the procedures found in it.
// Line numbers are indexes from 0 into the file's lines. Counts and page numbers are
// 32-bit so a module of any real size, and a listing of any length, keep true numbers.

#include <cstdint>
#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

namespace vellix {

struct TSourceProc {
    QString Name;
    std::int32_t StartLine = 0;
    bool IsPrivate = false;
    bool IsStatic = false;
    bool IsSub = false;
    bool Selected = false;
    // Page on which the layout printed the declaration line; set by the engine.
    std::int32_t StartPage = 0;
    // From the declaration up to, not including, the next declaration (or the file's end).
    std::int32_t LineCount = 0;
    // The pages on which the layout printed a reference to the procedure, ascending; filled
    // by the engine when the function index lists callers, empty otherwise.
    std::vector<std::int32_t> CallerPages;
};

struct TSourceFile {
    // As the project names the file; shown to the user and used as the file's key.
    QString FileName;
    QString Path;
    // Where the file was found on this file system: a project written on Windows names it
    // in its own way (backslashes, another letter case). Empty means Path itself is opened.
    QString LocalPath;
    bool WholeFile = false;
    // Page on which the layout began the file; set by the engine.
    std::int32_t StartPage = 0;
    QString Ext;
    std::vector<TSourceProc> Procs;
    bool Loaded = false;
    // First line the scanner examines: after a designer block, else 0 ("not yet known" too).
    std::int32_t FirstCodeLine = 0;
    // Number of lines the file had when it was last scanned; kept after its text is released.
    std::int32_t LineCount = 0;
    // The file's text while Loaded; null otherwise.
    std::unique_ptr<QStringList> Lines;
};

// The path a file's text is read from.
inline const QString& PathToOpen(const TSourceFile& file) {
    return file.LocalPath.isEmpty() ? file.Path : file.LocalPath;
}

} // namespace vellix
