#include "model/ProjectFile.h"

#include "model/SourceMgt.h"
#include "platform/files/FileSystem.h"
#include "platform/files/PathNames.h"
#include "platform/MessageSink.h"
#include "platform/Progress.h"
#include "platform/Rounding.h"
#include "platform/text/Pos.h"
#include "platform/text/TextFile.h"

#include <memory>

namespace vellix {

namespace {

// The project's folder with its trailing separator: up to and including the last "\", "/"
// or drive ":"; empty for a bare file name.
QString DirectoryPart(const QString& path) {
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path[i];
        if (c == u'\\' || c == u'/' || c == u':') return path.left(i + 1);
    }
    return {};
}

// VB5/6 user controls, property pages and user documents stand in a project the way forms do.
bool NamesFormLikeFile(const QString& line) {
    return Contains(line, u"Form=") || Contains(line, u"UserControl=") ||
           Contains(line, u"PropertyPage=") || Contains(line, u"UserDocument=");
}

// "Module=Utils; UTILS.BAS" names UTILS.BAS. Without the "; " the text runs from the
// line's second character: VB never writes such a line, and its text rarely names a file.
QString AfterSemicolon(const QString& line) {
    const int p = Pos(u"; ", line);
    return p > 0 ? line.mid(p + 1) : line.mid(1);
}

// The lines a user reads as naming a source file: VB's own file keys, and the older format's
// bare file lines. Other lines that pass the kind tests are tried all the same, but a miss
// there is not worth a report: "IconForm=" holds "Form=" and names a form by its quoted
// name, and a "[section]" header of a ".vbp" holds no "=".
bool IsFileEntryLine(const QString& line) {
    const int equals = Pos(u"=", line);
    if (equals == 0) return !(line.startsWith(u'[') && line.endsWith(u']'));
    static const QStringList keys = {"Form",        "Module",       "Class",
                                     "UserControl", "PropertyPage", "UserDocument"};
    return keys.contains(line.left(equals - 1));
}

bool IsLibrary(const QString& upperExtension) {
    return upperExtension == u".DLL" || upperExtension == u".VBX";
}

} // namespace

TProjectLine ClassifyProjectLine(const QString& line) {
    if (!Contains(line, u"=")) return {TProjectLineKind::Plain, line};
    TProjectLine result;
    if (NamesFormLikeFile(line)) result = {TProjectLineKind::Form, line.mid(Pos(u"=", line))};
    if (Contains(line, u"Module=")) result = {TProjectLineKind::Module, AfterSemicolon(line)};
    if (Contains(line, u"Class=")) result = {TProjectLineKind::Class, AfterSemicolon(line)};
    return result;
}

bool IsValidProject(const QStringList& lines) {
    if (!lines.isEmpty() && lines.front().startsWith(u"Type=")) return true;
    for (qsizetype i = 2; i < lines.size(); ++i)
        if (Contains(lines[i], u"ProjWinSize")) return true;
    return false;
}

QString LeftOutReasonText(TLeftOutReason reason) {
    switch (reason) {
    case TLeftOutReason::NotFound:
        return QStringLiteral("not found");
    case TLeftOutReason::NotText:
        return QStringLiteral("not a text file");
    case TLeftOutReason::Library:
        return QStringLiteral("library or custom control");
    }
    return {};
}

TProjectReadResult ReadProjectFile(TSourceMgt& model, const QString& path, const TDriveMap& drives,
                                   const TProjectReporting& reporting) {
    TProjectReadResult result;
    SetGauge(reporting.Gauge, 0);
    ShowStatus(reporting.Status, QStringLiteral("Loading MAK/VBP File"));
    const QString dir = DirectoryPart(path);
    result.JobTitle = path;

    TWindowsPathResolver resolver(drives);
    const QString projectFile = resolver.Resolve(path);
    QStringList lines;
    if (projectFile.isEmpty() || !ReadTextLines(projectFile, lines)) {
        // The open ends here; "Task Complete" would report the failure as a success.
        ReportError(reporting.Messages, QStringLiteral("Unable to open ") + path);
        return result;
    }
    result.Opened = true;
    model.ProjectLines = lines;
    result.Valid = IsValidProject(lines);

    if (!result.Valid) {
        ReportError(reporting.Messages, QStringLiteral("This is Not a Valid VB Project File. "));
        ShowStatus(reporting.Status, QStringLiteral("Unrecognizable MAK File"));
    } else {
        const auto n = static_cast<double>(lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString& line = lines[i];
            SetGauge(reporting.Gauge, static_cast<int>(Round(static_cast<double>(i) / n * 100)));
            ShowStatus(reporting.Status, QStringLiteral("Loading ") + line);

            const TProjectLine entry = ClassifyProjectLine(line);
            // An empty text (a blank line, "Form=") names no file at all.
            if (entry.Kind == TProjectLineKind::None || entry.Text.isEmpty()) continue;
            const QString fullName = Contains(entry.Text, u":\\") ? entry.Text : dir + entry.Text;
            const QString extension = UpperExtension(line);
            const auto leaveOut = [&](TLeftOutReason reason) {
                if (IsFileEntryLine(line))
                    result.LeftOut.push_back({static_cast<int>(i), line, fullName, reason});
            };

            const QString local = resolver.Resolve(fullName);
            if (local.isEmpty()) {
                leaveOut(TLeftOutReason::NotFound);
                continue;
            }
            if (!IsASCIIFile(local)) {
                leaveOut(TLeftOutReason::NotText);
                continue;
            }
            if (IsLibrary(extension)) {
                leaveOut(TLeftOutReason::Library);
                continue;
            }

            auto file = std::make_unique<TSourceFile>();
            file->Path = Contains(line, u":") ? entry.Text : dir + entry.Text;
            file->LocalPath = local;
            file->FileName = FileNamePart(file->Path);
            file->Ext = extension.left(4);
            model.AddFile(std::move(file));
        }
    }

    SetGauge(reporting.Gauge, 0);
    ShowStatus(reporting.Status, QStringLiteral("Task Complete"));
    return result;
}

} // namespace vellix
