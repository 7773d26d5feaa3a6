#pragma once
// One Visual Basic project as the rest of the program sees it: its source files in project
// order, each with the procedures found in it. A file's text is held only while the file is
// scanned or laid out; during analysis at most one file is loaded at a time.
// The model owns its files; each file owns its procedures and, while loaded, its lines.

#include "model/SourceModel.h"

#include <memory>
#include <QString>
#include <QStringList>
#include <vector>

namespace vellix {

class TProgressGauge;
class TStatusSink;

class TSourceMgt {
public:
    std::vector<std::unique_ptr<TSourceFile>> Files;
    QStringList ProjectLines;
    bool Analysed = false;

    int FileCount() const { return static_cast<int>(Files.size()); }

    // Appends a file record and returns it; the model owns it.
    TSourceFile& AddFile(std::unique_ptr<TSourceFile> file);

    // Reads the file's text from its local path (PathToOpen); a file that cannot be read becomes
    // the single line "NOT AVAILABLE", which is not reported.
    void LoadLines(TSourceFile& file);
    void ReleaseAllLines();
    // Releases every loaded file of that name (two folders may hold the same name).
    void ReleaseLines(const QString& fileName);

    static bool FileHasSelection(const TSourceFile& file);
    static void SetFileSelection(TSourceFile& file, bool selected);
    static void ClearProcSelection(TSourceFile& file);

    // Scans every file for its procedures. Status and gauge are optional; the gauge only
    // moves while a status sink is given.
    void Analyze(TStatusSink* status, TProgressGauge* gauge);
    void ScanFile(TSourceFile& file);
};

} // namespace vellix
