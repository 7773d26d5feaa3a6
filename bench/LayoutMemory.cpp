// The peak memory of laying out one big file: the file's text is held once while it is laid
// out, and every drawing call is kept as a compact record, so the peak grows with the file
// and stays a small multiple of it. The pages are only recorded, never drawn.
// Usage: vellix-layout-memory [LINES]   (default 1 000 000 lines of a generated module)

#include "BenchApplication.h"
#include "layout/SourceCodePrint.h"
#include "ModuleGenerator.h"
#include "render/VirtCanvas.h"
#include "reports/Reports.h"

#include <cstdio>
#include <cstdlib>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <sys/resource.h>

using namespace vellix;

namespace {

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kilobytes on Linux
}

// Writes the module in slices, so that making it does not raise the peak being measured.
qint64 WriteModule(const QString& path, long long lines, long long& written) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return -1;
    written = 0;
    while (written < lines) {
        const QByteArray slice = bench::MakeModule(10000);
        written += slice.count('\n');
        if (file.write(slice) != slice.size()) return -1;
    }
    return file.size();
}

} // namespace

int main(int argc, char** argv) {
    const long long lines = argc > 1 ? std::atoll(argv[1]) : 1000000;
    EnsureApplication();
    QTemporaryDir dir;
    const QString path = dir.filePath("Big.bas");
    long long written = 0;
    const qint64 bytes = WriteModule(path, lines, written);
    if (bytes < 0) {
        std::fprintf(stderr, "vellix-layout-memory: cannot write %s\n", qPrintable(path));
        return 1;
    }

    TSourceCodePrint engine;
    engine.LoadSettings(dir.filePath("none.ini"));
    engine.SetPageSize(TFont("arial", 10), TPen{}, TBrush{});
    const double before = PeakMegabytes();
    QElapsedTimer timer;
    timer.start();
    engine.BuildFile(path, nullptr, TReports());
    const qint64 elapsed = timer.elapsed();
    const double after = PeakMegabytes();

    long long records = 0;
    std::size_t recordBytes = 0;
    for (int page = 1; page <= engine.PageStore->PageCount(); ++page) {
        const TVirtCanvas& canvas = *engine.PageStore->Page(page)->Canvas;
        records += canvas.Count();
        recordBytes += canvas.MemoryUse();
    }
    std::printf("file:        %lld lines, %.1f MB\n", written, bytes / 1048576.0);
    std::printf("pages:       %d sheets, %lld records (%zu bytes each)\n",
                engine.PageStore->PageCount(), records, sizeof(TDrawRecord));
    std::printf("pages hold:  %.1f MB (records, texts and style snapshots)\n",
                recordBytes / 1048576.0);
    std::printf("peak RSS:    %.1f MB before the layout, %.1f MB after (+%.1f MB)\n", before, after,
                after - before);
    std::printf("layout:      %.2f s\n", elapsed / 1000.0);
    return 0;
}
