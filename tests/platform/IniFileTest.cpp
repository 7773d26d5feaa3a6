/*
 * Pins how TIniFile reads an INI file and what bytes it leaves after a write. The read tests put a
 * small file into a scratch folder, build a reader on it and compare single values. The write
 * tests go through a TIniFile and then look at the bytes on disk, at a value read by a fresh
 * TIniFile, or at both, so that what the writing object remembers cannot stand in for the file.
 * Where a write must fail, a refusing folder or a size limit is set up first, and the tests expect
 * false, the error text and the old bytes.
 */
#include "platform/settings/IniFile.h"

#include "platform/FileSizeLimit.h"
#include "platform/ForeignFolder.h"
#include "platform/ReadOnlyFolder.h"
#include "TestSupport.h"

#include <csignal>
#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/resource.h>

using namespace vellix;

namespace {

// Gives an empty array for a file that cannot be opened as well as for an empty one, so a
// comparison with expected bytes that are not empty also shows that the file exists.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using test::FileSizeLimit;

} // namespace

// In the last row the value is 253 letters, two blanks and "yz", 257 characters in all. The cut at
// 255 leaves the letters and both blanks, and the blanks then go, so 253 characters come back.
TEST(IniFileRead, FindsValuesByTheFileRules) {
    struct Case {
        const char* what;
        QByteArray ini;
        const char* section;
        const char* key;
        QString expected; // "<default>" when the reader's default must come back
    };
    // No file below holds this text as a value, so getting it back means the key was not found. An
    // empty string could not show that, because "K=" is a found key with an empty value.
    const QString def = QStringLiteral("<default>");
    const QString long300(300, u'x');
    // Sections whose names differ only in case are read as one, in file order: with K=1 and K=2
    // under [A] and K=3 under [a], the answer is 1.
    const Case cases[] = {
        {"names in any case", "[brackets]\ncolor=255\n", "BRACKETS", "Color", "255"},
        {"blanks around name and value", "[A]\n  Key  =  some value  \n", "a", "key", "some value"},
        {"blanks inside the header", "[ PROJECT INFO ]\nProject Name=Ledger\n", "project info",
         "project name", "Ledger"},
        {"value holding =", "[A]\nK=a=b\n", "A", "K", "a=b"},
        {"quotes stay", "[A]\nK=\"x\"\n", "A", "K", "\"x\""},
        {"empty value is a value", "[A]\nK=\n", "A", "K", ""},
        {"comments are no keys", "[A]\n;K=1\n#K=2\nK=3\n", "A", "K", "3"},
        {"first key of a name wins", "[A]\nK=1\nK=2\n[a]\nK=3\n", "A", "K", "1"},
        {"a repeated section adds keys", "[A]\nX=1\n[a]\nY=2\n", "A", "Y", "2"},
        {"keys before any section belong to none", "K=1\n[A]\n", "A", "K", def},
        {"no such key", "[A]\nK=1\n", "A", "Q", def},
        {"no such section", "[A]\nK=1\n", "B", "K", def},
        {"header without bracket", "[A\nK=1\n", "A", "K", "1"},
        {"CR line ends", "[A]\rK=1\rL=2\r", "A", "L", "2"},
        {"CR LF line ends", "[A]\r\nK=1\r\nL=2", "A", "L", "2"},
        {"Windows-1252 bytes", "[A]\nK=caf\xE9\n", "A", "K", QStringLiteral("caf\u00E9")},
        {"UTF-8 with a byte-order mark", "\xEF\xBB\xBF[A]\nK=\xC3\xA9t\xC3\xA9\n", "A", "K",
         QStringLiteral("\u00E9t\u00E9")},
        {"cut to 255 characters", "[A]\nK=" + long300.toLatin1() + "\n", "A", "K",
         long300.left(255)},
        // A blank at the cut would be lost by the next write, which stores values trimmed.
        {"no blank left at the end of a cut",
         "[A]\nK=" + QByteArray(253, 'x') + "  yz\n", "A", "K", QString(253, u'x')},
    };
    test::ScratchDir dir;
    int n = 0;
    for (const Case& c : cases) {
        // A new name for each case, f0.ini, f1.ini and so on, and a new reader, so no case can see
        // the file of another.
        const TIniFile ini(dir.WriteFile(QString("f%1.ini").arg(n++), c.ini));
        EXPECT_EQ(ini.ReadString(c.section, c.key, def), c.expected) << c.what;
    }
}

TEST(IniFileRead, IntegersAndBooleans) {
    struct Case {
        const char* value;
        std::int32_t expected; // 77 is the default
    };
    // Decimals must fit a signed 32-bit number, while hex digits may fill all 32 bits: 0xFFFFFFFF
    // is -1, but 2147483648 gives the default instead of wrapping. The smallest value is spelled
    // as a subtraction because 2147483648 alone does not fit an int.
    const Case cases[] = {
        {"4", 4},
        {"-12", -12},
        {"007", 7},
        {"0x4", 4},
        {"0X1f", 31},
        {"0xFFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"2147483648", 77},
        {"0x100000000", 77},
        {"+12", 77},
        {"12abc", 77},
        {"four", 77},
        {"", 77},
        {"0x", 77},
        {"-", 77},
        {"-0x4", 77},
        {"1 2", 77},
        {"0x4g", 77},
        {" 9 ", 9},
    };
    test::ScratchDir dir;
    for (const Case& c : cases) {
        const TIniFile ini(dir.WriteFile("i.ini", QByteArray("[A]\nK=") + c.value + "\n"));
        // The quotes in the message make an empty value or one with blanks visible when a case
        // fails.
        EXPECT_EQ(ini.ReadInteger("A", "K", 77), c.expected) << '"' << c.value << '"';
    }

    // A flag is read as a number, and any number but zero is true. The first three defaults are
    // the opposite of the expected answer, so a default cannot pass for a value read; "yes" is no
    // number, so it is asked with both defaults and must follow each.
    const TIniFile flags(dir.WriteFile("b.ini", "[A]\nTwo=2\nZero=0\nMinus=-1\nYes=yes\n"));
    EXPECT_TRUE(flags.ReadBool("A", "Two", false));
    EXPECT_FALSE(flags.ReadBool("A", "Zero", true));
    EXPECT_TRUE(flags.ReadBool("A", "Minus", false));
    EXPECT_TRUE(flags.ReadBool("A", "Yes", true));
    EXPECT_FALSE(flags.ReadBool("A", "Yes", false));
    EXPECT_TRUE(flags.ReadBool("A", "Absent", true));
}

TEST(IniFileRead, AbsentUnreadableAndOddFilesGiveDefaults) {
    test::ScratchDir dir;
    // A folder under the file's name exists but cannot be read as a file, unlike the missing path
    // and the empty one. All three must behave like a file without sections.
    QDir().mkpath(dir.Path("folder.ini"));
    for (const QString& path : {dir.Path("missing.ini"), dir.Path("folder.ini"), QString()}) {
        const TIniFile ini(path);
        EXPECT_EQ(ini.ReadString("A", "K", "d"), "d") << path.toStdString();
        EXPECT_EQ(ini.ReadInteger("A", "K", 5), 5);
        EXPECT_FALSE(ini.SectionExists("A"));
    }
}

// Names are matched without regard to case, but the line found keeps its own spelling and the
// blanks around "=". Only the value changes, here from 1 to 0, which is how false is stored.
TEST(IniFileWrite, UpdateKeepsTheNameAndSpacingOfTheLine) {
    test::ScratchDir dir;
    const QString path = dir.WriteFile("Vellix.INI", "[PageLayout]\nTwoPage = 1\nHeader=x\n");
    TIniFile ini(path);
    ASSERT_TRUE(ini.WriteBool("PAGELAYOUT", "twopage", false));
    EXPECT_EQ(FileBytes(path), "[PageLayout]\nTwoPage = 0\nHeader=x\n");
    // The default is true, so false can only come from the value just written, seen by the same
    // object.
    EXPECT_FALSE(ini.ReadBool("pagelayout", "TWOPAGE", true));
    EXPECT_TRUE(ini.ErrorText().isEmpty());
}

TEST(IniFileWrite, AValueWithBlanksAroundItIsWrittenAsItReadsAndNeverGrows) {
    test::ScratchDir dir;
    // The line already has one blank after "=", and the value written below begins with one too.
    // If each write stored that blank as well, three passes would leave four blanks here.
    const QString path = dir.WriteFile("Vellix.INI", "[FONTS]\nHeader= Sub Name - 1/2/27\n");
    TIniFile ini(path);
    // The font dialog writes its header sample, " Sub Name - ...", at every OK.
    for (int ok = 0; ok < 3; ++ok)
        ASSERT_TRUE(ini.WriteString("FONTS", "Header", " Sub Name - 1/2/27 "));
    EXPECT_EQ(FileBytes(path), "[FONTS]\nHeader= Sub Name - 1/2/27\n");
    EXPECT_EQ(ini.ReadString("FONTS", "Header", {}), "Sub Name - 1/2/27");
    // Footer is not in the file yet, so this takes the path that adds a line. The two leading
    // blanks must not read back there either.
    ASSERT_TRUE(ini.WriteString("FONTS", "Footer", "  Page 1"));
    EXPECT_EQ(ini.ReadString("FONTS", "Footer", {}), "Page 1");
}

TEST(IniFileWrite, AValueWrittenAgainLeavesTheFileAsItWas) {
    // Blanks around a value do not read back, so they are not stored: the line keeps its own
    // spacing after "=" and no rewrite adds to it.
    test::ScratchDir dir;
    // Two blanks follow "=" and one ends the line. A write keeps the two in front, which belong to
    // the line, and drops the one at the end with the old value.
    const QString path = dir.WriteFile("Vellix.INI", "[FONTS]\nHeader=  Sub Name \n");
    TIniFile ini(path);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(ini.WriteString("FONTS", "Header", " Sub Name - 1/2/26 "));
        EXPECT_EQ(FileBytes(path), "[FONTS]\nHeader=  Sub Name - 1/2/26\n") << i;
    }
    EXPECT_EQ(TIniFile(path).ReadString("fonts", "header", ""), "Sub Name - 1/2/26");
    // A new line has no spacing of its own to keep, so the tab and the blank before the text are
    // simply dropped.
    ASSERT_TRUE(ini.WriteString("FONTS", "Footer", "\t Page 1"));
    EXPECT_EQ(FileBytes(path), "[FONTS]\nHeader=  Sub Name - 1/2/26\nFooter=Page 1\n");
}

TEST(IniFileWrite, EveryValueWrittenBackReadsAsItWasRead) {
    // A section header without its bracket, Windows-1252 letters, bytes 0x7F and 0xFF, and a
    // value longer than any value read, whose cut falls on a blank.
    const QString path = test::FixturePath("settings/cut-value-ends-in-blank.ini");
    test::ScratchDir dir;
    QFile::copy(path, dir.Path("Vellix.INI"));
    const QString copy = dir.Path("Vellix.INI");
    // The copy may take over the fixture's permissions, so the owner is given read and write
    // access whatever those are.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // The default differs from any empty value, and the check below stops the test if the key is
    // not found. Otherwise the rest would only write and compare the default itself.
    const QString read = TIniFile(copy).ReadString("", "t", "<absent>");
    ASSERT_NE(read, "<absent>");
    EXPECT_LE(read.size(), TIniFile::kMaxTextLength);
    TIniFile ini(copy);
    ASSERT_TRUE(ini.WriteString("", "t", read));
    EXPECT_EQ(TIniFile(copy).ReadString("", "t", "<absent>"), read);
    // The first write may shorten the line to the value as it was cut on reading, so the bytes are
    // taken after it. Only the second write has to leave them unchanged.
    const QByteArray written = FileBytes(copy);
    ASSERT_TRUE(ini.WriteString("", "t", read));
    EXPECT_EQ(FileBytes(copy), written);
}

TEST(IniFileWrite, AFileWithTwoByteOrderMarksReadsBackWhatWasWritten) {
    // Two marks, then bytes that are not UTF-8: past the first mark the file is Windows-1252,
    // and the second mark is three letters of its first line. Written back as those three
    // bytes, the next read would drop them as a mark, turning "[" into a section of its own.
    test::ScratchDir dir;
    const QString copy = dir.Path("Vellix.INI");
    QFile::copy(test::FixturePath("settings/two-byte-order-marks.ini"), copy);
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // The second pass rewrites the file that the first pass wrote, which is where a mark written
    // back wrongly would show. Each step uses a new TIniFile, so each has to read the file from
    // disk.
    for (const char* value : {"v0", "v1"}) {
        ASSERT_TRUE(TIniFile(copy).WriteString("", "K", value));
        EXPECT_EQ(TIniFile(copy).ReadString("", "K", "<absent>"), value);
    }
}

TEST(IniFileWrite, NewKeysAndSectionsInTheWritersCase) {
    test::ScratchDir dir;
    const QString path = dir.WriteFile(
        "Vellix.INI", "[PageLayout]\r\nHeader=x\r\n\r\n; the fonts\r\n[Code]\r\nTName=arial");
    TIniFile ini(path);
    // The new key joins the section found as [PageLayout], whose header keeps its spelling.
    // MARGINS does not exist, so it is added at the end in the writer's case, with a blank line
    // before it.
    ASSERT_TRUE(ini.WriteString("pagelayout", "Footer", "%p"));
    ASSERT_TRUE(ini.WriteInteger("MARGINS", "Left", 40));
    // The key goes after the section's last key, not after the comment that leads into the
    // next section; the file keeps its CR LF and its missing final line end.
    EXPECT_EQ(FileBytes(path), "[PageLayout]\r\nHeader=x\r\nFooter=%p\r\n\r\n; the fonts\r\n"
                               "[Code]\r\nTName=arial\r\n\r\n[MARGINS]\r\nLeft=40");
}

TEST(IniFileWrite, CommentsAndUnknownLinesSurvive) {
    const QByteArray original = "; written by hand\n"
                                "stray=before any section\n"
                                "[BRACKETS]\n"
                                "# another comment style\n"
                                "If=1\n"
                                "this line means nothing\n"
                                "[Unknown Section]\n"
                                "Anything = at all\n"
                                "[brackets]\n"
                                "Do=0\n"
                                "; trailing comment\n";
    test::ScratchDir dir;
    const QString path = dir.WriteFile("Vellix.INI", original);
    TIniFile ini(path);
    // The key is found in the second of the two sections named brackets and changed there. A key
    // that is in neither, such as For below, is added to the first one, right after its last key
    // and before the line that means nothing.
    ASSERT_TRUE(ini.WriteBool("brackets", "do", true));
    ASSERT_TRUE(ini.WriteBool("Brackets", "For", false));
    EXPECT_EQ(FileBytes(path), "; written by hand\n"
                               "stray=before any section\n"
                               "[BRACKETS]\n"
                               "# another comment style\n"
                               "If=1\n"
                               "For=0\n"
                               "this line means nothing\n"
                               "[Unknown Section]\n"
                               "Anything = at all\n"
                               "[brackets]\n"
                               "Do=1\n"
                               "; trailing comment\n");
}

TEST(IniFileWrite, FailureInAReadOnlyFolderLeavesTheFileWhole) {
    test::ScratchDir scratch;
    const QString folder = scratch.Path("locked");
    QDir().mkpath(folder);
    const QByteArray original = "; keep me\n[GENERAL]\nTabsToSpaces=3\n";
    const QString path = folder + "/Vellix.INI";
    // The file has to be written before the folder is locked, since it could not be created
    // afterwards.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(original);
    file.close();

    test::ReadOnlyFolder locked(folder);
    // Permissions do not stop every user, root for one, so the refusal is tried out first and the
    // test is skipped where it does not happen.
    if (!locked.Refuses())
        GTEST_SKIP() << "this machine lets the test write into a read-only folder";
    TIniFile ini(path);
    EXPECT_FALSE(ini.WriteInteger("GENERAL", "TabsToSpaces", 4));
    EXPECT_EQ(ini.ErrorText(), "Unable to write to " + path);
    EXPECT_EQ(FileBytes(path), original);
    // Only the old file may be there: a failed write must leave no half-made file beside it.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"Vellix.INI"});
    // The object must not go on answering with the 4 it failed to store.
    EXPECT_EQ(ini.ReadInteger("GENERAL", "TabsToSpaces", 0), 3);
}

TEST(IniFileWrite, RefusedWritesReportTheFileName) {
    test::ScratchDir dir;
    // A name that is a folder, a file name holding "%s", and names that could not be read
    // back as the same key.
    QDir().mkpath(dir.Path("folder.ini"));
    TIniFile folder(dir.Path("folder.ini"));
    EXPECT_FALSE(folder.WriteString("A", "K", "v"));
    EXPECT_EQ(folder.ErrorText(), "Unable to write to " + dir.Path("folder.ini"));

    // The "%s" must show up in the error text as it stands, which it would not if the path were
    // used as a format string.
    const QString odd = dir.WriteFile("100%s.ini", "[A]\nK=1\n");
    TIniFile ini(odd);
    // Each of these would read back as something else. "a=b" with the value v would make the line
    // "a=b=v", which is key a with the value "b=v"; ";k" would be a comment, "[k" a header, and "
    // k" would lose its blank.
    for (const char* key : {"", "a=b", ";k", "[k", " k"})
        EXPECT_FALSE(ini.WriteString("A", key, "v")) << key;
    EXPECT_FALSE(ini.WriteString("A]", "K", "v"));
    EXPECT_EQ(ini.ErrorText(), "Unable to write to " + odd);
    EXPECT_EQ(FileBytes(odd), "[A]\nK=1\n");

    // The braces matter: with parentheses around QString() this line would declare a function, not
    // an object.
    TIniFile nameless{QString()};
    EXPECT_FALSE(nameless.WriteBool("A", "K", true));
}

TEST(IniFileWrite, LineBreaksInAValueCannotAddKeys) {
    test::ScratchDir dir;
    const QString path = dir.Path("Vellix.INI");
    TIniFile ini(path);
    // Each line break character becomes one blank, so the CR LF after x turns into two blanks and
    // the single LF after [B] into one. The whole text stays on the line of K.
    ASSERT_TRUE(ini.WriteString("A", "K", "x\r\n[B]\nEvil=1"));
    const TIniFile reread(path);
    EXPECT_EQ(reread.ReadString("A", "K", ""), "x  [B] Evil=1");
    EXPECT_FALSE(reread.SectionExists("B"));
}

TEST(IniFileWrite, CreatesTheFolderOnTheFirstWrite) {
    test::ScratchDir dir;
    const QString path = dir.Path("config/vellix/Vellix.INI");
    TIniFile ini(path);
    ASSERT_TRUE(ini.WriteString("PAGELAYOUT", "Header", "Ledger"));
    // The first section of a new file gets no blank line before it, unlike one added after other
    // sections.
    EXPECT_EQ(FileBytes(path), "[PAGELAYOUT]\nHeader=Ledger\n");
}

TEST(IniFileWrite, TwoWritersOfOneFileLoseNothing) {
    test::ScratchDir dir;
    const QString path = dir.Path("Vellix.INI");
    // Both objects exist before the file does. The third write comes from the one that never saw
    // Two, so a write has to start from the file as it is now and not from what the object read
    // earlier.
    TIniFile first(path), second(path);
    ASSERT_TRUE(first.WriteString("A", "One", "1"));
    ASSERT_TRUE(second.WriteString("A", "Two", "2"));
    ASSERT_TRUE(first.WriteString("A", "Three", "3"));
    EXPECT_EQ(FileBytes(path), "[A]\nOne=1\nTwo=2\nThree=3\n");
}

TEST(IniFileWrite, KeepsTheEncodingUnlessATextNeedsMore) {
    test::ScratchDir dir;
    const QString path = dir.WriteFile("Vellix.INI", "; caf\xE9\n[A]\n");
    TIniFile ini(path);
    // Windows-1252 has the euro sign as the byte 0x80, so the file can keep its encoding and the
    // 0xE9 of the comment stays as it is.
    ASSERT_TRUE(ini.WriteString("A", "Euro", QStringLiteral("\u20AC")));
    EXPECT_EQ(FileBytes(path), "; caf\xE9\n[A]\nEuro=\x80\n");
    // A letter Windows-1252 has no byte for turns the file into UTF-8, every letter kept.
    ASSERT_TRUE(ini.WriteString("A", "Name", QStringLiteral("\u0141\u00F3d\u017A")));
    // The literal is split before the d because d is a hex digit and would otherwise be taken into
    // the escape \xB3.
    EXPECT_EQ(FileBytes(path), "; caf\xC3\xA9\n[A]\nEuro=\xE2\x82\xAC\nName=\xC5\x81\xC3\xB3"
                               "d\xC5\xBA\n");
    EXPECT_EQ(TIniFile(path).ReadString("A", "Euro", ""), QStringLiteral("\u20AC"));
}

TEST(IniFileWrite, WritesThroughASymbolicLink) {
    test::ScratchDir dir;
    const QString target = dir.WriteFile("dotfiles/Vellix.INI", "[A]\nK=1\n");
    const QString link = dir.Path("Vellix.INI");
    ASSERT_TRUE(QFile::link(target, link));
    TIniFile ini(link);
    ASSERT_TRUE(ini.WriteString("A", "K", "2"));
    // Putting a new file in place of the link would cut it off from its target, so the link must
    // still be one and the target must hold the new value.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(FileBytes(target), "[A]\nK=2\n");
}

TEST(IniFileWrite, AWriteStoppedAtAnyByteLeavesTheOldFileWhole) {
    test::ScratchDir dir;
    const QByteArray original = "; keep me\n[GENERAL]\nTabsToSpaces=3\n";
    const QString path = dir.WriteFile("Vellix.INI", original);
    // This is 51 bytes long, so the limits tried run from 0 to 50. A limit of 51 would let the
    // whole file through.
    const QByteArray replaced = "; keep me\n[GENERAL]\nTabsToSpaces=3\nNextLineInd=-->\n";
    // Stopped before the first byte, in the middle and before the last byte of the new file.
    for (rlim_t stop = 0; stop < static_cast<rlim_t>(replaced.size()); ++stop) {
        TIniFile ini(path);
        bool written = true;
        {
            // The limit holds for every file of the process, so the inner block ends it before the
            // checks run.
            FileSizeLimit full(stop);
            written = ini.WriteString("General", "NextLineInd", "-->");
        }
        EXPECT_FALSE(written) << "stopped at byte " << stop;
        EXPECT_EQ(ini.ErrorText(), "Unable to write to " + path);
        EXPECT_EQ(FileBytes(path), original) << "stopped at byte " << stop;
        // Hidden files are listed too, so a leftover under a name with a leading dot would be
        // noticed.
        EXPECT_EQ(QDir(dir.Path("")).entryList(QDir::Files | QDir::Hidden),
                  QStringList{"Vellix.INI"});
        EXPECT_EQ(ini.ReadString("GENERAL", "NextLineInd", "=>"), "=>");
    }
    TIniFile ini(path);
    // The same write without a limit succeeds, so the failures above came from the limit. Its
    // bytes also confirm the length that the loop counted on.
    ASSERT_TRUE(ini.WriteString("General", "NextLineInd", "-->"));
    EXPECT_EQ(FileBytes(path), replaced);
}

TEST(IniFileWrite, ARefusedRenameLeavesTheOldFileWhole) {
    test::ScratchDir scratch;
    const QByteArray original = "[GENERAL]\nTabsToSpaces=3\n";
    // New files can be made in this folder, so a write gets as far as replacing the old file and
    // fails only there. A file made on the way has to be removed again, which the folder listing
    // below checks.
    test::ForeignFolder shared(scratch.Path("shared"), "Vellix.INI", original);
    if (!shared.Refuses()) GTEST_SKIP() << "this machine lets the test replace another user's file";
    TIniFile ini(shared.FilePath());
    EXPECT_FALSE(ini.WriteInteger("GENERAL", "TabsToSpaces", 4));
    EXPECT_EQ(ini.ErrorText(), "Unable to write to " + shared.FilePath());
    EXPECT_EQ(FileBytes(shared.FilePath()), original);
    EXPECT_EQ(QDir(scratch.Path("shared")).entryList(QDir::Files | QDir::Hidden),
              QStringList{"Vellix.INI"});
    EXPECT_EQ(ini.ReadInteger("GENERAL", "TabsToSpaces", 0), 3);
}

TEST(IniFileWrite, AFolderThatCannotBeMadeIsReported) {
    test::ScratchDir scratch;
    const QString locked = scratch.Path("locked");
    QDir().mkpath(locked);
    const QString plain = scratch.WriteFile("plain", "not a folder");
    test::ReadOnlyFolder readOnly(locked);
    if (!readOnly.Refuses())
        GTEST_SKIP() << "this machine lets the test write into a read-only folder";
    // Below a folder that refuses new entries, and below a file.
    for (const QString& path : {locked + "/vellix/Vellix.INI", plain + "/vellix/Vellix.INI"}) {
        // In the first path the missing folder cannot be created, and in the second a plain file
        // stands where a folder is needed. Both must end in the same error text as any other
        // failed write.
        TIniFile ini(path);
        EXPECT_FALSE(ini.WriteString("PAGELAYOUT", "Header", "Ledger")) << path.toStdString();
        EXPECT_EQ(ini.ErrorText(), "Unable to write to " + path);
    }
    EXPECT_TRUE(QDir(locked).isEmpty());
    EXPECT_EQ(FileBytes(plain), "not a folder");
}

TEST(IniFileWrite, AWriteThatLeavesOnlyUtf8BytesKeepsTheOtherLetters) {
    // The \xFF makes the file Windows-1252, so "\xC3\xA9" reads as two letters. Once the
    // write replaces the \xFF, the same bytes would read as UTF-8, one letter: the file
    // must be written so that they still read as two.
    test::ScratchDir dir;
    const QString path = dir.WriteFile("Vellix.INI", "[Project Info]\nClient Name=Caf\xC3\xA9\n"
                                                     "[General]\nNextLineInd=\xFF\n");
    const QString client = QStringLiteral("Caf\u00C3\u00A9");
    // Makes sure the two bytes start out as two letters; if they already read as one, the rest
    // would show nothing.
    ASSERT_EQ(TIniFile(path).ReadString("project info", "client name", ""), client);
    TIniFile ini(path);
    // The new value is plain ASCII, so 0xC3 0xA9 would be the only other bytes left, and those are
    // valid UTF-8 for a single letter. The checks go by what a new reader finds and leave open
    // which bytes achieve it.
    ASSERT_TRUE(ini.WriteString("General", "NextLineInd", "=>"));
    const TIniFile reread(path);
    EXPECT_EQ(reread.ReadString("project info", "client name", ""), client);
    EXPECT_EQ(reread.ReadString("general", "nextlineind", ""), "=>");
}
