#include "platform/files/WindowsPath.h"

#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>

using namespace vellix;

namespace {

// The tree every case looks into; names as a Linux checkout of a Windows project has them.
struct Tree {
    test::ScratchDir dir;
    QString root;
    Tree() {
        dir.WriteFile("common/Utils.bas", "Sub A ()\r\n");
        dir.WriteFile("proj/sub/Main.frm", "VERSION 5.00\r\n");
        dir.WriteFile("Name With Spaces (1)/Form (2).frm", "x");
        dir.WriteFile("clash", "a file named like the folder below");
        dir.WriteFile("CLASH/inner.bas", "x");
        root = QDir(dir.Path(".")).absolutePath();
    }
    QString At(const QString& relative) const { return root + u'/' + relative; }
};

} // namespace

TEST(WindowsPath, ComponentsMatchInAnyCase) {
    Tree tree;
    struct Case {
        QString path;     // under the tree's root unless it starts with a drive or is empty
        QString expected; // under the tree's root; empty: not found
    };
    const Case cases[] = {
        {"proj\\sub\\..\\..\\Common\\UTILS.BAS", "common/Utils.bas"},
        {"proj/sub/Main.frm", "proj/sub/Main.frm"},
        {"PROJ\\.\\SUB\\main.FRM", "proj/sub/Main.frm"},
        {"proj\\\\sub\\\\MAIN.FRM", "proj/sub/Main.frm"},
        {"NAME WITH SPACES (1)\\form (2).FRM", "Name With Spaces (1)/Form (2).frm"},
        {"missing\\..\\common\\utils.bas", "common/Utils.bas"},
        {"clash\\INNER.BAS", "CLASH/inner.bas"},
        {"common\\Nope.bas", ""},
        {"common\\Utils.bas\\more", ""},
        {"comm\\Utils.bas", ""},
    };
    for (const Case& c : cases) {
        const QString got = ResolveWindowsPath(tree.At(c.path));
        if (c.expected.isEmpty())
            EXPECT_TRUE(got.isEmpty()) << c.path.toStdString() << " -> " << got.toStdString();
        else
            EXPECT_EQ(QDir::cleanPath(got), tree.At(c.expected)) << c.path.toStdString();
    }
}

TEST(WindowsPath, ParentOfTheRootIsTheRoot) {
    Tree tree;
    QString climb = tree.root;
    for (int i = 0; i < 40; ++i)
        climb += u"\\..";
    // From far above the root, back down to the file through the whole absolute path.
    const QString path = climb + tree.At("COMMON\\utils.bas");
    EXPECT_EQ(ResolveWindowsPath(path), tree.At("common/Utils.bas"));
    EXPECT_EQ(QDir(ResolveWindowsPath(climb)).canonicalPath(), "/");
}

TEST(WindowsPath, DrivesResolveOnlyThroughTheMap) {
    Tree tree;
    const TDriveMap drives{{u'C', tree.root}, {u'e', tree.At("proj")}};
    struct Case {
        QString path, expected;
    };
    const Case cases[] = {
        {"C:\\COMMON\\utils.bas", "common/Utils.bas"},
        {"c:\\common\\Utils.bas", "common/Utils.bas"},
        {"E:\\SUB\\MAIN.FRM", "proj/sub/Main.frm"},
        {"C:common\\utils.bas", "common/Utils.bas"},
        // A drive's root has no parent: ".." cannot leave the mapped folder.
        {"E:\\..\\..\\sub\\main.frm", "proj/sub/Main.frm"},
        {"E:\\..\\common\\utils.bas", ""},
        {"D:\\common\\utils.bas", ""},
        {"1:\\common\\utils.bas", ""},
    };
    for (const Case& c : cases) {
        const QString got = ResolveWindowsPath(c.path, drives);
        if (c.expected.isEmpty())
            EXPECT_TRUE(got.isEmpty()) << c.path.toStdString() << " -> " << got.toStdString();
        else
            EXPECT_EQ(got, tree.At(c.expected)) << c.path.toStdString();
    }
    EXPECT_TRUE(ResolveWindowsPath("C:\\common\\utils.bas").isEmpty()) << "no map, no drive";
    EXPECT_TRUE(ResolveWindowsPath("C:\\x", {{u'C', tree.At("gone")}}).isEmpty());
}

TEST(WindowsPath, OddInputIsNotFound) {
    Tree tree;
    QString nul = tree.At("common");
    nul += QChar(u'\0');
    nul += u"\\Utils.bas";
    QString deep = tree.root;
    for (int i = 0; i < 20000; ++i)
        deep += u"\\common";
    const QString odd[] = {
        "", nul, deep, tree.At(QString(5000, u'x')), tree.At("common\\" + QString(300, u'U')),
    };
    for (const QString& path : odd)
        EXPECT_TRUE(ResolveWindowsPath(path).isEmpty()) << path.left(80).toStdString();
}

TEST(WindowsPath, AnExistingPathComesBackAsWritten) {
    Tree tree;
    // Two names that differ only in case: Windows could not hold both, Linux can, and the one
    // written exactly wins.
    tree.dir.WriteFile("common/UTILS.BAS", "x");
    EXPECT_EQ(ResolveWindowsPath(tree.At("common/UTILS.BAS")), tree.At("common/UTILS.BAS"));
    EXPECT_EQ(ResolveWindowsPath(tree.At("common/Utils.bas")), tree.At("common/Utils.bas"));
    const QString either = ResolveWindowsPath(tree.At("common/utils.BAS"));
    EXPECT_TRUE(either == tree.At("common/UTILS.BAS") || either == tree.At("common/Utils.bas"));
}
