// Replaying a dense listing page: 3 000 records, nearly all of them text, into a
// landscape page picture at 96 per inch, as the preview and --png do for every page; and
// writing stores of pages into a PDF.

#include "BenchApplication.h"
#include "platform/drawing/PainterTarget.h"
#include "render/PageExport.h"
#include "render/PageStorage.h"
#include "render/VirtCanvas.h"

#include <benchmark/benchmark.h>

using namespace vellix;

namespace {

// 2 700 lines of code in two columns, a font change every ten lines, shade bands and
// brackets: 3 000 records.
void RecordDensePage(TVirtCanvas& canvas) {
    const TSize size = TPageStorage::PageSize(true);
    const TFont code("courier new", 8);
    canvas.InitObject(size.Width, size.Height, &code, TPen{}, nullptr);
    canvas.SetPageRect({0, 0, size.Width, size.Height});
    TFont decl("arial", 8);
    decl.Style.Bold = true;
    canvas.Rectangle(30, 30, size.Width - 30, size.Height - 30);
    canvas.SetTransparent();
    canvas.SetBrush(TBrush{0xE8E8E8, TBrushStyle::Solid});
    int records = 3;
    for (int i = 0; records < 3000; ++i) {
        const int column = (i / 90) % 2;
        const int x = 40 + column * 520;
        const int y = 40 + (i % 90) * 8;
        if (i % 10 == 0) {
            canvas.SetFont(i % 20 == 0 ? decl : code);
            ++records;
        }
        if (i % 30 == 0) {
            canvas.FillRect(x, y, x + 500, y + 24);
            canvas.MoveTo(x - 4, y);
            canvas.LineTo(x - 8, y);
            canvas.LineTo(x - 8, y + 24);
            records += 4;
        }
        canvas.TextOut(
            x, y,
            QStringLiteral("        If Balance(%1) > Limit Then PostEntry %1, \"Due\"").arg(i));
        ++records;
    }
}

void BM_ReplayDensePage(benchmark::State& state) {
    EnsureApplication();
    TVirtCanvas canvas;
    RecordDensePage(canvas);
    QImage image(1056, 816, QImage::Format_RGB32);
    for (auto _ : state) {
        image.fill(Qt::white);
        TPainterTarget target(image);
        canvas.DrawPreview(target);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["records"] = canvas.Count();
    state.SetItemsProcessed(state.iterations() * canvas.Count());
}

void BM_RecordDensePage(benchmark::State& state) {
    EnsureApplication();
    for (auto _ : state) {
        TVirtCanvas canvas;
        RecordDensePage(canvas);
        benchmark::DoNotOptimize(canvas.Count());
    }
}

void BM_DensePageToPdf(benchmark::State& state) {
    EnsureApplication();
    TPageStorage store;
    store.InitPage(nullptr, TPen{}, nullptr);
    RecordDensePage(store.CurrentCanvas());
    const QString path = QStringLiteral("/dev/null");
    for (auto _ : state)
        benchmark::DoNotOptimize(WritePdf(store, path));
}

// A listing sheet as the layout makes them: a frame, a header, a rule and 80 rows of about
// 60 characters of code.
void RecordListingSheet(TVirtCanvas& canvas, int sheet) {
    const TSize size = TPageStorage::PageSize(true);
    const TFont code("courier new", 8);
    TFont head("arial", 10);
    head.Style.Bold = true;
    canvas.SetPen(TPen{});
    canvas.Rectangle(36, 36, size.Width - 36, size.Height - 36);
    canvas.SetTransparent();
    canvas.SetFont(head);
    canvas.TextOut(60, 44, QStringLiteral("BIG.bas - page %1").arg(sheet));
    canvas.MoveTo(36, 64);
    canvas.LineTo(size.Width - 36, 64);
    canvas.SetFont(code);
    for (int row = 0; row < 80; ++row)
        canvas.TextOut(60, 70 + row * 9,
                       QStringLiteral("    Total(%1) = Total(%1) + Amount(%2) * Rate / 100 ' sum")
                           .arg(sheet)
                           .arg(row));
}

// Writing a long job into a PDF: the whole WritePdf of a store of that many sheets.
void BM_ManyPagesToPdf(benchmark::State& state) {
    EnsureApplication();
    TPageStorage store;
    store.InitPage(nullptr, TPen{}, nullptr);
    for (int sheet = 1; sheet <= state.range(0); ++sheet) {
        if (sheet > 1) store.AddPage();
        RecordListingSheet(store.CurrentCanvas(), sheet);
    }
    const QString path = QStringLiteral("/dev/null");
    for (auto _ : state)
        benchmark::DoNotOptimize(WritePdf(store, path));
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["pages/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * state.range(0)), benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_ManyPagesToPdf)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReplayDensePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecordDensePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DensePageToPdf)->Unit(benchmark::kMillisecond);
