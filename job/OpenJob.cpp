/*
 * Turns a path, a block of bytes or clipboard text into a print job. OpenSource checks the file
 * and its size, sets the source code page, then goes by extension to the project reader or the
 * single-file reader; the text routes all end in MakeTextJob. The code page is shared state that
 * decoding reads, so it is set before anything is decoded. A job is overwritten only after the
 * last check has passed, so a refusal leaves the caller's previous job intact.
 */
#include "job/OpenJob.h"

#include "layout/SettingsTable.h"
#include "platform/files/FileSystem.h"
#include "platform/files/PathNames.h"
#include "platform/MessageSink.h"
#include "platform/settings/IniFile.h"
#include "platform/text/LineDecoding.h"
#include "platform/text/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <utility>

namespace vellix {

namespace {

TJobResult Refused(TJobError error, const QString& path, const QString& why) {
    return TJobResult::Failure(error, path + QStringLiteral(": ") + why);
}

TJobResult NotText(const QString& path) {
    return Refused(TJobError::NotText, path, QStringLiteral("not a text file"));
}

// Collects what the project reader would show in a box, for the job's result.
struct TCollectedMessages final : TMessageSink {
    QString text;
    // Messages are joined one to a line, with no line break before the first, so the result can be
    // shown as it stands.
    void ShowError(const QString& message) override {
        if (!text.isEmpty()) text += u'\n';
        text += message.trimmed();
    }
};

// What stands between two clipboard texts of one job.
const QStringList& TextSeparator() {
    static const QStringList separator{QString(), QStringLiteral("**********"), QString()};
    return separator;
}

TSourceLines LinesOf(QByteArrayView bytes) {
    return DecodeLines(bytes, SourceCodePage());
}

TJobResult OpenProject(const QString& path, const TOpenContext& context, TPrintJob& job) {
    if (!IsASCIIFile(path)) return NotText(path);
    auto model = std::make_unique<TSourceMgt>();
    TCollectedMessages messages;
    TProjectReadResult read =
        ReadProjectFile(*model, path, context.Drives, {context.Status, context.Gauge, &messages});
    if (!read.Opened) return Refused(TJobError::Unreadable, path, QStringLiteral("cannot be read"));
    // The text is whatever the reader reported through the sink, so it carries the reader's own
    // reason.
    if (!read.Valid) return TJobResult::Failure(TJobError::NotProject, messages.text);
    // Starting from an empty job clears what an earlier one left, such as the lines of a single
    // file.
    job = TPrintJob{};
    job.Kind = TJobKind::jkProject;
    job.Path = path;
    job.JobTitle = path;
    job.Model = std::move(model);
    job.LeftOut = std::move(read.LeftOut);
    return {};
}

TJobResult OpenSingleFile(const QString& path, TPrintJob& job) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refused(TJobError::Unreadable, path, QStringLiteral("cannot be read"));
    // The text test on the first bytes, which nearly always decide it; only a file that
    // opens with that many blanks is read whole for it.
    constexpr qint64 kTestBytes = 1 << 16;
    // Peeking leaves the read position at the start, so the line reader below still sees the whole
    // file.
    bool text = IsSourceText(file.peek(kTestBytes));
    if (!text && file.error() == QFileDevice::NoError) {
        text = IsSourceText(file.readAll());
        // Reading everything moved the position to the end; without going back, the line reader
        // would find nothing.
        file.seek(0);
    }
    // Tested before the verdict on the text, so that a failed peek is told as unreadable and not
    // as "not a text file".
    if (file.error() != QFileDevice::NoError)
        return Refused(TJobError::Unreadable, path, QStringLiteral("cannot be read"));
    if (!text) return NotText(path);
    // Read in pieces: a big file's bytes and its lines are never held at once.
    std::optional<TSourceLines> lines = ReadFileLines(file, SourceCodePage());
    if (!lines) return Refused(TJobError::Unreadable, path, QStringLiteral("cannot be read"));
    job = TPrintJob{};
    job.Kind = TJobKind::jkFile;
    job.Path = path;
    job.JobTitle = path;
    job.Lines = std::move(*lines);
    return {};
}

// The path stays empty, since a text has no file; the kind is what later tells BuildJob to print
// it under the clipboard's names.
void MakeTextJob(TSourceLines lines, TPrintJob& job) {
    job = TPrintJob{};
    job.Kind = TJobKind::jkClipboard;
    job.JobTitle = kClipboardJobTitle;
    job.Lines = std::move(lines);
}

} // namespace

// The extension is compared in capitals, so "ledger.vbp" and "LEDGER.VBP" both count. Only the
// name decides, not the content.
bool IsProjectFile(const QString& path) {
    const QString ext = UpperExtension(path);
    return ext == u".MAK" || ext == u".VBP";
}

TDriveMap ReadDriveMap(const QString& settingsPath) {
    const TIniFile ini(settingsPath);
    TDriveMap drives;
    // Each letter from A to Z is looked up as a key of its own; one with no folder set gets no
    // entry in the map.
    for (char16_t letter = u'A'; letter <= u'Z'; ++letter) {
        const QString folder = ini.ReadString(QStringLiteral("DRIVES"), QString(QChar(letter)), {});
        if (!folder.isEmpty()) drives.insert(QChar(letter), folder);
    }
    return drives;
}

QString ReadCodePage(const QString& settingsPath) {
    // The settings table must hold this row: section, key and default text are all taken from it,
    // which keeps the default in one place.
    const TSetting* row = FindSetting(u"GENERAL", u"CodePage");
    return TIniFile(settingsPath)
        .ReadString(QString::fromLatin1(row->Section), QString::fromLatin1(row->Key),
                    QString::fromLatin1(row->DefaultText));
}

// The order of the tests picks the message: a folder is not a regular file either, so it has to be
// recognised first to be told as a folder. A link whose target is gone counts as no such file.
TJobResult CheckInputFile(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists()) return Refused(TJobError::Unreadable, path, QStringLiteral("No such file"));
    if (info.isDir()) return Refused(TJobError::Unreadable, path, QStringLiteral("is a folder"));
    if (!info.isFile())
        return Refused(TJobError::Unreadable, path, QStringLiteral("is not a regular file"));
    if (!info.isReadable())
        return Refused(TJobError::Unreadable, path, QStringLiteral("Permission denied"));
    return {};
}

TJobResult CheckSource(const QString& path, qint64 maxBytes) {
    if (TJobResult checked = CheckInputFile(path); !checked.Ok()) return checked;
    // The limit itself is already too large: with 1000, a file of 999 bytes passes and one of 1000
    // is refused. Zero or less means no limit.
    if (maxBytes > 0 && FileSizeOf(path) >= maxBytes)
        return Refused(TJobError::NotText, path, QStringLiteral("is too large"));
    return IsASCIIFile(path) ? TJobResult{} : NotText(path);
}

TJobResult OpenSource(const QString& path, const TOpenContext& context, TPrintJob& job) {
    if (TJobResult checked = CheckInputFile(path); !checked.Ok()) return checked;
    if (context.MaxBytes > 0 && FileSizeOf(path) >= context.MaxBytes)
        return Refused(TJobError::NotText, path, QStringLiteral("is too large"));
    // The project file, its sources now and every later read of them.
    SetSourceCodePage(context.CodePage);
    if (IsProjectFile(path)) return OpenProject(path, context, job);
    return OpenSingleFile(path, job);
}

// Does nothing for a file or a text, which have no model.
void AnalyzeProject(TPrintJob& job, TStatusSink* status, TProgressGauge* gauge) {
    if (job.Model) job.Model->Analyze(status, gauge);
}

TJobResult OpenText(QByteArrayView bytes, TPrintJob& job, const TCodePage& codePage) {
    // Set before the lines are decoded, and it stays set even when the bytes are then refused.
    SetSourceCodePage(codePage);
    if (!IsSourceText(bytes))
        return TJobResult::Failure(TJobError::NotText,
                                   QStringLiteral("the standard input is not text"));
    MakeTextJob(LinesOf(bytes), job);
    return {};
}

// The text is already Unicode, so it is only split and no code page plays a part.
void OpenClipboardText(const QString& text, TPrintJob& job) {
    MakeTextJob(SplitSourceLines(text), job);
}

void AppendClipboardText(const QString& text, TPrintJob& job) {
    // With no clipboard job to add to, the text starts a new one and replaces whatever the job
    // held, without a separator.
    if (job.Kind != TJobKind::jkClipboard) {
        OpenClipboardText(text, job);
        return;
    }
    // The separator adds three lines, so appending 2 lines to a job of 5 gives 10.
    for (const QString& line : TextSeparator())
        job.Lines.Append(line);
    job.Lines.Append(SplitSourceLines(text));
}

// Unlike AppendClipboardText, this puts the separator in even when the list is empty: 2 lines
// added to none give 5.
void AppendTextLines(QStringList& lines, const QStringList& text) {
    lines << TextSeparator();
    lines << text;
}

} // namespace vellix
