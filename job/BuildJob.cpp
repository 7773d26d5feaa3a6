#include "job/BuildJob.h"

#include "job/PrintJob.h"
#include "layout/SourceCodePrint.h"
#include "platform/Progress.h"

namespace vellix {

std::unique_ptr<TSourceCodePrint> NewEngine(const QString& settingsPath) {
    auto engine = std::make_unique<TSourceCodePrint>();
    engine->LoadSettings(settingsPath);
    return engine;
}

bool HasLaidOut(const TSourceCodePrint& engine) {
    const TPageStorage& store = *engine.PageStore;
    return store.PageCount() > 1 || store.Page(1)->Canvas->Count() > 0;
}

void RenewEngine(std::unique_ptr<TSourceCodePrint>& engine, const QString& settingsPath,
                 TStatusSink* status) {
    if (engine && !HasLaidOut(*engine)) return;
    // The old pages go first: a big listing's records should not be held twice.
    engine.reset();
    ShowStatus(status, QStringLiteral("Destroying previously built source"));
    engine = NewEngine(settingsPath);
}

TFont DefaultPageFont() {
    return TFont(QStringLiteral("arial"), 10);
}

void BuildJob(TSourceCodePrint& engine, TPrintJob& job, const TBuildReporting& reporting,
              const TFont& pageFont) {
    engine.SetPageSize(pageFont, TPen{}, TBrush{});
    switch (job.Kind) {
    case TJobKind::jkNone:
        return;
    case TJobKind::jkProject:
        if (job.Model) engine.BuildSelection(reporting.Status, *job.Model, reporting.Gauge);
        break;
    case TJobKind::jkFile:
        engine.FileName = job.Path;
        engine.BuildLines(reporting.Gauge, job.Lines);
        break;
    case TJobKind::jkClipboard:
        engine.ProcName = kClipboardProcName;
        engine.FileName = kClipboardFileName;
        engine.BuildLines(reporting.Gauge, job.Lines);
        break;
    }
    engine.ReleaseBrackets();
}

} // namespace vellix
