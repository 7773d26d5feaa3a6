/*
 * Keeps the project's files and loads their text on demand for scanning. Analysis takes the files
 * in order, drops text held by others before loading one that is not in memory, and stores the
 * procedures found in the file's record. Those records outlive the text, so selections can be made
 * without it. Nothing is released after the last scan, so that file's text stays loaded.
 */
#include "model/SourceMgt.h"

#include "model/Scanner.h"
#include "platform/Progress.h"
#include "platform/Rounding.h"
#include "platform/text/TextFile.h"
#include "platform/Yield.h"

namespace vellix {

TSourceFile& TSourceMgt::AddFile(std::unique_ptr<TSourceFile> file) {
    Files.push_back(std::move(file));
    // The reference stays good when the vector grows, since the record itself does not move.
    return *Files.back();
}

void TSourceMgt::LoadLines(TSourceFile& file) {
    auto lines = std::make_unique<QStringList>();
    if (!ReadTextLines(PathToOpen(file), *lines))
        *lines = QStringList{QStringLiteral("NOT AVAILABLE")};
    file.Lines = std::move(lines);
    file.Loaded = true;
}

namespace {
void Release(TSourceFile& file) {
    file.Lines.reset();
    file.Loaded = false;
}
} // namespace

void TSourceMgt::ReleaseAllLines() {
    for (auto& file : Files) {
        if (file->Loaded) {
            Release(*file);
            Yield();
        }
    }
}

void TSourceMgt::ReleaseLines(const QString& fileName) {
    for (auto& file : Files)
        if (file->Loaded && file->FileName == fileName) Release(*file);
}

bool TSourceMgt::FileHasSelection(const TSourceFile& file) {
    // Once a file has procedures, only their own flags count and WholeFile is ignored.
    if (file.Procs.empty()) return file.WholeFile;
    for (const auto& proc : file.Procs)
        if (proc.Selected) return true;
    return false;
}

void TSourceMgt::SetFileSelection(TSourceFile& file, bool selected) {
    // Both levels are set, so the choice holds whether or not the file has procedures.
    file.WholeFile = selected;
    for (auto& proc : file.Procs)
        proc.Selected = selected;
}

void TSourceMgt::ClearProcSelection(TSourceFile& file) {
    for (auto& proc : file.Procs)
        proc.Selected = false;
}

void TSourceMgt::Analyze(TStatusSink* status, TProgressGauge* gauge) {
    const int n = FileCount();
    int k = 0;
    if (status) {
        ShowStatus(status, QStringLiteral("Analyzing the Project"));
        SetGauge(gauge, 0);
    }
    for (auto& file : Files) {
        Yield();
        if (!file->Loaded) {
            ReleaseAllLines();
            LoadLines(*file);
        }
        if (status) {
            ShowStatus(status, QStringLiteral("Analyzing ") + file->FileName);
            ++k;
            // With three files the gauge shows 33, 67 and 100, each before that file is scanned.
            SetGauge(gauge, static_cast<int>(Round(static_cast<double>(k) / n * 100)));
        }
        ScanFile(*file);
    }
    Analysed = true;
}

void TSourceMgt::ScanFile(TSourceFile& file) {
    if (!file.Loaded) {
        ReleaseAllLines();
        LoadLines(file);
    }
    // The block's end is kept in the record, so a later scan does not search for it again once it
    // is above 0.
    if (file.FirstCodeLine == 0 && HasDesignerBlock(PathToOpen(file)))
        file.FirstCodeLine = FindDesignerEnd(*file.Lines);
    Yield();
    file.LineCount = static_cast<std::int32_t>(file.Lines->size());
    // Replaces the whole list, so a new scan drops the procedures' selections and start pages.
    file.Procs = ScanLines(*file.Lines, file.FirstCodeLine);
}

} // namespace vellix
