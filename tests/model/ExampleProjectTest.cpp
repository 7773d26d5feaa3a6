// The scanner's invariants over real code: the bundled example and, where it is beside the
// repository, the corpus of projects written by other people.

#include "model/SourceMgt.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDirIterator>
#include <QFileInfo>

using namespace vellix;

namespace {

// Sorted because QDirIterator promises no order, and a stable one keeps failures comparable
// between runs.
QStringList SourceFilesBelow(const QString& root) {
    QStringList files;
    QDirIterator it(
        root, {"*.bas", "*.frm", "*.cls", "*.ctl", "*.pag", "*.dob", "*.BAS", "*.FRM", "*.CLS"},
        QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(it.next());
    files.sort();
    return files;
}

// Scans the files and checks that procedures leave no gap or overlap: each ends where the next
// starts, and the last ends with the file. One starting at 11 with 3 lines must be followed by one
// at 14, or by the end of a 14-line file.
void ExpectContiguous(const QStringList& paths) {
    TSourceMgt model;
    for (const QString& path : paths) {
        auto file = std::make_unique<TSourceFile>();
        file->Path = path;
        file->FileName = QFileInfo(path).fileName();
        model.AddFile(std::move(file));
    }
    model.Analyze(nullptr, nullptr);
    for (const auto& file : model.Files) {
        SCOPED_TRACE(file->Path.toStdString());
        if (file->Procs.empty()) continue;
        // Not an equality, since declarations may stand between the first code line and the first
        // procedure.
        EXPECT_GE(file->Procs.front().StartLine, file->FirstCodeLine);
        for (size_t i = 0; i + 1 < file->Procs.size(); ++i)
            EXPECT_EQ(file->Procs[i].StartLine + file->Procs[i].LineCount,
                      file->Procs[i + 1].StartLine);
        EXPECT_EQ(file->Procs.back().StartLine + file->Procs.back().LineCount, file->LineCount);
    }
}

} // namespace

TEST(ExampleProject, ProceduresAreContiguousInEveryFile) {
    const QStringList files = SourceFilesBelow(test::SourcePath("examples"));
    // Guards against a wrong folder, where an empty list would pass without checking anything.
    ASSERT_GE(files.size(), 5);
    ExpectContiguous(files);
}

TEST(ExampleProject, CorpusProceduresAreContiguous) {
    const QString corpus = test::SourcePath("../shared/corpus");
    // An absent corpus skips the test, but one that is present and holds no source files fails it.
    if (!QFileInfo::exists(corpus)) GTEST_SKIP() << "the corpus is not beside this checkout";
    const QStringList files = SourceFilesBelow(corpus);
    ASSERT_FALSE(files.isEmpty());
    ExpectContiguous(files);
}
