/*
 * Pins down how ExpandTemplate fills in a page template and when ShowsPageCount reports that the
 * template needs the total. The table tests run one template per row against a fixed set of
 * values, printing the template when a row fails. The rules checked are that a variable matches in
 * either letter case, only its first occurrence is replaced, and unknown or lone percent signs
 * stay as they are.
 */
#include "layout/Template.h"

#include <gtest/gtest.h>
#include <QRegularExpression>

using namespace vellix;

TEST(Template, Variables) {
    // The values are positional: %f takes the first, %s the second, %p the third and %d the
    // fourth.
    const TTemplateValues values{"Utils.bas", "Form_Load", 7, "12/22/26"};
    const struct {
        const char* templ;
        const char* expanded;
    } cases[] = {
        {"%p", "7"},
        {"Page %p", "Page 7"},
        {"Page %P", "Page 7"},
        {"%p of %p", "7 of %p"},
        {"%f - %s", "Utils.bas - Form_Load"},
        {"%F %D %S", "Utils.bas 12/22/26 Form_Load"},
        {"Unknown Identifier", "Unknown Identifier"},
        {"100%", "100%"},
        {"%", "%"},
        {"%x%p", "%x7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExpandTemplate(c.templ, values), QString(c.expanded)) << c.templ;
}

TEST(Template, ReplacementsAreNotSearched) {
    // The file name itself holds "%p" and "%s". Searching the expanded text again would turn
    // "100%pure" into "1003ure".
    const TTemplateValues values{"100%pure %s.bas", "Main", 3, "d"};
    EXPECT_EQ(ExpandTemplate("%f p%p %s", values), "100%pure %s.bas p3 Main");
}

TEST(Template, KeepsOneHundredCharactersAfterEachVariableAndCapsAt255) {
    const TTemplateValues values{"F", "S", 1, "D"};
    // 150 characters follow the variable and 100 survive, so the result is "1" plus 100, which is
    // 101 in all.
    const QString tail(150, 'x');
    EXPECT_EQ(ExpandTemplate("%p" + tail, values), "1" + QString(100, 'x'));
    const TTemplateValues longName{QString(300, 'n'), "S", 1, "D"};
    EXPECT_EQ(ExpandTemplate("%f", longName).size(), 255);
    // A thousand "%p": only the first is replaced, and the rest is cut.
    QString many;
    // Of the 2000 characters, 1998 follow the first variable and 100 of those are kept: "1" and
    // fifty untouched "%p", 101 characters.
    for (int i = 0; i < 1000; ++i)
        many += "%p";
    const QString expanded = ExpandTemplate(many, values);
    EXPECT_TRUE(expanded.startsWith("1%p"));
    EXPECT_EQ(expanded.size(), 101);
}

TEST(Template, ShortDateHasNoTime) {
    const QString date = ShortDateText();
    EXPECT_FALSE(date.isEmpty());
    EXPECT_FALSE(date.contains(':'));
    EXPECT_TRUE(date.contains(QRegularExpression("\\d")));
}

TEST(Template, PageCountOnceKnown) {
    TTemplateValues values{"Utils.bas", "Main", 7, "d"};
    const struct {
        const char* templ;
        long long count;
        const char* expanded;
    } cases[] = {
        {"Page %p of %n", 12, "Page 7 of 12"},
        {"%N pages", 1200, "1200 pages"},
        {"%n of %n", 3, "3 of %n"},
        {"Page %p of %n", -1, "Page 7 of %n"},
        {"Page %p", 12, "Page 7"},
    };
    for (const auto& c : cases) {
        // A count of -1 means the total is not known yet, and then %n stays in the text as
        // written.
        values.PageCount = c.count;
        EXPECT_EQ(ExpandTemplate(c.templ, values), QString(c.expanded)) << c.templ;
    }
    EXPECT_TRUE(ShowsPageCount("Page %p of %N"));
    EXPECT_FALSE(ShowsPageCount("Page %p"));
    // A file name is a value, never a template.
    EXPECT_EQ(ExpandTemplate("%f %n", {"50%n.bas", "S", 1, "d", 9}), "50%n.bas 9");
}
