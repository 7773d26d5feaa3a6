// Laying out a module into recorded pages must cost time in proportion to its length: a
// 70 000-line module is the reference.

#include "BenchApplication.h"
#include "layout/SourceCodePrint.h"
#include "ModuleGenerator.h"
#include "platform/TextDecoding.h"
#include "platform/TextFile.h"

#include <benchmark/benchmark.h>
#include <QTemporaryDir>

using namespace vellix;

namespace {

void BM_LayOutModule(benchmark::State& state) {
    EnsureApplication();
    const QStringList lines =
        SplitLines(DecodeSourceText(bench::MakeModule(static_cast<int>(state.range(0)))));
    QTemporaryDir dir;
    int pages = 0;
    for (auto _ : state) {
        TSourceCodePrint engine;
        engine.LoadSettings(dir.filePath("none.ini"));
        engine.SetPageSize(TFont("arial", 10), TPen{}, TBrush{});
        engine.BuildLines(nullptr, lines);
        pages = engine.PageStore->PageCount();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_LayOutModule)->Arg(7000)->Arg(70000)->Unit(benchmark::kMillisecond);
