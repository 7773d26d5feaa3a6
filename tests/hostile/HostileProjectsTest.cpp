// Projects that strain the reader and the reports: one that names itself, and one of 500
// files named in other letter cases than the disk's.

#include "EngineSupport.h"
#include "HostileSupport.h"
#include "model/ProjectFile.h"
#include "model/SourceMgt.h"
#include "platform/MessageSink.h"
#include "reports/Reports.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QFileInfo>

using namespace vellix;

namespace {

// Keeps error messages in a list in place of showing them, so that the test can require that there
// were none.
struct Messages : TMessageSink {
    QStringList errors;
    void ShowError(const QString& text) override { errors.append(text); }
};

// Makes two spellings of a path comparable. Qt returns an empty string for a file that does not
// exist, so the paths given here must be those of real files.
QString Canonical(const QString& path) {
    return QFileInfo(path).canonicalFilePath();
}

} // namespace

TEST(HostileProjects, AProjectThatNamesItselfIsPrintedLikeAnyText) {
    test::ScratchDir dir;
    // Two entries name the project file itself, one of them in capitals. Type and Name bring in no
    // file, so the model ends up with three: the project twice, then Utils.bas.
    const QStringList lines = {"Type=Exe", "Module=Self; Self.vbp", "Form=SELF.VBP",
                               "Module=Utils; Utils.bas", "Name=\"Self\""};
    const QString project = dir.WriteFile("Self.vbp", lines.join("\r\n").toLatin1() + "\r\n");
    dir.WriteFile("Utils.bas", "Public Sub Tidy()\r\n  x = 1\r\nEnd Sub\r\n");

    TSourceMgt model;
    Messages messages;
    const TProjectReadResult result =
        ReadProjectFile(model, project, {}, {nullptr, nullptr, &messages});
    ASSERT_TRUE(result.Valid);
    EXPECT_TRUE(messages.errors.isEmpty());
    EXPECT_TRUE(result.LeftOut.empty());
    // This has to stop the test on failure, since the next lines index the first two files.
    ASSERT_EQ(model.FileCount(), 3);
    EXPECT_EQ(Canonical(model.Files[0]->LocalPath), Canonical(project));
    EXPECT_EQ(Canonical(model.Files[1]->LocalPath), Canonical(project));

    model.Analyze(nullptr, nullptr);
    for (const auto& file : model.Files)
        TSourceMgt::SetFileSelection(*file, true);
    auto engine = test::NewEngine("[REPORTS]\nTitlePage=1\nTOC=1\nFunctionIndex=1\n");
    engine->BuildSelection(nullptr, model, nullptr, TReports());
    // The project's own lines, once for each entry that names it.
    QStringList printed;
    for (const TRecordView& row : test::AllCodeRows(*engine))
        printed.append(row.Text);
    // Whole rows are compared, so the entry counts only where it was printed unbroken. Two entries
    // make two files in the model, and each prints the full text.
    EXPECT_EQ(printed.count("Module=Self; Self.vbp"), 2);
    EXPECT_EQ(printed.count("Public Sub Tidy()"), 1);
    // A finished build must leave no file marked as loaded, including the one that was printed
    // twice.
    for (const auto& file : model.Files)
        EXPECT_FALSE(file->Loaded);
}

TEST(HostileProjects, FiveHundredFilesAreAllFoundListedAndIndexed) {
    constexpr int kFiles = 500;
    test::ScratchDir dir;
    QStringList lines{"Type=Exe"};
    for (int i = 0; i < kFiles; ++i) {
        // Padding to three digits gives 7 the name Module007.bas on disk, while the project asks
        // for SRC\MODULE007.BAS. Folder, name and extension all differ in case, and the separator
        // is a backslash.
        const QString number = QString("%1").arg(i, 3, 10, QChar('0'));
        dir.WriteFile("src/Module" + number + ".bas",
                      ("Public Sub Proc" + number + "()\r\n  x = 1\r\nEnd Sub\r\n").toLatin1());
        lines.append("Module=M" + number + "; SRC\\MODULE" + number + ".BAS");
    }
    const QString project = dir.WriteFile("Big.vbp", lines.join("\r\n").toLatin1() + "\r\n");

    TSourceMgt model;
    const TProjectReadResult result = ReadProjectFile(model, project, {}, {});
    ASSERT_TRUE(result.Valid);
    EXPECT_TRUE(result.LeftOut.empty());
    ASSERT_EQ(model.FileCount(), kFiles);
    model.Analyze(nullptr, nullptr);
    for (const auto& file : model.Files)
        TSourceMgt::SetFileSelection(*file, true);

    auto engine = test::NewEngine("[REPORTS]\nTOC=1\nFunctionIndex=1\n");
    engine->BuildSelection(nullptr, model, nullptr, TReports());
    TPageStorage& store = *engine->PageStore;
    int contents = 0;
    int indexed = 0;
    int previousStart = 0;
    for (int page = 1; page <= store.PageCount(); ++page) {
        const QString name = store.Page(page)->Name;
        for (const auto& text : test::RecordsOn(*engine, page, TRecordKind::TextOut)) {
            // The comparison is case-sensitive, so the contents must show file names as the
            // project spells them, not as the disk does. Page names keep the two reports apart,
            // and a file listed twice would make the totals below too high.
            if (name == "Table of Contents" && text.Text.startsWith("MODULE")) ++contents;
            if (name == "Function Index" && text.Text.startsWith("Proc")) ++indexed;
        }
    }
    EXPECT_EQ(contents, kFiles);
    EXPECT_EQ(indexed, kFiles);
    for (const auto& file : model.Files) {
        // Start pages may not go backwards in the order of the model, but they may be equal, so
        // short files can share a page.
        EXPECT_GE(file->StartPage, previousStart) << file->FileName.toStdString();
        EXPECT_LE(file->StartPage, engine->PageNumber);
        previousStart = file->StartPage;
    }
    // Three lines a file give 1500 rows, so report entries must not be taken for code rows.
    EXPECT_EQ(test::AllCodeRows(*engine).size(), 3u * kFiles);
}
