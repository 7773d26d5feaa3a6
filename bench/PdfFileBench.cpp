// Writing a PDF body of listing pages with their content streams compressed on 0 (all on
// the calling thread), 1, 2, 4 and 8 worker threads. The time is the caller's wall clock:
// what a page costs the program that makes the pages. "Paced" makes each page first, as the
// program does, for about as long as laying out and recording a listing page takes, so
// that the workers sleep between pages; its "cpu_us" is the whole process's processor time
// a page, which shows what handing pages to other threads costs.

#include "platform/pdf/PdfBytes.h"
#include "platform/pdf/PdfFile.h"

#include <benchmark/benchmark.h>
#include <chrono>
#include <QTemporaryDir>
#include <random>
#include <sys/resource.h>
#include <string>
#include <vector>

using namespace vellix;

namespace {

// A page's content stream: frames, shade bands and about a hundred lines of text, some
// nine kilobytes as the listing of a generated module gives them.
std::string PageContent(std::mt19937& random) {
    TPdfBytes page;
    page << "q 0.75 0 0 -0.75 0 612 cm 4 M\n35 36 986 744 re\nf\n";
    for (int line = 0; line < 110; ++line) {
        if (line % 12 == 0) {
            page << "0.91 0.91 0.91 rg\n40 ";
            page.Int(line * 7) << " 480 24 re\nf\n";
        }
        page << "BT\n0 0 0 rg\n1 0 0 -1 ";
        page.Int(40 + static_cast<int>(random() % 5) * 16) << ' ';
        page.Real(50 + line * 6.5) << " Tm\n(    Dim lValue";
        page.Int(static_cast<int>(random() % 100000)) << " As Long)Tj\nET\n";
    }
    page << "Q\n";
    return page.Data();
}

double ProcessSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Keeps this thread busy that long, as making a page would.
void MakePage(std::chrono::microseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    while (std::chrono::steady_clock::now() < end) {
    }
}

void WritePages(benchmark::State& state, std::chrono::microseconds making) {
    const int workers = static_cast<int>(state.range(0));
    std::mt19937 random(3);
    std::vector<std::string> pages;
    for (int i = 0; i < 64; ++i)
        pages.push_back(PageContent(random));
    QTemporaryDir dir;
    constexpr int kPages = 2000;
    const double start = ProcessSeconds();
    for (auto _ : state) {
        TPdfFile file(dir.filePath("bench.pdf"), workers);
        const int root = file.Reserve();
        for (int i = 0; i < kPages; ++i) {
            if (making.count()) MakePage(making);
            const int contents = file.Reserve();
            file.Stream(contents, {}, pages[static_cast<std::size_t>(i) % pages.size()]);
            TPdfBytes dict;
            dict << "<</Type /Page /Contents ";
            dict.Ref(contents) << ">>";
            file.Object(file.Reserve(), dict.Data());
        }
        file.Object(root, "<</Type /Catalog>>");
        if (!file.Close(root, root)) state.SkipWithError("the file was not written");
    }
    const double pagesWritten = static_cast<double>(state.iterations()) * kPages;
    state.SetItemsProcessed(static_cast<std::int64_t>(pagesWritten));
    state.counters["cpu_us"] = (ProcessSeconds() - start) * 1e6 / pagesWritten;
}

void BM_PdfPages(benchmark::State& state) {
    WritePages(state, std::chrono::microseconds(0));
}
BENCHMARK(BM_PdfPages)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_PdfPagesPaced(benchmark::State& state) {
    WritePages(state, std::chrono::microseconds(150));
}
BENCHMARK(BM_PdfPagesPaced)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
