/*
 * Covers what TSourceMgt does with its files after they are added: loading and releasing their
 * lines, marking what is selected, and analyzing them all. Adding a file hands it over to the
 * model, and the tests go on working through the reference they get back. Lines come and go, while
 * the procedures and counts found by a scan stay with the file.
 */
#include "model/SourceMgt.h"

#include "platform/Progress.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFileInfo>

using namespace vellix;

namespace {
using test::RecordingGauge;
using test::RecordingSink;

// LocalPath is left unset, so these files are opened by their Path. The returned reference has to
// stay good while more files are added, since the tests hold several at once.
TSourceFile& Add(TSourceMgt& model, const QString& path) {
    auto file = std::make_unique<TSourceFile>();
    file->Path = path;
    file->FileName = QFileInfo(path).fileName();
    return model.AddFile(std::move(file));
}
} // namespace

TEST(SourceMgt, UnreadableFileIsNotAvailable) {
    test::ScratchDir dir;
    TSourceMgt model;
    auto& file = Add(model, dir.Path("gone.bas"));
    model.LoadLines(file);
    // A failed load still counts as loaded, with one line of placeholder text, so callers can show
    // Lines without a special case. Scanning that text finds no procedures.
    ASSERT_TRUE(file.Loaded);
    EXPECT_EQ(*file.Lines, QStringList{"NOT AVAILABLE"});
    model.ScanFile(file);
    EXPECT_TRUE(file.Procs.empty());
}

TEST(SourceMgt, ReleaseLinesByNameReleasesEveryMatch) {
    test::ScratchDir dir;
    TSourceMgt model;
    // Two folders hold a file of the same name: a file name is no unique key, and releasing by
    // name has to reach both.
    auto& a = Add(model, dir.WriteFile("one/Util.bas", "Sub A ()\r\n"));
    auto& b = Add(model, dir.WriteFile("two/Util.bas", "Sub B ()\r\n"));
    auto& c = Add(model, dir.WriteFile("Other.bas", "Sub C ()\r\n"));
    for (auto* f : {&a, &b, &c})
        model.LoadLines(*f);
    model.ReleaseLines("util.bas");
    EXPECT_TRUE(a.Loaded) << "names compare exactly";
    model.ReleaseLines("Util.bas");
    EXPECT_FALSE(a.Loaded);
    EXPECT_FALSE(b.Loaded);
    // Released lines are a null pointer, so check Loaded before using Lines.
    EXPECT_EQ(a.Lines, nullptr);
    EXPECT_TRUE(c.Loaded);
    model.ReleaseAllLines();
    EXPECT_FALSE(c.Loaded);
}

TEST(SourceMgt, Selection) {
    TSourceFile file;
    EXPECT_FALSE(TSourceMgt::FileHasSelection(file));
    file.WholeFile = true;
    EXPECT_TRUE(TSourceMgt::FileHasSelection(file)) << "a file without procedures prints whole";
    // The new procedures start unmarked, so the file stops counting as selected although WholeFile
    // is still true.
    file.Procs.resize(3);
    EXPECT_FALSE(TSourceMgt::FileHasSelection(file)) << "with procedures, only their marks count";
    file.Procs[1].Selected = true;
    EXPECT_TRUE(TSourceMgt::FileHasSelection(file));
    // Clears the procedures' marks only; WholeFile keeps its value, while SetFileSelection with
    // false clears both.
    TSourceMgt::ClearProcSelection(file);
    EXPECT_FALSE(TSourceMgt::FileHasSelection(file));
    EXPECT_TRUE(file.WholeFile);
    TSourceMgt::SetFileSelection(file, true);
    for (const auto& proc : file.Procs)
        EXPECT_TRUE(proc.Selected);
    TSourceMgt::SetFileSelection(file, false);
    EXPECT_FALSE(file.WholeFile);
    EXPECT_FALSE(TSourceMgt::FileHasSelection(file));
}

TEST(SourceMgt, AnalyzeReportsAndKeepsOneFileLoaded) {
    test::ScratchDir dir;
    TSourceMgt model;
    for (int i = 0; i < 8; ++i)
        Add(model, dir.WriteFile(QString("M%1.bas").arg(i), "Sub Main ()\r\nEnd Sub\r\n"));
    RecordingSink sink;
    RecordingGauge gauge;
    SetGauge(&gauge, 50);
    model.Analyze(&sink, &gauge);
    EXPECT_TRUE(model.Analysed);
    // One heading and then one text for each of the eight files.
    ASSERT_EQ(sink.texts.size(), 9);
    EXPECT_EQ(sink.texts[0], "Analyzing the Project");
    EXPECT_EQ(sink.texts[1], "Analyzing M0.bas");
    // Percentages of 8 files, halves to even: 12.5 -> 12, 37.5 -> 38, 62.5 -> 62, 87.5 -> 88.
    EXPECT_EQ(gauge.shown, (std::vector<int>{50, 0, 12, 25, 38, 50, 62, 75, 88, 100}));
    // At most one file's lines should stay in memory, and it is the last one scanned. Procs and
    // LineCount are still right for the files already released.
    int loaded = 0;
    for (const auto& file : model.Files) {
        loaded += file->Loaded ? 1 : 0;
        EXPECT_EQ(file->Procs.size(), 1u);
        EXPECT_EQ(file->LineCount, 2);
    }
    EXPECT_EQ(loaded, 1);
    EXPECT_TRUE(model.Files.back()->Loaded);
}

TEST(SourceMgt, AnalyzeWithoutStatusLeavesTheGaugeAlone) {
    test::ScratchDir dir;
    TSourceMgt model;
    Add(model, dir.WriteFile("A.bas", "Sub A ()\r\n"));
    RecordingGauge gauge;
    // Without a status sink the gauge is not touched even though one is passed.
    model.Analyze(nullptr, &gauge);
    EXPECT_TRUE(gauge.shown.empty());
    EXPECT_TRUE(model.Analysed);
    // A model without files still ends up as analysed.
    TSourceMgt empty;
    empty.Analyze(nullptr, nullptr);
    EXPECT_TRUE(empty.Analysed);
}
