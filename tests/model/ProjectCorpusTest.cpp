// Real projects written by other people, where the corpus is beside this checkout: every
// entry whose file is on disk (in whatever letter case) must be in the model, every other
// entry must be reported as left out. The files on disk are found here by a plain walk of
// the corpus, independent of the reader's path resolution.

#include "model/ProjectFile.h"
#include "model/SourceMgt.h"
#include "platform/files/PathNames.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

using namespace vellix;

namespace {

QString Folded(const QString& path) {
    return QDir::cleanPath(path).toCaseFolded();
}

// Lines a user reads as naming a file: VB's file keys, or a bare name that is no "[section]".
bool NamesAFile(const QString& line) {
    const qsizetype equals = line.indexOf(u'=');
    if (equals < 0) return !line.startsWith(u'[');
    const QString key = line.left(equals);
    return key == u"Form" || key == u"Module" || key == u"Class" || key == u"UserControl" ||
           key == u"PropertyPage" || key == u"UserDocument";
}

struct Corpus {
    QString root;
    QStringList projects;
    QHash<QString, QString> filesByFolded; // case-folded clean path -> path on disk

    explicit Corpus(const QString& path) : root(QDir(path).absolutePath()) {
        QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            filesByFolded.insert(Folded(file), file);
            const QString ext = UpperExtension(file);
            if (ext == u".VBP" || ext == u".MAK") projects.append(file);
        }
        projects.sort();
    }

    // The file a project entry names, or empty: its Windows path taken apart by hand.
    QString FileOnDisk(const QString& fullName) const {
        QString path = fullName;
        path.replace(u'\\', u'/');
        return filesByFolded.value(Folded(path));
    }
};

} // namespace

TEST(ProjectCorpus, EveryEntryIsFoundOrReported) {
    const QString corpusPath = test::SourcePath("../shared/corpus");
    if (!QFileInfo::exists(corpusPath)) GTEST_SKIP() << "the corpus is not beside this checkout";
    const Corpus corpus(corpusPath);
    ASSERT_FALSE(corpus.projects.isEmpty());

    int found = 0;
    int reported = 0;
    for (const QString& project : corpus.projects) {
        SCOPED_TRACE(project.toStdString());
        TSourceMgt model;
        const auto result = ReadProjectFile(model, project, {}, {});
        ASSERT_TRUE(result.Opened);
        EXPECT_TRUE(result.Valid);

        const QString dir = QFileInfo(project).absolutePath() + u'/';
        size_t nextFile = 0;
        size_t nextLeftOut = 0;
        for (qsizetype i = 0; i < model.ProjectLines.size(); ++i) {
            const QString& line = model.ProjectLines[i];
            const TProjectLine entry = ClassifyProjectLine(line);
            if (entry.Kind == TProjectLineKind::None || entry.Text.isEmpty()) continue;
            SCOPED_TRACE(line.toStdString());
            const QString onDisk =
                corpus.FileOnDisk(entry.Text.contains(u":\\") ? entry.Text : dir + entry.Text);
            const QString ext = UpperExtension(line);
            if (!onDisk.isEmpty() && ext != u".DLL" && ext != u".VBX") {
                ASSERT_LT(nextFile, model.Files.size()) << "an entry on disk is missing";
                EXPECT_EQ(Folded(model.Files[nextFile]->LocalPath), Folded(onDisk));
                ++nextFile;
                ++found;
            } else if (NamesAFile(line)) {
                ASSERT_LT(nextLeftOut, result.LeftOut.size()) << "a missing entry is unreported";
                EXPECT_EQ(result.LeftOut[nextLeftOut].LineIndex, i);
                ++nextLeftOut;
                ++reported;
            }
        }
        EXPECT_EQ(nextFile, model.Files.size());
        EXPECT_EQ(nextLeftOut, result.LeftOut.size());
    }
    EXPECT_GT(found, 0);
    EXPECT_GT(reported, 0);
}

// The same module named by a VB3/4 ".MAK" and by a VB6 ".vbp"; it starts with a blank line.
TEST(ProjectCorpus, BothFormatsOfOneProjectKeepTheirModules) {
    const QString folder = test::SourcePath("../shared/corpus/RizkyKhapidsyah__SK-MCI-Rec__VB6");
    if (!QFileInfo::exists(folder)) GTEST_SKIP() << "the corpus is not beside this checkout";
    for (const char* name : {"PROJECT1.MAK", "Project1.vbp"}) {
        SCOPED_TRACE(name);
        TSourceMgt model;
        const auto result = ReadProjectFile(model, folder + u'/' + name, {}, {});
        EXPECT_TRUE(result.Valid);
        ASSERT_EQ(model.FileCount(), 2);
        EXPECT_EQ(model.Files[0]->FileName, "FORM1.FRM");
        EXPECT_EQ(model.Files[1]->FileName, "MCI_REC.BAS");
        model.Analyze(nullptr, nullptr);
        EXPECT_FALSE(model.Files[1]->Procs.empty());
        EXPECT_GT(model.Files[1]->LineCount, 1);
    }
}
