// Delivering a listing to files: the range chosen, and nothing lost when a write fails.

#include "job/Deliver.h"

#include "job/NumberedPages.h"
#include "platform/files/ReplaceFile.h"
#include "render/PageStorage.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <sys/stat.h>

using namespace vellix;
using test::NumberedPages;

namespace {

// A file that can't be opened gives the same empty array as an empty file, so a comparison with
// non-empty text fails for both.
QByteArray Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Counts page objects in the raw bytes. The newline or space after the word keeps "/Type /Pages",
// the page tree, out of the count. It works only while the page objects are written uncompressed.
int PdfPageCount(const QString& path) {
    return static_cast<int>(Contents(path).count("/Type /Page\n") +
                            Contents(path).count("/Type /Page "));
}

} // namespace

TEST(WriteReplacing, AFailedWriteLeavesTheOldFileAndNoLitter) {
    test::ScratchDir dir;
    const QString target = dir.WriteFile("out.pdf", "the old listing");
    // Twelve bytes reach the temporary file before the callback reports failure. The QFile closes
    // as the callback returns, so the clean-up meets a closed file.
    const bool written = WriteReplacing(target, [](const QString& temporary) {
        QFile file(temporary);
        file.open(QIODevice::WriteOnly);
        file.write("half a listi");
        return false;
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(Contents(target), "the old listing");
    // Hidden files are listed too, so a leftover temporary file with a leading dot would show.
    EXPECT_EQ(QDir(dir.Path("")).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
}

TEST(WriteReplacing, AWholeWriteReplacesTheFileKeepingItsPermissions) {
    test::ScratchDir dir;
    const QString target = dir.WriteFile("out.pdf", "old");
    ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), 0640), 0);
    EXPECT_TRUE(WriteReplacing(target, [](const QString& temporary) {
        QFile file(temporary);
        // The write counts as whole only when all three bytes were taken.
        return file.open(QIODevice::WriteOnly) && file.write("new") == 3;
    }));
    EXPECT_EQ(Contents(target), "new");
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &after), 0);
    // The mask drops the file type bits of st_mode: a regular file's 0100640 becomes 0640.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(QDir(dir.Path("")).entryList(QDir::Files | QDir::Hidden), QStringList{"out.pdf"});
}

TEST(DeliverPdf, AnUnwritableTargetIsReportedAndTheOldFileKept) {
    test::ScratchDir dir;
    TPageStorage store;
    NumberedPages(store, 2);
    // A folder stands where the PDF should go, so the final replacement can't succeed.
    QDir().mkpath(dir.Path("folder.pdf"));
    const TJobResult r = DeliverPdf(store, dir.Path("folder.pdf"));
    EXPECT_EQ(r.Error(), TJobError::CannotWrite);
    EXPECT_EQ(r.Message(), "Unable to write to " + dir.Path("folder.pdf"));
    EXPECT_TRUE(QFileInfo(dir.Path("folder.pdf")).isDir());
    EXPECT_EQ(DeliverPdf(store, dir.Path("no/such/folder/out.pdf")).Error(),
              TJobError::CannotWrite);
}

TEST(DeliverPdf, OnlyThePagesOfTheRangeAreWritten) {
    test::ScratchDir dir;
    TPageStorage store;
    NumberedPages(store, 5);
    // Ranges count from 1 and include both ends, and 0 leaves an end open. With five pages, {4, 0}
    // gives pages 4 and 5, {0, 1} gives page 1, and {3, 99} stops at the last page and gives 3, 4
    // and 5.
    const struct {
        TPageRange range;
        int pages;
    } cases[] = {{{}, 5}, {{2, 3}, 2}, {{4, 0}, 2}, {{0, 1}, 1}, {{3, 99}, 3}};
    for (const auto& c : cases) {
        const QString path = dir.Path("out.pdf");
        ASSERT_TRUE(DeliverPdf(store, path, c.range).Ok());
        EXPECT_EQ(PdfPageCount(path), c.pages) << c.range.From << "-" << c.range.To;
    }
    // A range that begins after the last page is refused before a file is created.
    EXPECT_EQ(DeliverPdf(store, dir.Path("none.pdf"), {6, 0}).Error(), TJobError::EmptyRange);
    EXPECT_FALSE(QFile::exists(dir.Path("none.pdf")));
}

TEST(DeliverPng, PicturesAreNamedByTheirPageNumber) {
    test::ScratchDir dir;
    TPageStorage store;
    NumberedPages(store, 4);
    ASSERT_TRUE(DeliverPng(store, dir.Path("png"), 0.25, {2, 3}).Ok());
    // The numbers are those of the pages in the store, not of their place in the range, so the
    // first picture is 002.
    EXPECT_EQ(QDir(dir.Path("png")).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"page-002.png", "page-003.png"}));
}

TEST(CheckOutputIsNotInput, AnyNameThatReachesTheInputIsRefused) {
    test::ScratchDir dir;
    const QString input = dir.WriteFile("code.pdf", "Sub Main ()\r\n");
    QFile::link(input, dir.Path("link.pdf"));
    // The folder must exist for "sub/../code.pdf" to resolve to the input on disk.
    QDir().mkpath(dir.Path("sub"));
    for (const QString& output : {input, dir.Path("link.pdf"), dir.Path("sub/../code.pdf")}) {
        const TJobResult r = CheckOutputIsNotInput(output, input);
        EXPECT_EQ(r.Error(), TJobError::OutputIsInput) << output.toStdString();
        EXPECT_EQ(r.ExitStatus(), 1);
    }
    // Neither of these two outputs exists yet, and a missing output is accepted.
    EXPECT_TRUE(CheckOutputIsNotInput(dir.Path("other.pdf"), input).Ok());
    EXPECT_TRUE(CheckOutputIsNotInput(dir.Path("new.pdf"), input).Ok());
}
