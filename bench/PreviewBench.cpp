// The preview's slowest ordinary layout: a 3 x 3 grid of dense listing pages, each replayed
// into its page picture at the cell size of a full-HD window, as one layout of the preview
// does. The pages come from the engine: a generated module laid out two pages to a
// landscape sheet in 8-point Courier New with shade bands. range(0) is the screen's device
// pixel ratio; the pictures are replayed at the device pixels of their cells. The figure
// must stay well under 100 ms on one core.

#include "BenchApplication.h"
#include "gui/preview/PagePicture.h"
#include "gui/preview/PreviewGeometry.h"
#include "layout/SourceCodePrint.h"
#include "ModuleGenerator.h"
#include "platform/text/TextDecoding.h"
#include "platform/text/TextFile.h"
#include "reports/Reports.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <QFile>
#include <QTemporaryDir>

using namespace vellix;

namespace {

constexpr int kShown = 9;
// The page box of a maximised window on a 1920 x 1080 screen.
const QSize kPageBox(1890, 960);

void BM_PreviewGridOfNine(benchmark::State& state) {
    EnsureApplication();
    QTemporaryDir dir;
    const QString settings = dir.filePath(QStringLiteral("Vellix.INI"));
    {
        QFile file(settings);
        const QByteArray ini = "[PAGELAYOUT]\r\nTwoPage=1\r\n[GENERAL]\r\nShadeBoxEmulation=1\r\n"
                               "[Code]\r\nTName=courier new\r\nTSize=8\r\n";
        if (!file.open(QIODevice::WriteOnly) || file.write(ini) != ini.size()) {
            state.SkipWithError("cannot write the settings file");
            return;
        }
    }
    const QStringList lines = SplitLines(DecodeSourceText(bench::MakeModule(3000)));
    TSourceCodePrint engine;
    engine.LoadSettings(settings);
    engine.SetPageSize(TFont(QStringLiteral("arial"), 10), TPen{}, TBrush{});
    engine.BuildLines(nullptr, lines, TReports());
    TPageStorage& store = *engine.PageStore;
    if (store.PageCount() < kShown + 1) {
        state.SkipWithError("the module laid out into too few pages");
        return;
    }

    const qreal ratio = static_cast<qreal>(state.range(0));
    const QSize page = PageSizeAt100(true, 96, 96);
    const TPreviewGrid grid = LayoutGrid(3, 3, {}, kPageBox, page);
    const QRect cell = CellRect(grid, 1, 1);
    const QSize pixels(static_cast<int>(std::lround(cell.width() * ratio)),
                       static_cast<int>(std::lround(cell.height() * ratio)));
    const int strip =
        static_cast<int>(std::lround(ShadowWidth(cell.width(), page.width()) * ratio));
    int records = 0;
    for (int number = 2; number < 2 + kShown; ++number)
        records += store.Page(number)->Canvas->Count();

    for (auto _ : state) {
        // The first page is the title page when there is one: the grid shows listing pages.
        for (int number = 2; number < 2 + kShown; ++number) {
            const QImage picture = ComposePagePicture(*store.Page(number)->Canvas, pixels, strip,
                                                      TPagePicture::kUnmarkedColor);
            benchmark::DoNotOptimize(picture.constBits());
        }
    }
    state.counters["records"] = records;
    state.counters["cell_px"] = pixels.width();
    state.SetItemsProcessed(state.iterations() * kShown);
}

} // namespace

BENCHMARK(BM_PreviewGridOfNine)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
