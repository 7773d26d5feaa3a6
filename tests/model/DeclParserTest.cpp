/*
 * Checks how a procedure's name and scope are read from its declaration line. IsPrivateDecl and
 * IsStaticDecl look for their word near the start of the line, while AddProc cuts the name out by
 * position, up to the opening parenthesis. SuffixType is the step that removes a type character,
 * and its results agree with the names AddProc gives functions.
 */
#include "model/DeclParser.h"

#include "model/Scanner.h"

#include <gtest/gtest.h>

using namespace vellix;

namespace {
// One declaration with the answers expected for it. isSub is also an input: it is handed to
// AddProc, which keeps a suffix on a Sub, so "Name$" stays whole.
struct DeclCase {
    const char* line;
    bool isSub;
    bool isPrivate;
    bool isStatic;
    const char* name;
};
} // namespace

TEST(DeclParser, NamesAndScopeFlags) {
    const DeclCase cases[] = {
        {"Sub Main ()", true, false, false, "Main"},
        {"Private Sub cmdOK_Click ()", true, true, false, "cmdOK_Click"},
        {"Public Sub Form_Load ()", true, false, false, "Form_Load"},
        {"Function Total% (a As Integer)", false, false, false, "Total"},
        {"Public Function Lookup$ (k As String)", false, false, false, "Lookup"},
        {"Private Function Count& () As Long", false, true, false, "Count"},
        {"Property Get Value () As Integer", false, false, false, "Get Value"},
        {"Property Let Value (v As Integer)", false, false, false, "Let Value"},
        {"Static Sub  Reset ()", true, false, true, "Reset"},
        {"Sub Main", true, false, false, ""},
        {"Sub Totals()", true, false, false, "Totals"},
        // Suffixes come off functions and properties only.
        {"Sub Name$ ()", true, false, false, "Name$"},
        {"Function Ratio! ()", false, false, false, "Ratio"},
        {"Function Amount@ ()", false, false, false, "Amount"},
        {"Function Precise# ()", false, false, false, "Precise"},
        {"Function Keep_ ()", false, false, false, "Keep_"},
        // The cut is positional: extra words before "(" become part of the name.
        {"Friend Sub Hidden ()", true, false, false, "end Sub Hidden"},
        {"Private Static Sub Tick ()", true, true, true, "Tick"},
        {"Sub (", true, false, false, ""},
    };
    for (const DeclCase& c : cases) {
        const QString line = QString::fromLatin1(c.line);
        EXPECT_EQ(IsPrivateDecl(line), c.isPrivate) << c.line;
        EXPECT_EQ(IsStaticDecl(line), c.isStatic) << c.line;
        // Without a parenthesis there is no end to cut at, so "Sub Main" gives an empty name.
        const QString name = AddProc(line, 7, c.isSub).Name;
        EXPECT_EQ(name, QString::fromLatin1(c.name)) << c.line;
    }
}

TEST(DeclParser, ScopeWindows) {
    // "Private " must start within the first four positions, "Static " within twelve.
    EXPECT_TRUE(IsPrivateDecl("   Private Sub X ()"));
    // Three characters before the word put it at position four, the last one accepted; what those
    // characters are does not matter. One more and it is missed.
    EXPECT_TRUE(IsPrivateDecl("abcPrivate Sub X ()"));
    EXPECT_FALSE(IsPrivateDecl("abcdPrivate Sub X ()"));
    EXPECT_TRUE(IsStaticDecl("Private Static Function F ()"));
    // Eleven characters precede the word, so it starts at position twelve, the limit. After
    // "Private " it starts at nine.
    EXPECT_TRUE(IsStaticDecl("12345678901Static X"));
    EXPECT_FALSE(IsStaticDecl("123456789012Static X"));
}

TEST(DeclParser, SuffixType) {
    EXPECT_EQ(SuffixType("Total%"), "Total");
    // One character comes off at most, so a doubled suffix keeps its first.
    EXPECT_EQ(SuffixType("Total%%"), "Total%");
    EXPECT_EQ(SuffixType(""), "");
    EXPECT_EQ(SuffixType("$"), "");
    EXPECT_EQ(SuffixType("Plain"), "Plain");
}
