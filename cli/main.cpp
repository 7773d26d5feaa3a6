// vellix-print: the headless front end. It parses the command line, calls the job layer the
// desktop program calls, prints what comes back and exits with its status.

#include "cli/ConsoleProgress.h"
#include "cli/Options.h"
#include "cli/OutlineJson.h"
#include "cli/PageDump.h"
#include "cli/SettingsJson.h"
#include "job/BuildJob.h"
#include "job/BuildPdf.h"
#include "job/Deliver.h"
#include "job/OpenJob.h"
#include "job/Outline.h"
#include "job/printer/ListingPrint.h"
#include "job/Selection.h"
#include "job/SettingsFile.h"
#include "layout/FormDesigner.h"
#include "layout/LoadSettings.h"
#include "layout/SourceCodePrint.h"
#include "platform/files/FileSizeLimit.h"
#include "platform/settings/IniFile.h"

#include <cstdio>
#include <memory>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <unistd.h>

using namespace vellix;

namespace {

// Messages and warnings go to stderr in the local encoding, so a JSON result on stdout can be
// piped on unmixed.
void PrintError(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

// Writes by length and adds no line end, so the bytes arrive on stdout exactly as built.
void WriteOut(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

// The project reader's own refusal is shown as it stands, as the desktop shows it.
int Report(const TJobResult& result) {
    // Success prints nothing and gives 0, so a result can be passed here without testing it first.
    if (result.Ok()) return 0;
    if (result.Error() == TJobError::NotProject)
        PrintError(result.Message());
    else
        PrintError(QStringLiteral("vellix-print: ") + result.Message());
    // The usage follows just for a mistake in the command line; after a failed read or write it
    // would bury the message.
    if (result.ExitStatus() == 2 && result.Error() == TJobError::Usage)
        PrintError(cli::UsageText());
    return result.ExitStatus();
}

bool IsStandardInput(const cli::Options& options) {
    return options.input == u"-";
}

// Reads up to the end of the input and leaves the bytes undecoded, because the code page is handed
// to OpenText separately.
QByteArray ReadStandardInput() {
    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    return in.readAll();
}

// --codepage (checked when parsed), else the settings' CodePage. A name the settings file
// gives that no decoder knows is reported, and the usual rule is kept.
TCodePage SourceCodePageFor(const cli::Options& options, const QString& settingsPath) {
    const QString written = options.codePage ? *options.codePage : ReadCodePage(settingsPath);
    // Named gives nothing for an unknown name. That ends in a warning and not in a failure, so a
    // bad settings entry does not stop the printing.
    if (const std::optional<TCodePage> page = TCodePage::Named(written)) return *page;
    PrintError(QStringLiteral("vellix-print: warning: no code page is called \"%1\" (CodePage "
                              "in %2); sources are read as UTF-8 where valid, else Windows-1252")
                   .arg(written, settingsPath));
    // The default TCodePage stands for the rule the warning describes.
    return {};
}

// What the command line sets over the settings file.
void OverrideSettings(const cli::Options& options, TPrintSettings& settings) {
    if (options.designer) settings.FormDesigner = static_cast<std::int16_t>(*options.designer);
}

// A paper the settings file names that no paper has is reported; the pages are Letter.
void WarnOfUnknownPaper(const QString& settingsPath) {
    const QString written = ReadPaperName(settingsPath);
    if (written.isEmpty() || PaperNamed(written)) return;
    PrintError(QStringLiteral("vellix-print: warning: no paper is called \"%1\" (Paper in %2); "
                              "the pages are Letter (the papers are %3)")
                   .arg(written, settingsPath, PaperNameList()));
}

// Reads the settings file as a build would and shows what was read, with what the command
// line sets over it (--designer, --paper). Nothing is written.
int ShowSettings(const cli::Options& options, const QString& path) {
    TPrintSettings settings;
    TSettingsLayout layout = LoadSettings(settings, TIniFile(path));
    OverrideSettings(options, settings);
    if (options.paper) {
        layout.Paper = *options.paper;
        settings.Paper = PaperName(*options.paper);
    } else {
        WarnOfUnknownPaper(path);
    }
    WriteOut(cli::SettingsJson(path, settings, layout));
    return 0;
}

// Metric-compatible fonts are what keeps "arial" at the widths the layout was designed for.
void WarnWithoutLiberationFonts() {
    // A warning only: the build goes on, but line widths, and with them page breaks, can differ
    // from those on a system that has the fonts.
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        PrintError(QStringLiteral("vellix-print: warning: the Liberation fonts are not installed; "
                                  "\"arial\" will lay out with another face's widths"));
}

// The name has no folder, so the file lands in the current directory and not beside the input.
// Only the last extension is dropped: src/app.v2.vbp gives app.v2.pdf. Standard input has no name
// to derive one from, hence the fixed one.
QString DefaultPdfName(const cli::Options& options) {
    if (IsStandardInput(options)) return QStringLiteral("clipboard.pdf");
    return QFileInfo(options.input).completeBaseName() + QStringLiteral(".pdf");
}

// Empty when another output was asked for without a PDF; Deliver takes that as no PDF wanted.
QString PdfOutput(const cli::Options& options) {
    return options.DefaultOutput() ? DefaultPdfName(options) : options.pdf;
}

// No output may be written over the input it is made from.
TJobResult CheckOutputs(const cli::Options& options, const TPageStorage* store) {
    // Standard input has no file that could be overwritten.
    if (IsStandardInput(options)) return {};
    if (TJobResult r = CheckOutputIsNotInput(PdfOutput(options), options.input); !r.Ok()) return r;
    // Run calls this twice. Before the build store is null and the PDF name alone can be checked,
    // which spares a long build that would end in a refusal. Deliver calls it again with the
    // store, when the number of PNG pages is known.
    if (!store || options.pngDir.isEmpty()) return {};
    for (int number = 1; number <= store->PageCount(); ++number) {
        // Must build the same names as the PNG output does, or the check would look at files that
        // are not the ones written.
        const QString png =
            QDir(options.pngDir).filePath(QString::asprintf("page-%03d.png", number));
        if (TJobResult r = CheckOutputIsNotInput(png, options.input); !r.Ok()) return r;
    }
    return {};
}

void ReportPagesWritten(int pages, const QString& pdf) {
    PrintError(QStringLiteral("vellix-print: %1 pages written to %2").arg(pages).arg(pdf));
}

void WarnOfUnendedDesigners(const TSourceCodePrint& engine) {
    for (const QString& name : engine.UnendedDesigners)
        PrintError(QStringLiteral("vellix-print: warning: ") + UnendedDesignerStatus(name));
}

// A whole PDF and nothing else is written while the job is laid out: nothing then needs the
// pages once they are in the file.
bool StreamsPdf(const cli::Options& options) {
    return !options.outline && !options.dump && options.pngDir.isEmpty() && !options.print &&
           options.fromPage == 0 && options.toPage == 0 && !PdfOutput(options).isEmpty();
}

TJobResult Deliver(const cli::Options& options, TSourceCodePrint& engine, const QString& jobTitle) {
    TPageStorage& store = *engine.PageStore;
    const TPageRange range{options.fromPage, options.toPage};
    if (options.dump) WriteOut(cli::PageDumpJson(store));
    if (TJobResult r = CheckOutputs(options, &store); !r.Ok()) return r;
    const QString pdf = PdfOutput(options);
    if (!pdf.isEmpty()) {
        if (TJobResult r = DeliverListingPdf(engine, jobTitle, pdf, range); !r.Ok()) return r;
        if (!options.quiet)
            ReportPagesWritten(range.Last(store.PageCount()) - range.First() + 1, pdf);
    }
    if (!options.pngDir.isEmpty())
        if (TJobResult r = DeliverPng(store, options.pngDir, options.pngScale, range); !r.Ok())
            return r;
    if (options.print)
        if (TJobResult r = PrintListingOnPrinter(engine, jobTitle, options.printer, range.First(),
                                                 range.Last(store.PageCount()), options.copies);
            !r.Ok())
            return r;
    return {};
}

// The outline of the job's model; after a build, with where each file and procedure printed.
int ShowOutline(const cli::Options& options, TPrintJob& job, const TListingOutline* printed) {
    // Passed to OutlineModel so that it can own a model made for the outline; it has to outlive
    // model, which is read until the JSON is written.
    std::unique_ptr<TSourceMgt> holder;
    const TSourceMgt* model = OutlineModel(job, holder);
    const bool project = job.Kind == TJobKind::jkProject;
    // Valid is passed as true because Run has already returned when the source failed to open.
    WriteOut(cli::OutlineJson(options.input,
                              project ? QStringLiteral("project") : QStringLiteral("file"), true,
                              *model, printed));
    return 0;
}

int Run(const cli::Options& options, const QString& settingsPath) {
    std::unique_ptr<cli::ConsoleProgress> progress;
    if (!options.quiet && !options.outline) progress = std::make_unique<cli::ConsoleProgress>();

    TPrintJob job;
    TJobResult opened;
    if (IsStandardInput(options)) {
        opened = OpenText(ReadStandardInput(), job, SourceCodePageFor(options, settingsPath));
    } else {
        const TOpenContext context{ReadDriveMap(settingsPath), 0, progress.get(), progress.get(),
                                   SourceCodePageFor(options, settingsPath)};
        opened = OpenSource(options.input, context, job);
    }
    if (!opened.Ok()) return Report(opened);
    for (const TLeftOutEntry& entry : job.LeftOut)
        PrintError(QStringLiteral("vellix-print: left out %1 (%2)")
                       .arg(entry.FullName, LeftOutReasonText(entry.Reason)));
    if (job.Kind != TJobKind::jkProject && !options.selections.isEmpty())
        return Report(TJobResult::Failure(TJobError::Usage,
                                          QStringLiteral("--select needs a project (.mak, .vbp)")));
    if (options.outline && !options.withPages) return ShowOutline(options, job, nullptr);
    if (!options.outline)
        if (TJobResult r = CheckOutputs(options, nullptr); !r.Ok()) return Report(r);
    if (job.Kind == TJobKind::jkProject) {
        AnalyzeProject(job, progress.get(), progress.get());
        if (TJobResult r = SelectForPrinting(*job.Model, options.selections); !r.Ok())
            return Report(r);
    }
    WarnWithoutLiberationFonts();
    const std::unique_ptr<TSourceCodePrint> engine = NewEngine(settingsPath);
    OverrideSettings(options, engine->Settings);
    if (options.paper)
        engine->SetPaper(*options.paper);
    else
        WarnOfUnknownPaper(settingsPath);
    const TBuildReporting reporting{progress.get(), progress.get()};
    if (StreamsPdf(options)) {
        const QString pdf = PdfOutput(options);
        const TJobResult written =
            BuildJobToPdf(*engine, job, reporting, job.JobTitle, pdf, DefaultPageFont());
        if (progress) progress->Finish();
        WarnOfUnendedDesigners(*engine);
        if (!written.Ok()) return Report(written);
        if (!options.quiet) ReportPagesWritten(engine->PageStore->PageCount(), pdf);
        return 0;
    }
    // Only the outline reads the lines again.
    BuildJob(*engine, job, reporting, DefaultPageFont(),
             options.outline ? TLinesAfterBuild::Keep : TLinesAfterBuild::Release);
    if (progress) progress->Finish();
    WarnOfUnendedDesigners(*engine);
    if (options.outline) return ShowOutline(options, job, &engine->Outline);
    return Report(Deliver(options, *engine, job.JobTitle));
}

// Headless sessions (CI, cron) often have no runtime folder; Qt would warn on every run.
void EnsureRuntimeFolder() {
    // A value that is already set is kept; an empty one counts as unset.
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) return;
    const QString runtime =
        QDir::tempPath() + QStringLiteral("/vellix-runtime-") + QString::number(getuid());
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
}

} // namespace

int main(int argc, char** argv) {
    WritesPastTheSizeLimitFail();
    // Listings are laid out and drawn headless, whatever platform the session names for the
    // windows of its programs: vellix-print shows none, and on a display server each run
    // would wait on the server's answers (twice the time of a short listing under X), or
    // abort where the server named is not there (cron, ssh, a Wayland name in the profile).
    qputenv("QT_QPA_PLATFORM", "offscreen");
    EnsureRuntimeFolder();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(VELLIX_VERSION));
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    const cli::ParseResult parsed = cli::ParseOptions(arguments);
    if (!parsed.options) {
        PrintError(QStringLiteral("vellix-print: ") + parsed.error);
        PrintError(cli::UsageText());
        return 2;
    }
    const cli::Options& options = *parsed.options;
    if (options.help) {
        WriteOut(cli::HelpText().toLocal8Bit());
        return 0;
    }
    if (options.version) {
        WriteOut(
            QStringLiteral("vellix-print %1\n").arg(QStringLiteral(VELLIX_VERSION)).toLocal8Bit());
        return 0;
    }
    QString settingsPath;
    if (TJobResult r = ChooseSettingsFile(options.iniFile, settingsPath); !r.Ok()) return Report(r);
    if (options.settings) return ShowSettings(options, settingsPath);
    return Run(options, settingsPath);
}
