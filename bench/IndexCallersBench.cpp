// The callers of the function index must cost time in proportion to the listing, whatever
// the number of procedures: 6 000 procedures over 35 000 pages is the reference. The pages
// that name each procedure are found in one pass over the printed lines (a hash look-up per
// word), never by searching the listing once per procedure.
//
//   FindCallers/N      the references in the lines of N pages (50 lines a page)
//   DrawIndex/N        the index of the 6 000 procedures with the callers found on N pages
//   BuildProject/N/on  a whole project build of N pages with the index, callers off and on

#include "BenchApplication.h"
#include "layout/ProcedureReferences.h"
#include "layout/SourceCodePrint.h"
#include "model/SourceMgt.h"
#include "reports/Reports.h"

#include <benchmark/benchmark.h>
#include <limits>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <random>

using namespace vellix;

namespace {

constexpr int kFiles = 60;
constexpr int kProcsPerFile = 100; // 6 000 procedures
constexpr int kLinesPerPage = 50;

QString ProcName(int file, int proc) {
    return QStringLiteral("Post%1_%2").arg(file).arg(proc);
}

// A model of the 6 000 procedures, every one printed, one in five private.
TSourceMgt Procedures() {
    TSourceMgt model;
    for (int f = 0; f < kFiles; ++f) {
        auto file = std::make_unique<TSourceFile>();
        file->FileName = QStringLiteral("mod%1.bas").arg(f);
        for (int p = 0; p < kProcsPerFile; ++p) {
            TSourceProc proc;
            proc.Name = ProcName(f, p);
            proc.IsPrivate = p % 5 == 0;
            proc.Selected = true;
            file->Procs.push_back(proc);
        }
        model.AddFile(std::move(file));
    }
    return model;
}

// Lines of code as a ledger module has them: calls, names in strings and comments, locals.
QStringList CodeLines(int count) {
    std::mt19937 random(27);
    const auto someProc = [&] {
        return ProcName(static_cast<int>(random() % kFiles),
                        static_cast<int>(random() % kProcsPerFile));
    };
    QStringList lines;
    for (int i = 0; i < count; ++i) {
        switch (i % 5) {
        case 0:
            lines << QStringLiteral("    lTotal = %1(lAmount, rs!Amount) + lTax").arg(someProc());
            break;
        case 1:
            lines << QStringLiteral("    If bPosted Then Call %1(acct.Balance) ' was %2")
                         .arg(someProc(), someProc());
            break;
        case 2:
            lines << QStringLiteral("    sMessage = \"%1 failed: \" & Err.Description")
                         .arg(someProc());
            break;
        case 3:
            lines << QStringLiteral("    Dim lValue%1 As Long, sName As String").arg(i);
            break;
        default:
            lines << QStringLiteral("    %1 lValue, %2(sName), Format$(dDate, \"yyyy-mm-dd\")")
                         .arg(someProc(), someProc());
        }
    }
    return lines;
}

// Feeds `pages` pages of lines through the finder, as the layout would print them.
void FindOn(TSourceMgt& model, const QStringList& lines, int pages) {
    TProcedureReferences references(model);
    const long long total = static_cast<long long>(pages) * kLinesPerPage;
    int file = -1;
    for (long long i = 0; i < total; ++i) {
        if (const int now = static_cast<int>(i * kFiles / total); now != file) {
            file = now;
            references.StartFile(static_cast<std::size_t>(file));
        }
        references.Line(lines[i % lines.size()], false);
        references.Printed(std::numeric_limits<qsizetype>::max(),
                           static_cast<int>(i / kLinesPerPage) + 1);
    }
}

long long CallerCount(const TSourceMgt& model) {
    long long count = 0;
    for (const auto& file : model.Files)
        for (const TSourceProc& proc : file->Procs)
            count += static_cast<long long>(proc.CallerPages.size());
    return count;
}

void BM_FindCallers(benchmark::State& state) {
    const int pages = static_cast<int>(state.range(0));
    TSourceMgt model = Procedures();
    const QStringList lines = CodeLines(20000);
    for (auto _ : state)
        FindOn(model, lines, pages);
    state.counters["callers"] = static_cast<double>(CallerCount(model));
    state.SetItemsProcessed(state.iterations() * pages * kLinesPerPage);
    state.SetComplexityN(pages);
}

void BM_DrawIndex(benchmark::State& state) {
    EnsureApplication();
    const int pages = static_cast<int>(state.range(0));
    TSourceMgt model = Procedures();
    FindOn(model, CodeLines(20000), pages);
    int indexPages = 0;
    for (auto _ : state) {
        TSourceCodePrint engine;
        engine.SetPageSize(TFont("arial", 10), TPen{}, TBrush{});
        engine.ConvertMargins();
        BuildFunctionIndex(*engine.PageStore, engine.PageBox(), model, nullptr, false, true);
        indexPages = engine.PageStore->PageCount() - 1;
    }
    state.counters["indexPages"] = indexPages;
    state.counters["callers"] = static_cast<double>(CallerCount(model));
    state.SetComplexityN(pages);
}

// A project on disk: the 6 000 procedures, their bodies long enough to fill `pages` pages.
class TProjectOnDisk {
public:
    explicit TProjectOnDisk(int pages) : model_(Procedures()) {
        // A page of the default layout holds about 39 code rows.
        const int bodyLines = std::max(1, pages * 39 / (kFiles * kProcsPerFile) - 2);
        const QStringList code = CodeLines(20000);
        int next = 0;
        for (int f = 0; f < kFiles; ++f) {
            QStringList lines;
            for (int p = 0; p < kProcsPerFile; ++p) {
                lines << QStringLiteral("%1Function %2 (ByVal lAmount As Long) As Long")
                             .arg(p % 5 == 0 ? "Private " : "", ProcName(f, p));
                for (int i = 0; i < bodyLines; ++i)
                    lines << code[next++ % code.size()];
                lines << QStringLiteral("End Function");
            }
            TSourceFile& file = *model_.Files[static_cast<std::size_t>(f)];
            file.Path = dir_.filePath(file.FileName);
            QFile out(file.Path);
            if (!out.open(QIODevice::WriteOnly)) continue;
            out.write(lines.join(QStringLiteral("\r\n")).toLatin1());
        }
        for (const auto& file : model_.Files) {
            model_.ScanFile(*file);
            TSourceMgt::SetFileSelection(*file, true);
        }
        settings_ = dir_.filePath(QStringLiteral("Vellix.INI"));
    }

    int Build(bool callers) {
        QFile ini(settings_);
        if (ini.open(QIODevice::WriteOnly))
            ini.write(callers ? "[REPORTS]\nFunctionIndex=1\nIndexCallers=1\n"
                              : "[REPORTS]\nFunctionIndex=1\n");
        ini.close();
        TSourceCodePrint engine;
        engine.LoadSettings(settings_);
        engine.SetPageSize(TFont("arial", 10), TPen{}, TBrush{});
        engine.BuildSelection(nullptr, model_, nullptr, TReports());
        return engine.PageNumber;
    }

    long long Callers() const { return CallerCount(model_); }

private:
    QTemporaryDir dir_;
    TSourceMgt model_;
    QString settings_;
};

void BM_BuildProject(benchmark::State& state) {
    EnsureApplication();
    TProjectOnDisk project(static_cast<int>(state.range(0)));
    const bool callers = state.range(1) != 0;
    int pages = 0;
    for (auto _ : state)
        pages = project.Build(callers);
    state.counters["pages"] = pages;
    state.counters["callers"] = static_cast<double>(project.Callers());
}

} // namespace

BENCHMARK(BM_FindCallers)
    ->Arg(3500)
    ->Arg(35000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_DrawIndex)
    ->Arg(3500)
    ->Arg(35000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
BENCHMARK(BM_BuildProject)
    ->ArgsProduct({{3500, 35000}, {0, 1}})
    ->ArgNames({"pages", "callers"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
