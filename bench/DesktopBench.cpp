// The desktop program's waits, on Qt's offscreen platform through the main window's own
// handlers: a project of 373 generated modules opened to the print job navigator, its build
// of about 1 500 sheets, the first page of the preview after F3 (the preview command), and
// the longest the window goes without repainting its clock or gauge while it builds.
// Goals: under 0.5 s, under 0.4 s, under 0.1 s, and at most 100 ms.

#include "gui/controls/Gauge.h"
#include "gui/controls/PanelClock.h"
#include "gui/navigator/FrmVBPrintJ.h"
#include "gui/shell/MainWindow.h"
#include "job/Selection.h"
#include "layout/SourceCodePrint.h"
#include "model/SourceMgt.h"
#include "ModuleGenerator.h"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>
#include <memory>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

using namespace vellix;

namespace {

constexpr int kFiles = 373;
// Lines a module: with the defaults, 373 of them make about 1 500 sheets.
constexpr int kModuleLines = 210;

void EnsureWidgets() {
    if (QApplication::instance()) return;
    // Offscreen unless a platform is chosen (QT_QPA_PLATFORM=xcb under Xvfb shows the same
    // waits with a real X server).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vellix-desktop-bench";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv);
}

// The project and its settings, written once.
struct TProject {
    QTemporaryDir Dir;
    QString Path;
    QString Settings;
    TProject() {
        QByteArray vbp = "Type=Exe\r\n";
        const QByteArray module = bench::MakeModule(kModuleLines);
        for (int i = 0; i < kFiles; ++i) {
            const QByteArray name = "mod" + QByteArray::number(i);
            QFile file(Dir.filePath(QString::fromLatin1(name + ".bas")));
            if (file.open(QIODevice::WriteOnly))
                file.write(QByteArray(module).replace("modBig", name));
            vbp += "Module=" + name + "; " + name + ".bas\r\n";
        }
        vbp += "Name=\"Big\"\r\n";
        Path = Dir.filePath(QStringLiteral("Big.vbp"));
        QFile project(Path);
        if (project.open(QIODevice::WriteOnly)) project.write(vbp);
        Settings = Dir.filePath(QStringLiteral("Vellix.INI"));
    }
};

TProject& Project() {
    static TProject project;
    return project;
}

double Seconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e9;
}

// Runs `answer` with the modal dialog of that type once it is up (polled, as its exec()
// runs the loop).
template <class W> void WhenModal(std::function<void(W*)> answer) {
    auto* poll = new QTimer;
    poll->setInterval(0);
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        if (auto* dialog = qobject_cast<W*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
        }
    });
    poll->start();
}

// A window with the project opened: the navigator answered with nothing chosen, then
// everything selected.
std::unique_ptr<TfrmMain> OpenedWindow(double* toNavigator = nullptr) {
    auto window = std::make_unique<TfrmMain>(Project().Settings);
    window->show();
    QElapsedTimer timer;
    WhenModal<TFrmVBPrintJ>([&](TFrmVBPrintJ* navigator) {
        if (toNavigator) *toNavigator = Seconds(timer);
        navigator->close();
    });
    window->CurrentFile = Project().Path;
    timer.start();
    window->OpenSourceFile();
    return window;
}

void BM_OpenProjectToNavigator(benchmark::State& state) {
    EnsureWidgets();
    Project();
    for (auto _ : state) {
        double seconds = 0;
        const auto window = OpenedWindow(&seconds);
        state.SetIterationTime(seconds);
    }
    state.counters["files"] = kFiles;
}

void BM_BuildProject(benchmark::State& state) {
    EnsureWidgets();
    const auto window = OpenedWindow();
    SelectEverything(*window->SourceMgt);
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        window->cmdBuildPrintClick();
        state.SetIterationTime(Seconds(timer));
    }
    state.counters["sheets"] = window->Engine->PageStore->PageCount();
}

// The longest time between two paints of the clock or the gauge while the build runs.
class TPaintGaps : public QObject {
public:
    TPaintGaps(QWidget* clock, QWidget* gauge) : clock_(clock), gauge_(gauge) { timer_.start(); }
    double Longest() const { return std::max(longest_, Seconds(timer_) - last_); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && (watched == clock_ || watched == gauge_)) {
            const double now = Seconds(timer_);
            longest_ = std::max(longest_, now - last_);
            last_ = now;
        }
        return false;
    }

private:
    QObject* clock_;
    QObject* gauge_;
    QElapsedTimer timer_;
    double last_ = 0;
    double longest_ = 0;
};

void BM_LongestPaintGapWhileBuilding(benchmark::State& state) {
    EnsureWidgets();
    const auto window = OpenedWindow();
    SelectEverything(*window->SourceMgt);
    for (auto _ : state) {
        TPaintGaps gaps(window->PanelClock1, window->G1);
        qApp->installEventFilter(&gaps);
        window->cmdBuildPrintClick();
        qApp->removeEventFilter(&gaps);
        state.SetIterationTime(gaps.Longest());
    }
}

// From the preview command to the end of the first paint of the preview's window.
void BM_FirstPreviewPage(benchmark::State& state) {
    EnsureWidgets();
    const auto window = OpenedWindow();
    SelectEverything(*window->SourceMgt);
    window->cmdBuildPrintClick();
    for (auto _ : state) {
        QElapsedTimer timer;
        double seconds = 0;
        WhenModal<QDialog>([&](QDialog* preview) {
            // The window's first paint is done once the loop turns again.
            QTimer::singleShot(0, preview, [&, preview] {
                seconds = Seconds(timer);
                preview->reject();
            });
        });
        timer.start();
        window->cmdPreviewClick();
        state.SetIterationTime(seconds);
    }
}

} // namespace

BENCHMARK(BM_OpenProjectToNavigator)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuildProject)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongestPaintGapWhileBuilding)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstPreviewPage)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
