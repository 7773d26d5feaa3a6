// Code pages for sources of other ANSI code pages: what a user may write, and what the
// bytes of each read as.

#include "platform/text/CodePage.h"

#include "platform/text/TextDecoding.h"
#include "platform/text/TextFile.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {

QString Decoded(const char* written, QByteArrayView bytes) {
    const auto page = TCodePage::Named(written);
    return page ? page->Decode(bytes) : QStringLiteral("(unknown)");
}

// Puts the program's source code page back to the default rule when a test ends.
struct SourceCodePageGuard {
    ~SourceCodePageGuard() { SetSourceCodePage({}); }
};

} // namespace

TEST(CodePage, NamesAndNumbersAUserMayWrite) {
    const struct {
        const char* written;
        bool known;
        const char* why;
    } cases[] = {
        {"932", true, "a Windows code page number"},
        {"  Shift_JIS ", true, "a name, blanks around it"},
        {"cp936", true, "the cp form"},
        {"WINDOWS-1250", true, "any letter case"},
        {"437", true, "a DOS code page"},
        {"850", true, "another DOS code page"},
        {"1252", true, "the default's own code page"},
        {"65001", true, "UTF-8 by number"},
        {"", true, "empty: the default rule"},
        {"nonsense", false, "no such name"},
        {"99999", false, "no such number"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TCodePage::Named(c.written).has_value(), c.known) << c.why;
    EXPECT_TRUE(TCodePage::Named("")->IsDefault());
    EXPECT_EQ(TCodePage::Named("932")->Name(), "windows-932");
    EXPECT_FALSE(TCodePage::Named("1252")->IsDefault()) << "chosen, not guessed";
}

TEST(CodePage, EachReadsItsOwnBytes) {
    const struct {
        const char* written;
        QByteArray bytes;
        const char* text; // UTF-8
    } cases[] = {
        // 表 ends in 0x5C, the backslash's byte; the path's own backslash stays one.
        {"932", "\x95\x5C\x8E\xA6 C:\\\x94\x84\x8F\xE3", "表示 C:\\売上"},
        {"Shift_JIS", "\x83\x5C\x83\x74\x83\x67", "ソフト"},
        {"936", "\xD6\xD0\xCE\xC4", "中文"},
        {"949", "\xC7\xD1\xB1\xB9", "한국"},
        {"950", "\xA4\xA4\xA4\xE5", "中文"},
        {"1250", "\x8A\x9A \xF8", "Šš ř"},
        {"1251", "\xC0\xE1\xE2", "Абв"},
        {"437", "\xB3\xC4\xDA", "│─┌"},
        {"850", "\x82\xA4", "éñ"},
        {"1252", "\x80 \x81", "€ \xC2\x81"},
        {"utf-8", "M\xC3\xBC", "Mü"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decoded(c.written, c.bytes), QString::fromUtf8(c.text)) << c.written;
}

TEST(CodePage, AChosenCodePageWinsOverTheGuess) {
    // Valid UTF-8, but the user says Windows-1252: two characters, not one.
    EXPECT_EQ(Decoded("1252", "\xC3\xA9"), QString::fromUtf8("Ã©"));
    EXPECT_EQ(TCodePage().Decode("\xC3\xA9"), QString::fromUtf8("é"));
    EXPECT_EQ(TCodePage().Decode("caf\xE9"), DecodeSourceText("caf\xE9"));
}

TEST(CodePage, BytesItCannotMapAreReplacedNotDropped) {
    // The decoder's own tables give some of these as the control 0x1A, which draws nothing:
    // the byte would vanish from the listing without a trace.
    const QString r(QChar::ReplacementCharacter);
    const struct {
        const char* written;
        QByteArray bytes;
        QString text;
        const char* why;
    } cases[] = {
        {"932", "ab\x93", "ab" + r, "a lead byte without its trail byte, at the end"},
        {"932", "ab\x93\r\nc", "ab" + r + "\r\nc", "the same before a line end"},
        {"932", "\x93 x", r + " x", "the same before a blank"},
        {"932", "\x80\xA0\xFD\xFF", r + r + r + r, "bytes 932 gives no character"},
        {"Shift_JIS", "x\x82", "x" + r, "the same decoder by its name"},
        {"936", "\x81\x0A", r + "\n", "a lead byte of GBK before a line end"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Decoded(c.written, c.bytes), c.text) << c.why;
}

TEST(CodePage, ControlsReadAsWindowsReadsThem) {
    // The IBM tables behind 932, 437 and 850 swap 0x1A, 0x1C and 0x7F.
    const QByteArray controls("\x1A\x1C\x7F\x09\x0C", 5);
    for (const char* name : {"932", "936", "1250", "437", "850", "cp437", "Shift_JIS"})
        EXPECT_EQ(Decoded(name, controls), QString::fromLatin1(controls)) << name;
    EXPECT_EQ(Decoded("932", "\x1A\x95\x5C\x7F"), QString::fromUtf8("\x1A表\x7F"));
}

TEST(CodePage, SourceFilesAreReadWithTheProgramsCodePage) {
    SourceCodePageGuard guard;
    test::ScratchDir dir;
    const QString path = dir.WriteFile("a.bas", "' \x94\x84\x8F\xE3\r\nSub Main ()\r\n");
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(path, lines));
    EXPECT_NE(lines[0], QString::fromUtf8("' 売上")) << "Windows-1252 without a code page";
    SetSourceCodePage(*TCodePage::Named("932"));
    ASSERT_TRUE(ReadTextLines(path, lines));
    EXPECT_EQ(lines, (QStringList{QString::fromUtf8("' 売上"), "Sub Main ()"}));
}
