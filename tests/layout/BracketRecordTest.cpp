/*
 * Checks the steps between a line of source and a bracket: a line loses its comment, is classified
 * by its keywords, and the records made from such lines are filtered by the settings before a
 * colour is picked by nesting. Classification expects lines that are already stripped, so the two
 * are tested in that order. The filter works on the whole list in place, since whether a record
 * stays depends on the block around it. Colours are looked up by horizontal offset, from which the
 * level follows.
 */
#include "layout/BracketRecord.h"

#include "layout/PrintSettings.h"

#include <gtest/gtest.h>

using namespace vellix;

// An apostrophe inside a string does not begin a comment, and a string left open runs to the end
// of the line. The blank before the comment stays, which matters to a line ending in Then.
TEST(BracketRecord, StripComment) {
    EXPECT_EQ(StripComment("If x Then ' note"), "If x Then ");
    EXPECT_EQ(StripComment("s = \"it's\" ' note"), "s = \"it's\" ");
    EXPECT_EQ(StripComment("s = \"open ' string"), "s = \"open ' string");
    EXPECT_EQ(StripComment("' If x Then"), "");
    EXPECT_EQ(StripComment("plain"), "plain");
}

// Keywords are matched with their case, so "end if" is no block line, while leading blanks do not
// matter. Up to two blanks may follow Then; with three the line counts as a single-line If.
TEST(BracketRecord, ClassifyLine) {
    const struct {
        const char* line;
        int kind;
    } cases[] = {
        {"If x Then", bkIf},
        {"    If x > 1 Then", bkIf},
        {"If x Then y = 1", bkNone},
        {"If x Then  ", bkIf},
        {"If x Then   ", bkNone},
        {"If MsgBox(\"Really?\", vbYesNo) = vbNo _", bkNone},
        {"#If Win32 Then", bkIf},
        {"ElseIf y Then", bkElse},
        {"Else", bkElse},
        {"End If", bkEndIf},
        {"Select Case x", bkSelectCase},
        {"Case 1, 2", bkCase},
        {"Case Else", bkCase},
        {"End Select", bkEndSelect},
        {"For i = 1 To 10", bkFor},
        {"For Each item In items", bkFor},
        {"Next i", bkNext},
        {"Exit For", bkNone},
        {"Do While x < 3", bkDo},
        {"Do Until eof", bkDo},
        {"Do", bkNone},
        {"Loop Until x", bkLoop},
        {"Loop While x", bkLoop},
        {"While x", bkWhile},
        {"Wend", bkWend},
        {"   ", bkNone},
        {"", bkNone},
        {"x = 1 ' If x Then", bkNone},
        {"end if", bkNone},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyLine(StripComment(c.line)), c.kind) << c.line;
}

namespace {
// LineIndex is the place in the list, so that after filtering it tells which records survived.
TBracketRecords Records(std::initializer_list<int> kinds) {
    TBracketRecords records;
    int line = 0;
    for (int kind : kinds) {
        TBracketRecord r;
        r.Kind = static_cast<std::uint8_t>(kind);
        r.LineIndex = line++;
        records.push_back(r);
    }
    return records;
}
std::vector<int> Lines(const TBracketRecords& records) {
    std::vector<int> lines;
    for (const auto& r : records)
        lines.push_back(r.LineIndex);
    return lines;
}
TPrintSettings AllOn() {
    TPrintSettings s;
    s.BracketIf = s.BracketIfElse = s.BracketSelect = s.BracketFor = s.BracketDo = s.BracketWhile =
        true;
    return s;
}
} // namespace

// A record goes or stays with the block it belongs to, so switching off an outer block must leave
// the inner ones whole.
TEST(BracketRecord, FilterKeepsSwitchedOnInnerBlocks) {
    // If / For / Next / Else / End If, then a stray Next outside any block.
    const auto base = Records({bkIf, bkFor, bkNext, bkElse, bkEndIf, bkNext});
    auto all = base;
    FilterBrackets(all, AllOn());
    EXPECT_EQ(Lines(all), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    TPrintSettings ifOff = AllOn();
    ifOff.BracketIf = false;
    auto stillIf = base;
    FilterBrackets(stillIf, ifOff);
    EXPECT_EQ(Lines(stillIf), (std::vector<int>{0, 1, 2, 3, 4, 5}))
        << "IfElse still enables If blocks";

    // With both If switches off, records 0, 3 and 4 go. The For pair inside them stays, and so
    // does the stray Next.
    ifOff.BracketIfElse = false;
    auto noIf = base;
    FilterBrackets(noIf, ifOff);
    EXPECT_EQ(Lines(noIf), (std::vector<int>{1, 2, 5}));

    // The stray Next at 5 closes no block, so it stays even though For is switched off; only the
    // pair at 1 and 2 goes.
    TPrintSettings forOff = AllOn();
    forOff.BracketFor = false;
    auto noFor = base;
    FilterBrackets(noFor, forOff);
    EXPECT_EQ(Lines(noFor), (std::vector<int>{0, 3, 4, 5}));
}

TEST(BracketRecord, FilterUnclosedAndDeepBlocks) {
    TPrintSettings doOff = AllOn();
    doOff.BracketDo = false;
    // The Else stands directly inside the unclosed Do, the If having ended before it, so it is
    // dropped together with the Do.
    auto unclosed = Records({bkDo, bkIf, bkEndIf, bkElse});
    FilterBrackets(unclosed, doOff);
    EXPECT_EQ(Lines(unclosed), (std::vector<int>{1, 2}));

    // Nesting far deeper than any real code costs no recursion.
    std::vector<int> kinds;
    for (int i = 0; i < 100000; ++i)
        kinds.push_back(bkFor);
    for (int i = 0; i < 100000; ++i)
        kinds.push_back(bkNext);
    TBracketRecords deep;
    for (int k : kinds) {
        TBracketRecord r;
        r.Kind = static_cast<std::uint8_t>(k);
        deep.push_back(r);
    }
    TPrintSettings forOff = AllOn();
    forOff.BracketFor = false;
    FilterBrackets(deep, forOff);
    EXPECT_TRUE(deep.empty());
}

TEST(BracketRecord, LevelColours) {
    TPrintSettings s = AllOn();
    s.MultiColor = true;
    s.NestedIndent = 3;
    s.BracketColor = 0x123456;
    // The left offset of a level: 1 for level 1, 4 for level 2 and 1 + 8 x 3 = 25 for level 9.
    const auto offset = [&](int level) { return 1 + (level - 1) * s.NestedIndent; };
    EXPECT_EQ(BracketLevelColor(offset(1), s), 0x123456u);
    EXPECT_EQ(BracketLevelColor(offset(2), s), 0x123456u);
    EXPECT_EQ(BracketLevelColor(offset(3), s), 0x008000u);
    EXPECT_EQ(BracketLevelColor(offset(4), s), 0x800000u);
    EXPECT_EQ(BracketLevelColor(offset(8), s), 0xFF00FFu);
    EXPECT_EQ(BracketLevelColor(offset(9), s), kRed);
    EXPECT_EQ(BracketLevelColor(offset(10), s), kRed);
    s.MultiColor = false;
    EXPECT_EQ(BracketLevelColor(offset(9), s), 0x123456u);
    s.MultiColor = true;
    // Without an indent every level has offset 1 and no level can be told from it, so the plain
    // bracket colour is expected even with several colours on.
    s.NestedIndent = 0;
    EXPECT_EQ(BracketLevelColor(1, s), 0x123456u);
}
