// vellix-print: the headless front end over the same engine as the desktop program.

#include "cli/ConsoleProgress.h"
#include "cli/Options.h"
#include "cli/OutlineJson.h"
#include "cli/Outputs.h"
#include "cli/PageDump.h"
#include "cli/ProjectJob.h"
#include "cli/SettingsJson.h"
#include "layout/LoadSettings.h"
#include "layout/SourceCodePrint.h"
#include "model/SourceMgt.h"
#include "platform/files/FileSystem.h"
#include "platform/files/PathNames.h"
#include "platform/settings/IniFile.h"
#include "platform/settings/SettingsLocation.h"
#include "platform/text/TextDecoding.h"
#include "platform/text/TextFile.h"
#include "render/PageExport.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <unistd.h>

using namespace vellix;

namespace {

void PrintError(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

void WriteOut(const QByteArray& bytes) {
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

QString RefusalText(const QString& path) {
    return QStringLiteral("The file chosen (") + path +
           QStringLiteral(") is either not a text file or over 200K. It cannot be processed.");
}

bool IsStandardInput(const cli::Options& options) {
    return options.input == u"-";
}

// Standard input, read whole; refused (nullopt) when it fails the text test.
std::optional<QStringList> ReadStandardInput(const cli::Options& options) {
    QFile in;
    in.open(stdin, QIODevice::ReadOnly);
    const QByteArray bytes = in.readAll();
    const auto first = bytes.isEmpty() ? 0 : static_cast<unsigned char>(bytes[0]);
    if (first < 32 || first > 126) {
        PrintError(RefusalText(options.input));
        return std::nullopt;
    }
    return SplitLines(DecodeSourceText(bytes));
}

int Outline(const cli::Options& options) {
    TSourceMgt model;
    auto file = std::make_unique<TSourceFile>();
    if (IsStandardInput(options)) {
        std::optional<QStringList> lines = ReadStandardInput(options);
        if (!lines) return 1;
        file->FileName = QStringLiteral("Clipboard Print");
        file->Lines = std::make_unique<QStringList>(std::move(*lines));
        file->Loaded = true;
    } else {
        // A local path: its last component, even when it holds a colon or a backslash.
        file->FileName = QFileInfo(options.input).fileName();
        file->Ext = UpperExtension(file->FileName);
    }
    file->Path = options.input;
    model.AddFile(std::move(file));
    model.Analyze(nullptr, nullptr);
    WriteOut(cli::OutlineJson(options.input, QStringLiteral("file"), true, model));
    return 0;
}

// Reads the settings file as a build would and shows what was read. Nothing is written.
int ShowSettings(const cli::Options& options) {
    const QString path = SettingsFilePath(options.iniFile);
    TPrintSettings settings;
    const TSettingsLayout layout = LoadSettings(settings, TIniFile(path));
    WriteOut(cli::SettingsJson(path, settings, layout));
    return 0;
}

// Metric-compatible fonts are what keeps "arial" at the widths the layout was designed for.
void WarnWithoutLiberationFonts() {
    if (!QFontDatabase::families().contains(QStringLiteral("Liberation Sans")))
        PrintError(QStringLiteral("vellix-print: warning: the Liberation fonts are not installed; "
                                  "\"arial\" will lay out with another face's widths"));
}

std::unique_ptr<TSourceCodePrint> NewEngine(const cli::Options& options) {
    auto engine = std::make_unique<TSourceCodePrint>();
    engine->LoadSettings(SettingsFilePath(options.iniFile));
    engine->SetPageSize(TFont(QStringLiteral("arial"), 10), TPen{}, TBrush{});
    return engine;
}

QString DefaultPdfName(const cli::Options& options) {
    if (IsStandardInput(options)) return QStringLiteral("clipboard.pdf");
    return QFileInfo(options.input).completeBaseName() + QStringLiteral(".pdf");
}

int Deliver(const cli::Options& options, TSourceCodePrint& engine) {
    TPageStorage& store = *engine.PageStore;
    QString error;
    if (options.dump) WriteOut(cli::PageDumpJson(store));
    const QString pdf = options.DefaultOutput() ? DefaultPdfName(options) : options.pdf;
    if (!pdf.isEmpty()) {
        if (!WritePdf(store, pdf, &error)) {
            PrintError(error);
            return 1;
        }
        if (!options.quiet)
            PrintError(QStringLiteral("vellix-print: %1 pages written to %2")
                           .arg(store.PageCount())
                           .arg(pdf));
    }
    if (!options.pngDir.isEmpty() &&
        !cli::WritePngPages(store, options.pngDir, options.pngScale, error)) {
        PrintError(error);
        return 1;
    }
    if (options.print && !cli::PrintPages(store, options.printer, options.fromPage, options.toPage,
                                          options.copies, error)) {
        PrintError(error);
        return 1;
    }
    return 0;
}

// A project: its outline, or the listing of what --select names.
int ProjectListing(const cli::Options& options) {
    std::unique_ptr<cli::ConsoleProgress> progress;
    if (!options.quiet && !options.outline) progress = std::make_unique<cli::ConsoleProgress>();
    TSourceMgt model;
    const cli::ProjectOpen open =
        cli::OpenProject(model, options.input, options.iniFile, progress.get(), progress.get());
    if (open.exitCode != 0) return open.exitCode;
    if (options.outline) {
        WriteOut(cli::OutlineJson(options.input, QStringLiteral("project"), true, model));
        return 0;
    }
    QString error;
    if (!cli::SelectForPrinting(model, options.selections, error)) {
        PrintError(QStringLiteral("vellix-print: ") + error);
        return 2;
    }
    WarnWithoutLiberationFonts();
    auto engine = NewEngine(options);
    engine->BuildSelection(progress.get(), model, progress.get());
    if (progress) progress->Finish();
    return Deliver(options, *engine);
}

int BuildListing(const cli::Options& options) {
    WarnWithoutLiberationFonts();
    std::unique_ptr<cli::ConsoleProgress> progress;
    if (!options.quiet) progress = std::make_unique<cli::ConsoleProgress>();
    auto engine = NewEngine(options);
    if (IsStandardInput(options)) {
        const std::optional<QStringList> lines = ReadStandardInput(options);
        if (!lines) return 1;
        engine->ProcName = QStringLiteral("ClipBoard Print");
        engine->FileName = QStringLiteral("Clipboard Print");
        engine->BuildLines(progress.get(), *lines);
    } else {
        engine->BuildFile(options.input, progress.get());
    }
    if (progress) progress->Finish();
    return Deliver(options, *engine);
}

} // namespace

int main(int argc, char** argv) {
    // Listings are laid out and drawn headless unless a display is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Headless sessions (CI, cron) often have no runtime folder; Qt would warn on every run.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QString runtime =
            QDir::tempPath() + QStringLiteral("/vellix-runtime-") + QString::number(getuid());
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    }
    QGuiApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    arguments.removeFirst();

    const cli::ParseResult parsed = cli::ParseOptions(arguments);
    if (!parsed.options) {
        PrintError(QStringLiteral("vellix-print: ") + parsed.error);
        PrintError(cli::UsageText());
        return 2;
    }
    const cli::Options& options = *parsed.options;

    if (options.settings) return ShowSettings(options);
    if (!IsStandardInput(options) && !IsASCIIFile(options.input)) {
        PrintError(RefusalText(options.input));
        return 1;
    }
    if (cli::IsProjectFile(options.input)) return ProjectListing(options);
    if (!options.selections.isEmpty()) {
        PrintError(QStringLiteral("vellix-print: --select needs a project (.mak, .vbp)"));
        return 2;
    }
    if (options.outline) return Outline(options);
    return BuildListing(options);
}
