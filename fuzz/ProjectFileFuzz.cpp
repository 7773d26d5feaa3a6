// The project file reader over a folder of its own: the input is a project file (up to its
// first NUL byte; what follows becomes the module "Fuzzed.bas"), read from a folder that holds
// modules, a form, a class, a subfolder, a binary file, an empty file, a folder and a link
// that loops, and reached both by its local path and through a drive letter. Every file the
// model takes must be a readable text file, every entry left out a line of the project, and
// the analysis must list each file's procedures inside its lines.

#include "FuzzSupport.h"
#include "model/ProjectFile.h"
#include "model/SourceMgt.h"
#include "platform/files/FileSystem.h"
#include "platform/MessageSink.h"
#include "platform/Progress.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace vellix;

namespace {

class TCountingMessages final : public TMessageSink {
public:
    int Errors = 0;
    void ShowError(const QString&) override { ++Errors; }
};

class TNullStatus final : public TStatusSink {
public:
    void SetStatus(const QString&) override {}
};

QString ProjectFolder() {
    return fuzz::ScratchFolder() + QStringLiteral("/drive-c/Proj");
}

void MakeFolder() {
    const auto put = [](const char* name, const QByteArray& bytes) {
        fuzz::WriteScratchFile(QStringLiteral("drive-c/Proj/") + QString::fromLatin1(name), bytes);
    };
    put("Module1.bas", "Attribute VB_Name = \"Module1\"\r\nOption Explicit\r\n"
                       "Public Function Total%(ByVal a As Integer)\r\n  Total = a\r\n"
                       "End Function\r\nPrivate Sub Helper()\r\nEnd Sub\r\n");
    put("FORM1.FRM", "VERSION 5.00\r\nBegin VB.Form Form1\r\n   Begin VB.CommandButton cmdGo\r\n"
                     "   End\r\nEnd\r\nPrivate Sub cmdGo_Click()\r\n  If x Then\r\n"
                     "  End If\r\nEnd Sub\r\n");
    put("Class1.cls", "VERSION 1.0 CLASS\r\nProperty Get Value() As Long\r\nEnd Property\r\n");
    put("sub/Deep.Bas", "Sub Deep()\nEnd Sub\n");
    put("Binary.bas", QByteArray("\x00\x01\xFF\xFE", 4));
    put("Empty.bas", "");
    put("Blank.bas", "\r\n\t\r\n");
    put("Lib.dll", "not a library at all\r\n");
    put("Fuzzed.bas", "");
    fuzz::WriteScratchFile(QStringLiteral("drive-c/VB/Common.BAS"), "Sub Shared()\r\nEnd Sub\r\n");
    QDir().mkpath(ProjectFolder() + QStringLiteral("/Folder.bas"));
    QFile::link(ProjectFolder() + QStringLiteral("/Loop.bas"),
                ProjectFolder() + QStringLiteral("/Loop.bas"));
}

void CheckModel(const TSourceMgt& model, const TProjectReadResult& result) {
    const auto lines = static_cast<int>(model.ProjectLines.size());
    int previous = -1;
    for (const TLeftOutEntry& entry : result.LeftOut) {
        FUZZ_CHECK(entry.LineIndex > previous && entry.LineIndex < lines);
        FUZZ_CHECK(entry.Line == model.ProjectLines[entry.LineIndex]);
        previous = entry.LineIndex;
    }
    FUZZ_CHECK(model.FileCount() + static_cast<int>(result.LeftOut.size()) <= lines);
    for (const auto& file : model.Files) {
        FUZZ_CHECK(!file->LocalPath.isEmpty() && QFileInfo(file->LocalPath).isFile());
        FUZZ_CHECK(IsASCIIFile(file->LocalPath));
        FUZZ_CHECK(file->Ext.size() <= 4);
    }
}

void CheckAnalysis(TSourceMgt& model) {
    TNullStatus status;
    TProgressGauge gauge;
    model.Analyze(&status, &gauge);
    FUZZ_CHECK(model.Analysed);
    for (const auto& file : model.Files) {
        FUZZ_CHECK(file->FirstCodeLine >= 0 && file->FirstCodeLine <= file->LineCount);
        std::int32_t next = file->FirstCodeLine;
        for (const TSourceProc& proc : file->Procs) {
            FUZZ_CHECK(proc.StartLine >= next && proc.LineCount >= 0);
            next = proc.StartLine + proc.LineCount;
        }
        FUZZ_CHECK(file->Procs.empty() || next == file->LineCount);
    }
    model.ReleaseAllLines();
    for (const auto& file : model.Files)
        FUZZ_CHECK(!file->Loaded && !file->Lines);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::StartHeadless(argc, argv);
    MakeFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes = fuzz::BytesOf(data, size);
    const qsizetype nul = bytes.indexOf('\0');
    fuzz::WriteScratchFile(QStringLiteral("drive-c/Proj/Project.vbp"), bytes.left(nul));
    fuzz::WriteScratchFile(QStringLiteral("drive-c/Proj/Fuzzed.bas"),
                           nul < 0 ? QByteArray() : bytes.mid(nul + 1));

    const TDriveMap drives{{u'C', fuzz::ScratchFolder() + QStringLiteral("/drive-c")}};
    // Half the inputs name the project the way a Windows user would.
    const QString path = size % 2 == 0 ? ProjectFolder() + QStringLiteral("/Project.vbp")
                                       : QStringLiteral("c:\\PROJ\\project.VBP");
    TSourceMgt model;
    TCountingMessages messages;
    TProgressGauge gauge;
    TNullStatus status;
    const TProjectReadResult result =
        ReadProjectFile(model, path, drives, {&status, &gauge, &messages});
    FUZZ_CHECK(result.Opened && result.JobTitle == path);
    if (!result.Valid) {
        FUZZ_CHECK(model.Files.empty() && result.LeftOut.empty() && messages.Errors == 1);
        return 0;
    }
    FUZZ_CHECK(messages.Errors == 0);
    CheckModel(model, result);
    CheckAnalysis(model);
    return 0;
}
