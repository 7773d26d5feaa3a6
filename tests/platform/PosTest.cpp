/*
 * Checks two families of text search against fixed answers: Pos and PosInWindow count from 1 and
 * return 0 for no match, while IndexOf and IndexOfEither count from 0 and return -1. The tests
 * share no state, so they can run in any order.
 */
#include "platform/text/Pos.h"

#include <gtest/gtest.h>
#include <QString>

using namespace vellix;

// Case counts, and an empty needle is reported as absent, not as found at 1.
TEST(Pos, OneBasedZeroAbsent) {
    EXPECT_EQ(Pos(u"Sub ", u"Sub Main"), 1);
    EXPECT_EQ(Pos(u"Sub ", u"Public Sub Main"), 8);
    EXPECT_EQ(Pos(u"sub ", u"Sub Main"), 0);
    EXPECT_EQ(Pos(u"", u"anything"), 0);
    EXPECT_EQ(Pos(u"x", u""), 0);
}

TEST(Pos, FindsTheFirstWholeOccurrenceAmongPartialOnes) {
    struct Case {
        const char16_t* needle;
        const char16_t* haystack;
        int pos;
    };
    // In "aaab" the try at 1 fails on its third character, yet the match at 2 overlaps it, so a
    // search may not skip all it has compared.
    for (const Case& c : std::initializer_list<Case>{{u"aab", u"aaab", 2},
                                                    {u"aab", u"aaa", 0},
                                                    {u"ab", u"a", 0},
                                                    {u"ab", u"xab", 2},
                                                    {u"'|PAGE", u"x = 1 '|'|PAGE", 9},
                                                    {u"*****", u"'****-*****", 7},
                                                    {u"*****", u"'**** ****", 0},
                                                    {u"b", u"ab", 2}})
        EXPECT_EQ(Pos(c.needle, c.haystack), c.pos)
            << QString::fromUtf16(c.needle).toStdString() << " in "
            << QString::fromUtf16(c.haystack).toStdString();
}

TEST(Pos, WindowHoldsTheWholeNeedle) {
    // "Property " at 8 ends at 16, beyond a window of 14.
    EXPECT_EQ(PosInWindow(u"Property ", u"Public Property Get X ()", 14), 0);
    // The needle's nine characters fill 8 to 16, so 16 is the smallest window that finds it.
    EXPECT_EQ(PosInWindow(u"Property ", u"Public Property Get X ()", 16), 8);
    EXPECT_EQ(PosInWindow(u"Sub ", u"Sub", 20), 0);
    EXPECT_EQ(PosInWindow(u"Sub ", u"Sub X", 0), 0);
}

TEST(Pos, CharactersAreFoundAnywhereInTheBlocks) {
    // The searches pass over blocks of the text that lack the character: one found wherever
    // it stands, the first of several, from any starting point.
    for (const qsizetype length : {1, 31, 32, 33, 64, 65, 200}) {
        for (qsizetype at = 0; at < length; ++at) {
            QString text(length, u'x');
            text[at] = u'*';
            EXPECT_EQ(IndexOf(text, u'*'), at) << length << " " << at;
            EXPECT_EQ(IndexOf(text, u'*', at), at);
            // For the last character this starts at the text's length, which must give -1 without
            // reading further.
            EXPECT_EQ(IndexOf(text, u'*', at + 1), -1);
            EXPECT_EQ(IndexOfEither(text, u'"', u'*'), at);
            EXPECT_EQ(IndexOfEither(text, u'*', u'"', at + 1), -1);
            EXPECT_EQ(Pos(u"*", text), at + 1);
            // Only lengths above 40 get this second mark; with length 64, at runs from 0 to 23.
            if (at + 40 < length) {
                text[at + 40] = u'"';
                EXPECT_EQ(IndexOfEither(text, u'"', u'\'', at), at + 40);
                EXPECT_EQ(IndexOfEither(text, u'*', u'"', at + 1), at + 40);
            }
        }
    }
    EXPECT_EQ(IndexOf(u"", u'x'), -1);
    // A negative start counts as 0, and one past the end finds nothing.
    EXPECT_EQ(IndexOf(u"abc", u'a', -5), 0);
    EXPECT_EQ(IndexOf(u"abc", u'c', 7), -1);
}
