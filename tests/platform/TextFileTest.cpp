/*
 * Checks the cutting of text into lines, and the reading of a file that decodes its bytes before
 * cutting them. CR LF, LF and CR each end a line, and an end that closes the text starts no
 * further line.
 */
#include "platform/text/TextFile.h"

#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace vellix;

TEST(SplitLines, LineEnds) {
    struct Case {
        QString text;
        QStringList lines;
    };
    // Pairs are matched from the left: LF CR is two ends with an empty line between, and CR CR LF
    // is a CR followed by one CR LF. Form feed and U+0085 end nothing.
    const Case cases[] = {
        {"", {}},
        {"one", {"one"}},
        {"one\r\n", {"one"}},
        {"one\r\ntwo", {"one", "two"}},
        {"one\ntwo\n", {"one", "two"}},
        {"one\rtwo\r", {"one", "two"}},
        {"\r\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb", {"a", "", "b"}},
        {"mixed\r\nends\nhere\rnow", {"mixed", "ends", "here", "now"}},
        {QString("form\ffeed") + QChar(0x85) + "nel",
         {QString("form\ffeed") + QChar(0x85) + "nel"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SplitLines(c.text), c.lines) << c.text.toStdString();
}

TEST(ReadTextLines, DecodesAndSplits) {
    test::ScratchDir dir;
    QStringList lines;
    ASSERT_TRUE(ReadTextLines(dir.WriteFile("a.bas", "' caf\xE9\r\nSub Main ()\r\n"), lines));
    EXPECT_EQ(lines, (QStringList{QString::fromUtf8("' café"), "Sub Main ()"}));
}

TEST(ReadTextLines, MissingFileFails) {
    test::ScratchDir dir;
    // Filled beforehand to show that a failed read empties the list.
    QStringList lines{"stale"};
    EXPECT_FALSE(ReadTextLines(dir.Path("absent.bas"), lines));
    EXPECT_TRUE(lines.isEmpty());
}
