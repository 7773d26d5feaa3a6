#pragma once
// Building a job into pages. Every build runs on a fresh engine: an engine that has laid out
// pages is released with its page store and a new one loads the settings file again, so a
// changed setting shows at the next build. The caller owns the engine; the job is only read
// (a project's lines are loaded and released file by file as the engine lays them out).

#include "platform/drawing/Graphics.h"

#include <memory>
#include <QString>
#include <QStringList>

namespace vellix {

class TProgressGauge;
class TSourceCodePrint;
class TSourceMgt;
class TSourceLines;
class TStatusSink;
struct TPrintJob;

// A new engine with the settings of that file loaded (every default when it is missing).
std::unique_ptr<TSourceCodePrint> NewEngine(const QString& settingsPath);

// True once a build has laid out anything on the engine.
bool HasLaidOut(const TSourceCodePrint& engine);

// Replaces an engine that has laid out pages by a new one with the settings loaded afresh,
// telling the status "Destroying previously built source"; an unused engine is kept.
void RenewEngine(std::unique_ptr<TSourceCodePrint>& engine, const QString& settingsPath,
                 TStatusSink* status);

struct TBuildReporting {
    TStatusSink* Status = nullptr;
    TProgressGauge* Gauge = nullptr;
};

// The font, pen and brush a new page starts with (the desktop gives its window's).
TFont DefaultPageFont();

// The three builds, for callers that keep a job's parts apart (the desktop keeps the model
// of the last project while a single file is the current job). Each sets up the first page
// with the font, releases the brackets afterwards and shows the BuildNotice, when there is
// one, in the status.
void BuildProject(TSourceCodePrint& engine, TSourceMgt& model, const TBuildReporting& reporting,
                  const TFont& pageFont = DefaultPageFont());
void BuildFileLines(TSourceCodePrint& engine, const QString& path, const QStringList& lines,
                    const TBuildReporting& reporting, const TFont& pageFont = DefaultPageFont());
void BuildText(TSourceCodePrint& engine, const QStringList& lines, const TBuildReporting& reporting,
               const TFont& pageFont = DefaultPageFont());

// What a build could not do as the settings asked, for the status once it is done: the
// forms whose designer block never ends, printed whole. Empty when there is nothing to say.
QString BuildNotice(const TSourceCodePrint& engine);

// What becomes of a file's or a text's lines once they are laid out: kept for another
// build, or let go of as the build goes, for a caller that builds once (the command line),
// so that a big file's text and its pages are not held at once.
enum class TLinesAfterBuild { Keep, Release };

// Lays the job out on the engine: a project's marked files and procedures (with the reports
// its settings ask for), a file's or a text's lines whole. The engine should be fresh.
void BuildJob(TSourceCodePrint& engine, TPrintJob& job, const TBuildReporting& reporting,
              const TFont& pageFont = DefaultPageFont(),
              TLinesAfterBuild after = TLinesAfterBuild::Keep);

} // namespace vellix
