/*
 * Checks how a file is judged to be text, how its size is reported and how a path is split into
 * name and extension. The text cases run both on a file and on its bytes, so the two functions
 * cannot drift apart.
 */
#include "platform/files/FileSystem.h"

#include "platform/files/PathNames.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

// Files of today open with a blank line, a tab or a byte-order mark before the code; only
// what stands after those decides, for a file opened alone as for a project's entry.
TEST(IsASCIIFile, TheFirstByteAfterLeadingBlanksDecides) {
    struct Case {
        QByteArray bytes;
        bool text;
    };
    // "~" is the last character accepted, and 0x7F right after it is refused. One byte-order mark
    // is skipped; a second is judged as content and refused. The 5000 line feeds show that the
    // blanks skipped are not limited to a short first block.
    const Case cases[] = {
        {"Sub Main", true},
        {" leading space", true},
        {"~", true},
        {"\tSub", true},
        {"\r\nSub", true},
        {"\nx", true},
        {"\xEF\xBB\xBFSub", true},
        {"\xEF\xBB\xBF\r\n\tSub", true},
        {QByteArray(5000, '\n') + "Sub", true},
        {"", false},
        {"\r\n\t\n", false},
        {"\xEF\xBB\xBF", false},
        {"\x7F", false},
        {"\n\x7F", false},
        {"\xEF\xBB\xBF\xEF\xBB\xBF", false},
        {QByteArray("\0x", 2), false},
        {"\xE9t\xE9", false},
    };
    test::ScratchDir dir;
    int n = 0;
    for (const Case& c : cases) {
        const QString path = dir.WriteFile(QString("f%1.bas").arg(n++), c.bytes);
        EXPECT_EQ(IsASCIIFile(path), c.text) << c.bytes.left(20).toHex().toStdString();
        EXPECT_EQ(IsSourceText(c.bytes), c.text) << c.bytes.left(20).toHex().toStdString();
    }
    // A missing file and a folder both answer false rather than failing.
    EXPECT_FALSE(IsASCIIFile(dir.Path("missing.bas")));
    EXPECT_FALSE(IsASCIIFile(dir.Path(".")));
}

TEST(FileSizeOf, SizeOrMinusOne) {
    test::ScratchDir dir;
    EXPECT_EQ(FileSizeOf(dir.WriteFile("a.txt", QByteArray(199999, 'x'))), 199999);
    EXPECT_EQ(FileSizeOf(dir.WriteFile("e.txt", "")), 0);
    // -1 keeps a missing file apart from an empty one, whose size is 0.
    EXPECT_EQ(FileSizeOf(dir.Path("missing.txt")), -1);
}

TEST(PathNames, FileNameAndExtension) {
    struct Case {
        QString path, name, ext;
    };
    // A backslash, a slash or a drive's colon ends the folder part. The extension starts at the
    // last dot of the name alone, so "dir.v2\README" has none. It is returned in capitals, while
    // the name keeps its case.
    const Case cases[] = {
        {"C:\\VB\\MAIN.FRM", "MAIN.FRM", ".FRM"},
        {"examples/ledger/frmMain.frm", "frmMain.frm", ".FRM"},
        {"A:UTIL.bas", "UTIL.bas", ".BAS"},
        {"dir.v2\\README", "README", ""},
        {"archive.tar.Gz", "archive.tar.Gz", ".GZ"},
        {"noext", "noext", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FileNamePart(c.path), c.name) << c.path.toStdString();
        EXPECT_EQ(UpperExtension(c.path), c.ext) << c.path.toStdString();
    }
}
