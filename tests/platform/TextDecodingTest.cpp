#include "platform/text/TextDecoding.h"

#include "platform/text/CodePage.h"

#include <gtest/gtest.h>

using namespace vellix;

TEST(TextDecoding, Windows1252AccentAndEuro) {
    // E9 opens a three-byte sequence in UTF-8, and nothing follows it here, so the Windows-1252
    // reading applies.
    EXPECT_EQ(DecodeSourceText("caf\xE9"), QString::fromUtf8("café"));
    EXPECT_EQ(DecodeSourceText("\x80 5"), QString::fromUtf8("€ 5"));
    EXPECT_EQ(DecodeSourceText("\x93quoted\x94"), QString::fromUtf8("“quoted”"));
}

// Windows-1252 assigns these five bytes no character; each becomes the code point of the same
// value, so the length is kept and the bytes stay distinguishable.
TEST(TextDecoding, UndefinedWindows1252BytesBecomeControls) {
    const QString text = DecodeWindows1252("\x81\x8D\x8F\x90\x9D");
    ASSERT_EQ(text.size(), 5);
    EXPECT_EQ(text[0].unicode(), 0x81);
    EXPECT_EQ(text[1].unicode(), 0x8D);
    EXPECT_EQ(text[2].unicode(), 0x8F);
    EXPECT_EQ(text[3].unicode(), 0x90);
    EXPECT_EQ(text[4].unicode(), 0x9D);
}

TEST(TextDecoding, ValidUtf8WithNonAsciiIsUtf8) {
    EXPECT_EQ(DecodeSourceText("M\xC3\xBCller \xE2\x82\xAC"), QString::fromUtf8("Müller €"));
    EXPECT_EQ(DecodeSourceText("\xF0\x9F\x98\x80"), QString::fromUtf8("😀"));
}

TEST(TextDecoding, Utf8ByteOrderMarkIsDropped) {
    EXPECT_EQ(DecodeSourceText("\xEF\xBB\xBFS\xC3\xA9"), QString::fromUtf8("Sé"));
    // Only the mark that opens the text: a second one is a character of the text.
    EXPECT_EQ(DecodeSourceText("\xEF\xBB\xBF\xEF\xBB\xBFS\xC3\xA9"),
              QChar(0xFEFF) + QString::fromUtf8("Sé"));
    EXPECT_EQ(TCodePage::Named("utf-8")->Decode("\xEF\xBB\xBF\xEF\xBB\xBF"),
              QString(QChar(0xFEFF)));
    EXPECT_EQ(DecodeUtf8("\xEF\xBB\xBFx\xEF\xBB\xBF"),
              QChar(0xFEFF) + QStringLiteral("x") + QChar(0xFEFF));
}

TEST(TextDecoding, InvalidUtf8FallsBackToWindows1252) {
    struct Case {
        const char* bytes;
        const char* why;
    };
    const Case cases[] = {
        {"\xC3", "truncated sequence at the end"},
        {"\xC0\xAF", "overlong slash"},
        {"\xE0\x80\xAF", "overlong three-byte form"},
        {"\xED\xA0\x80", "surrogate half"},
        {"\xF4\x90\x80\x80", "above U+10FFFF"},
        {"\xC3\x28", "bad continuation byte"},
        {"ok \xE9 but \xC3\xA9", "one stray byte spoils the whole file"},
    };
    // In the last case C3 A9 would be a valid é by itself, but the stray E9 before it makes both
    // bytes separate Windows-1252 characters.
    for (const Case& c : cases) {
        EXPECT_FALSE(IsValidUtf8(c.bytes)) << c.why;
        EXPECT_EQ(DecodeSourceText(c.bytes), DecodeWindows1252(c.bytes)) << c.why;
    }
}

TEST(TextDecoding, PlainAsciiAndNulBytesSurvive) {
    // The length must be given, since a QByteArray made from the bare literal would end at the
    // NUL.
    const QByteArray bytes("a\0b", 3);
    const QString text = DecodeSourceText(bytes);
    ASSERT_EQ(text.size(), 3);
    EXPECT_EQ(text[1].unicode(), 0);
}

// The scans read the text in blocks: one character that differs must be found wherever it
// stands, at the start, inside or at the end of a block, in the last partial block, or beyond
// the first long stretch, and the text around it must come out unchanged.
TEST(TextDecoding, ScansFindOneCharacterAnywhereInTheBlocks) {
    for (const qsizetype length : {1, 31, 32, 33, 64, 255, 256, 257, 300, 1000}) {
        for (qsizetype at = 0; at < length; ++at) {
            const QString where = QStringLiteral("length %1, at %2").arg(length).arg(at);
            QByteArray bytes(length, 'a');
            EXPECT_TRUE(IsAscii(bytes)) << qPrintable(where);
            EXPECT_FALSE(HasWindows1252Extras(bytes)) << qPrintable(where);
            bytes[at] = '\xE9';
            EXPECT_FALSE(IsAscii(bytes)) << qPrintable(where);
            EXPECT_FALSE(HasWindows1252Extras(bytes)) << qPrintable(where);
            EXPECT_FALSE(IsValidUtf8(bytes)) << qPrintable(where) << ": a lone lead byte";
            bytes[at] = '\x9F';
            EXPECT_TRUE(HasWindows1252Extras(bytes)) << qPrintable(where);
            bytes[at] = '\x7F';
            EXPECT_TRUE(IsAscii(bytes)) << qPrintable(where);

            QString text(length, u'b');
            text[at] = QChar(0xFF);
            EXPECT_TRUE(IsLatin1(text)) << qPrintable(where);
            QByteArray narrow("prefix");
            AppendLatin1(narrow, text);
            EXPECT_EQ(narrow, "prefix" + text.toLatin1()) << qPrintable(where);
            text[at] = QChar(0x100);
            EXPECT_FALSE(IsLatin1(text)) << qPrintable(where);
            text[at] = QChar(0xD83D); // a surrogate: two units, neither of them Latin-1
            EXPECT_FALSE(IsLatin1(text)) << qPrintable(where);
        }
    }
    EXPECT_TRUE(IsAscii(QByteArrayView()));
    EXPECT_TRUE(IsLatin1(QStringView()));
}

TEST(TextDecoding, Utf8SequencesAfterLongAsciiRunsAreChecked) {
    // A sequence straddling a block's end, and a bad one after a block of plain text.
    for (const qsizetype run : {0, 30, 31, 32, 33, 63, 64, 200}) {
        const QByteArray ascii(run, 'x');
        EXPECT_TRUE(IsValidUtf8(ascii + "\xC3\xA9" + ascii)) << run;
        EXPECT_TRUE(IsValidUtf8(ascii + "\xF0\x9F\x98\x80" + ascii)) << run;
        EXPECT_FALSE(IsValidUtf8(ascii + "\xC3" + ascii)) << run;
        EXPECT_FALSE(IsValidUtf8(ascii + "\xED\xA0\x80" + ascii)) << run << ": a surrogate";
        EXPECT_FALSE(IsValidUtf8(ascii + "\xC0\xAF")) << run << ": an overlong form";
    }
}
