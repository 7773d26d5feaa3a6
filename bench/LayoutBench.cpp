// Laying out a module into recorded pages must cost time in proportion to its length: a
// 70 000-line module is the reference.

#include "BenchApplication.h"
#include "layout/SourceCodePrint.h"
#include "ModuleGenerator.h"
#include "platform/text/TextDecoding.h"
#include "platform/text/TextFile.h"
#include "reports/Reports.h"

#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>

using namespace vellix;

namespace {

// Lays `lines` out as one listing per iteration; range(0) counts the items processed.
void Run(benchmark::State& state, const QStringList& lines, const QString& settings) {
    int pages = 0;
    for (auto _ : state) {
        TSourceCodePrint engine;
        engine.LoadSettings(settings);
        engine.SetPageSize(TFont("arial", 10), TPen{}, TBrush{});
        engine.BuildLines(nullptr, lines, TReports());
        pages = engine.PageStore->PageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// Lays the generated module out with the settings file's text `ini` (empty: every default,
// which draws every kind of bracket).
void LayOut(benchmark::State& state, const QByteArray& ini) {
    EnsureApplication();
    const QStringList lines =
        SplitLines(DecodeSourceText(bench::MakeModule(static_cast<int>(state.range(0)))));
    QTemporaryDir dir;
    const QString settings = dir.filePath("Vellix.INI");
    if (!ini.isEmpty()) {
        QFile file(settings);
        if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size()) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
    }
    Run(state, lines, settings);
}

void BM_LayOutModule(benchmark::State& state) {
    LayOut(state, {});
}

// The same module without brackets: the recorder, the filter and the drawing of brackets
// should add little to a plain layout.
void BM_LayOutModuleNoBrackets(benchmark::State& state) {
    LayOut(state, "[Brackets]\r\nBracketAll=0\r\nIf=0\r\nIfElse=0\r\nSelect=0\r\n"
                  "For=0\r\nDo=0\r\nWhile=0\r\n");
}

// One source line of range(0) characters: wrapping it must cost in proportion to its length,
// so the time per character stays the same from a quarter of a million to four million.
void BM_LayOutOneLongLine(benchmark::State& state) {
    EnsureApplication();
    QString line = QStringLiteral("    s = s & ");
    while (line.size() < state.range(0))
        line += QStringLiteral("Format$(rs!Amount, \"#,##0.00\") & ");
    line.truncate(static_cast<qsizetype>(state.range(0)));
    const QStringList lines{line};
    QTemporaryDir dir;
    Run(state, lines, dir.filePath("none.ini"));
}

} // namespace

BENCHMARK(BM_LayOutOneLongLine)
    ->Arg(250000)
    ->Arg(1000000)
    ->Arg(4000000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutModule)->Arg(7000)->Arg(70000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutModuleNoBrackets)->Arg(7000)->Arg(70000)->Unit(benchmark::kMillisecond);
