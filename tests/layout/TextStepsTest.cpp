/*
 * Checks the text helpers for tabs, first non-blank column and word characters, with edge inputs
 * beside ordinary ones.
 */
#include "layout/TextSteps.h"

#include <gtest/gtest.h>

using namespace vellix;

TEST(TextSteps, ExpandTabs) {
    // A tab becomes exactly n spaces wherever it stands, with no tab stops involved; a zero or
    // negative n removes it.
    const struct {
        const char* line;
        int n;
        const char* expanded;
    } cases[] = {
        {"a\tb", 3, "a   b"},  {"a\tb", 0, "ab"},
        {"\t\tx", 2, "    x"}, {"a\tb", 12, "a          b"},
        {"a\tb", -4, "ab"},    {"no tabs", 3, "no tabs"},
        {"", 3, ""},           {"\t", 0, ""},
        {"\ta\t", 2, "  a  "},  {"a\t\t", 1, "a  "},
        {"\t\t", 3, "      "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandTabs(c.line, c.n), QString(c.expanded)) << c.line << " n=" << c.n;
}

TEST(TextSteps, ExpandTabsKeepsTheWholeLine) {
    const QString line = QString(200, 'x') + "\t\t\t" + QString(200, 'y');
    const QString expanded = ExpandTabs(line, 10);
    // Two runs of 200 letters and three tabs of ten spaces: 200 + 30 + 200.
    EXPECT_EQ(expanded.size(), 430);
    EXPECT_TRUE(expanded.endsWith(QString(200, 'y')));
}

TEST(TextSteps, FirstNonBlankAndWordChars) {
    // Columns count from 1, so an empty or blank line gives its length plus one.
    EXPECT_EQ(FirstNonBlank(u"    x"), 5);
    EXPECT_EQ(FirstNonBlank(u"x"), 1);
    EXPECT_EQ(FirstNonBlank(u""), 1);
    EXPECT_EQ(FirstNonBlank(u"   "), 4);
    for (QChar c : QString("azAZ09_"))
        EXPECT_TRUE(IsWordChar(c)) << c.toLatin1();
    for (QChar c : QString::fromUtf8(" (.=$%é\t"))
        EXPECT_FALSE(IsWordChar(c));
}
