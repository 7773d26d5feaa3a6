/*
 * Runs a table of source lines through the test for a procedure head and the extraction of its
 * name.
 */
#include "layout/ProcedureHead.h"

#include <gtest/gtest.h>

using namespace vellix;

TEST(ProcedureHead, HeadsAndNames) {
    // The two answers are independent: "Static Sub X()" is no head yet yields X, while "Function
    // NoParen" is a head without a name because no parenthesis ends it. Lower-case "sub" matches
    // neither.
    const struct {
        const char* line;
        bool head;
        const char* name;
    } cases[] = {
        {"Private Sub Form_Load ()", true, "Form_Load"},
        {"   Sub Indented (a)", true, "Indented"},
        {"Property Get Total(x)", true, "Get Total"},
        {"Public Function Lookup$ (k As String)", true, "Lookup$"},
        {"Function NoParen", true, ""},
        {"Private Function Count& () As Long", true, "Count&"},
        {"End Sub", false, ""},
        {"Exit Function", false, ""},
        {"Declare Sub X Lib \"k\" ()", false, "X Lib \"k\""},
        {"Static Sub X()", false, "X"},
        {"Public Property Get Value () As Long", false, "Get Value"},
        {"sub lower ()", false, ""},
        {"    x = 1", false, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsProcedureHead(c.line), c.head) << c.line;
        EXPECT_EQ(ProcedureName(c.line), QString(c.name)) << c.line;
    }
}
