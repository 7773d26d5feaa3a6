#include "job/BuildJob.h"

#include "job/PrintJob.h"
#include "layout/SourceCodePrint.h"
#include "model/Scanner.h"
#include "platform/Progress.h"
#include "reports/Reports.h"

namespace vellix {

std::unique_ptr<TSourceCodePrint> NewEngine(const QString& settingsPath) {
    auto engine = std::make_unique<TSourceCodePrint>();
    engine->LoadSettings(settingsPath);
    return engine;
}

// An engine counts as unused while it has at most one page and nothing is drawn on page 1. A
// single page with one drawn item already counts as laid out, and so does a second page, even an
// empty one.
bool HasLaidOut(const TSourceCodePrint& engine) {
    const TPageStorage& store = *engine.PageStore;
    return store.PageCount() > 1 || store.Page(1)->Canvas->Count() > 0;
}

void RenewEngine(std::unique_ptr<TSourceCodePrint>& engine, const QString& settingsPath,
                 TStatusSink* status) {
    // A null engine passes this test and gets its first instance below. An unused engine is kept
    // with the settings it has; the file is not read again for it.
    if (engine && !HasLaidOut(*engine)) return;
    // The old pages go first: a big listing's records should not be held twice.
    engine.reset();
    ShowStatus(status, QStringLiteral("Destroying previously built source"));
    engine = NewEngine(settingsPath);
}

QString BuildNotice(const TSourceCodePrint& engine) {
    const QStringList& unended = engine.UnendedDesigners;
    if (unended.isEmpty()) return {};
    if (unended.size() == 1) return UnendedDesignerStatus(unended.front());
    return QStringLiteral("%1 designer blocks never end, so they are printed whole: %2")
        .arg(unended.size())
        .arg(unended.join(QStringLiteral(", ")));
}

namespace {
// Shown last, so that it stays in the status line the build leaves behind.
void ShowNotice(const TSourceCodePrint& engine, TStatusSink* status) {
    const QString notice = BuildNotice(engine);
    if (!notice.isEmpty()) ShowStatus(status, notice);
}
} // namespace

TFont DefaultPageFont() {
    return TFont(QStringLiteral("arial"), 10);
}

void BuildProject(TSourceCodePrint& engine, TSourceMgt& model, const TBuildReporting& reporting,
                  const TFont& pageFont) {
    engine.SetPageSize(pageFont, TPen{}, TBrush{});
    engine.BuildSelection(reporting.Status, model, reporting.Gauge, TReports(&engine.Outline));
    engine.ReleaseBrackets();
    ShowNotice(engine, reporting.Status);
}

namespace {
// A file's or a text's lines: the first page set up with the font, the names they print
// under (a file's path, or the clipboard's names for a text, when `path` is null), the
// lines laid out by `layOut`, the brackets released; the status tells what the build could
// not do as asked.
template <class LayOut>
void BuildNamedLines(TSourceCodePrint& engine, const QString* path, const TFont& pageFont,
                     const TBuildReporting& reporting, LayOut layOut) {
    engine.SetPageSize(pageFont, TPen{}, TBrush{});
    if (path) {
        engine.FileName = *path;
        engine.FormLines = HasDesignerBlock(*path);
    } else {
        engine.ProcName = kClipboardProcName;
        engine.FileName = kClipboardFileName;
    }
    layOut(TReports(&engine.Outline));
    engine.ReleaseBrackets();
    ShowNotice(engine, reporting.Status);
}
} // namespace

void BuildFileLines(TSourceCodePrint& engine, const QString& path, const QStringList& lines,
                    const TBuildReporting& reporting, const TFont& pageFont) {
    BuildNamedLines(engine, &path, pageFont, reporting, [&](const TReports& reports) {
        engine.BuildLines(reporting.Gauge, lines, reports);
    });
}

void BuildText(TSourceCodePrint& engine, const QStringList& lines, const TBuildReporting& reporting,
               const TFont& pageFont) {
    BuildNamedLines(engine, nullptr, pageFont, reporting, [&](const TReports& reports) {
        engine.BuildLines(reporting.Gauge, lines, reports);
    });
}

namespace {
void BuildJobLines(TSourceCodePrint& engine, TPrintJob& job, const TBuildReporting& reporting,
                   const TFont& pageFont, TLinesAfterBuild after) {
    const QString* path = job.Kind == TJobKind::jkClipboard ? nullptr : &job.Path;
    BuildNamedLines(engine, path, pageFont, reporting, [&](const TReports& reports) {
        if (after == TLinesAfterBuild::Release)
            engine.BuildLinesReleasing(reporting.Gauge, job.Lines, reports);
        else
            engine.BuildLines(reporting.Gauge, job.Lines, reports);
    });
}
} // namespace

// A job of kind jkNone, or a project without a model, leaves the engine untouched and reports
// nothing, so HasLaidOut still tells false for a fresh engine. The choice to keep or release lines
// has no effect on a project.
void BuildJob(TSourceCodePrint& engine, TPrintJob& job, const TBuildReporting& reporting,
              const TFont& pageFont, TLinesAfterBuild after) {
    switch (job.Kind) {
    case TJobKind::jkNone:
        return;
    case TJobKind::jkProject:
        if (job.Model) BuildProject(engine, *job.Model, reporting, pageFont);
        return;
    case TJobKind::jkFile:
    case TJobKind::jkClipboard:
        BuildJobLines(engine, job, reporting, pageFont, after);
        return;
    }
}

} // namespace vellix
