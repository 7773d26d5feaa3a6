// Scanning cost must grow linearly with the module: a 70 000-line module is the reference.

#include "model/SourceMgt.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace vellix;

namespace {

// Repeats a nine-line procedure after a two-line header, in whole procedures: 7000 takes 778 of
// them and gives 7004 lines. Apostrophes stand inside a comment and inside a string literal, where
// Visual Basic starts no comment.
QByteArray MakeModule(int lines) {
    QByteArray text = "Attribute VB_Name = \"modBig\"\r\nOption Explicit\r\n";
    int n = 2;
    for (int proc = 0; n < lines; ++proc) {
        text += "Public Function Compute" + QByteArray::number(proc) +
                "& (ByVal a As Long) As Long\r\n";
        text += "    ' Adds the running total; it's the hot path\r\n";
        text += "    Dim i As Long, s As String\r\n";
        text += "    For i = 1 To a\r\n";
        text += "        If i Mod 3 = 0 Then s = s & \"it's \" & CStr(i) Else s = s & \"-\"\r\n";
        text += "    Next i\r\n";
        text += "    Compute" + QByteArray::number(proc) + " = Len(s)\r\n";
        text += "End Function\r\n\r\n";
        // Must equal the number of lines appended above, the blank one after End Function
        // included, or the module's length drifts from `lines`.
        n += 9;
    }
    return text;
}

void BM_ScanModule(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath("modBig.bas");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(MakeModule(static_cast<int>(state.range(0))));
    // Closing flushes the buffered text, so the whole module is on disk before its path is handed
    // to a model.
    file.close();
    for (auto _ : state) {
        TSourceMgt model;
        auto source = std::make_unique<TSourceFile>();
        source->Path = path;
        model.AddFile(std::move(source));
        model.Analyze(nullptr, nullptr);
        benchmark::DoNotOptimize(model.Files.front()->Procs.size());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

// Each size is ten times the last: with a linear scan the time grows tenfold and the items per
// second stay level.
BENCHMARK(BM_ScanModule)->Arg(7000)->Arg(70000)->Arg(700000)->Unit(benchmark::kMillisecond);
