/*
 * Checks a font that reads itself from a section of an INI file and writes itself back. Reading
 * lays the keys found over the defaults passed to the constructor, key by key; writing puts seven
 * keys into the section and leaves the rest of the file alone. The tests cover both ways, the
 * round trip and a write that fails.
 */
#include "layout/RWFont.h"

#include "platform/ReadOnlyFolder.h"
#include "platform/settings/IniFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>

using namespace vellix;

namespace {

// Gives the raw bytes, so that line ends and key order are compared as well. A file that cannot be
// opened gives an empty array.
QByteArray FileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The members are bold, italic, underline and strikeout, in that order.
constexpr TFontStyle kBoldItalic{true, true, false, false};

} // namespace

TEST(RWFont, ReadsTheSectionOverTheDefaults) {
    // A file and the font expected from it. The defaults are the same for all cases, times 12 in
    // bold italic, and differ from the class's own, so a value that falls back is recognisable.
    struct Case {
        const char* what;
        QByteArray ini;
        QString name;
        int size;
        TFontStyle style;
        TColor color;
    };
    // A style key counts as on for a number other than 0, such as the 2 for strikeout. The last
    // size is cut to 16 bits: 65546 - 65536 = 10.
    const Case cases[] = {
        {"no section: the defaults", "[other]\nTName=x\n", "times", 12, kBoldItalic, 0},
        {"every key",
         "[Code]\nTName=Courier New\nTSize=9\nTypeBold=0\nTypeItalic=0\n"
         "TypeUnderline=1\nTypeStrikeout=2\nTypeColor=255\n",
         "Courier New",
         9,
         {false, false, true, true},
         255},
        {"a style key of 0 removes a default style",
         "[code]\nTypeBold=0\n",
         "times",
         12,
         {false, true, false, false},
         0},
        {"unparsable numbers keep the defaults", "[CODE]\ntsize=big\ntypebold=yes\ntypecolor=red\n",
         "times", 12, kBoldItalic, 0},
        {"a size keeps its low 16 bits", "[code]\nTSize=65546\n", "times", 10, kBoldItalic, 0},
    };
    test::ScratchDir dir;
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets a file of its own, so no keys are left over from the one before.
        const QString path = dir.WriteFile(QString("f%1.ini").arg(n++), c.ini);
        const TRWFont font(path, "code", "times", 12, kBoldItalic);
        EXPECT_EQ(font.Name, c.name) << c.what;
        EXPECT_EQ(font.Size(), c.size) << c.what;
        EXPECT_EQ(font.Style, c.style) << c.what;
        EXPECT_EQ(font.Color, c.color) << c.what;
    }
}

TEST(RWFont, WithoutAFileTheDefaultsAsGiven) {
    const TRWFont plain;
    EXPECT_EQ(plain.Name, "arial");
    EXPECT_EQ(plain.Size(), 10);
    // The height is the size in pixels with a minus sign: 10 points at 96 pixels an inch are 10 x
    // 96 / 72 = 13.3, rounded to 13.
    EXPECT_EQ(plain.Height(), -13);
    EXPECT_EQ(plain.Style, TFontStyle{});
    // An empty path means that there is no file to read, so the section name has no effect.
    const TRWFont given(QString(), "code", "Courier New", 14, kBoldItalic);
    EXPECT_EQ(given.Name, "Courier New");
    EXPECT_EQ(given.Size(), 14);
    EXPECT_EQ(given.Style, kBoldItalic);
    EXPECT_EQ(given.Color, kBlack);
}

TEST(RWFont, WriteFontWritesSevenKeysInOrderAndReadsBack) {
    test::ScratchDir dir;
    // The file already has a comment and a section with a key named Code. Both must stay as they
    // are, and the new section follows after a blank line.
    const QString path = dir.WriteFile("Vellix.INI", "; fonts\n[FONTS]\nCode=sample\n");
    TRWFont font(QString(), "", "Courier New", 11, {true, false, true, false});
    // 0xFF8000 is 16744448 in decimal, the form in which the colour is written.
    font.Color = 0x00FF8000;
    ASSERT_TRUE(font.WriteFont(path, "Code"));
    EXPECT_EQ(FileBytes(path), "; fonts\n[FONTS]\nCode=sample\n\n[Code]\nTName=Courier New\n"
                               "TSize=11\nTypeBold=1\nTypeItalic=0\nTypeUnderline=1\n"
                               "TypeStrikeout=0\nTypeColor=16744448\n");
    // The defaults given here differ from the font that was written, so equality shows that the
    // values came from the file.
    const TRWFont back(path, "code", "arial", 10, {});
    EXPECT_EQ(back, font);
}

TEST(RWFont, WriteFontStopsAtAFailedWrite) {
    test::ScratchDir scratch;
    const QString folder = scratch.Path("locked");
    QDir().mkpath(folder);
    const QString path = folder + "/Vellix.INI";
    test::ReadOnlyFolder locked(folder);
    // Some accounts and systems may write in spite of the folder's permissions; the failure cannot
    // be provoked there, so the test is skipped.
    if (!locked.Refuses())
        GTEST_SKIP() << "this machine lets the test write into a read-only folder";
    QString error;
    // The caller learns of the failure through the return value and a message with the path, and
    // no partly written file is left behind.
    EXPECT_FALSE(TRWFont().WriteFont(path, "Code", &error));
    EXPECT_EQ(error, "Unable to write to " + path);
    EXPECT_FALSE(QFile::exists(path));
}
