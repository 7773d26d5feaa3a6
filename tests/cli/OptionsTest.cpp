/*
 * Hands argument lists straight to ParseOptions, without starting the program. An accepted list
 * comes back with its options set; a refused one has none and carries an error text instead. The
 * code page and the designer mode stay unset when not given, which is how the settings file keeps
 * its say.
 */
#include "cli/Options.h"

#include <gtest/gtest.h>

using namespace vellix::cli;

TEST(Options, Accepted) {
    // A repeated --select adds to the list, in the order given, and does not replace the one
    // before.
    const auto r = ParseOptions({"--ini", "my.ini", "--select", "A.bas", "--select", "B.bas:Main",
                                 "--outline", "--quiet", "Project.vbp"});
    ASSERT_TRUE(r.options) << r.error.toStdString();
    EXPECT_EQ(r.options->input, "Project.vbp");
    EXPECT_EQ(r.options->iniFile, "my.ini");
    EXPECT_EQ(r.options->selections, (QStringList{"A.bas", "B.bas:Main"}));
    EXPECT_TRUE(r.options->outline);
    EXPECT_TRUE(r.options->quiet);

    // A lone dash is an input, not an option without a name.
    const auto dash = ParseOptions({"-"});
    ASSERT_TRUE(dash.options);
    EXPECT_EQ(dash.options->input, "-");
    // After "--" a word is the input even when it starts with dashes.
    const auto after = ParseOptions({"--outline", "--", "--odd-name.bas"});
    ASSERT_TRUE(after.options);
    EXPECT_EQ(after.options->input, "--odd-name.bas");

    // The settings need nothing to print.
    const auto settings = ParseOptions({"--settings", "--ini", "other.ini"});
    ASSERT_TRUE(settings.options) << settings.error.toStdString();
    EXPECT_TRUE(settings.options->settings);
    EXPECT_EQ(settings.options->iniFile, "other.ini");
    EXPECT_TRUE(settings.options->input.isEmpty());
}

TEST(Options, Outputs) {
    // "Office" can be the printer because big.bas is still there to be the input; compare the case
    // of --print with a single word after it below.
    const auto r =
        ParseOptions({"--pdf", "out.pdf", "--png", "pages", "--png-scale", "0.5", "--pages", "2-5",
                      "--copies", "3", "--print", "Office", "--dump", "big.bas"});
    ASSERT_TRUE(r.options) << r.error.toStdString();
    EXPECT_EQ(r.options->pdf, "out.pdf");
    EXPECT_EQ(r.options->pngDir, "pages");
    EXPECT_DOUBLE_EQ(r.options->pngScale, 0.5);
    EXPECT_EQ(r.options->fromPage, 2);
    EXPECT_EQ(r.options->toPage, 5);
    EXPECT_EQ(r.options->copies, 3);
    EXPECT_TRUE(r.options->print);
    EXPECT_EQ(r.options->printer, "Office");
    EXPECT_TRUE(r.options->dump);
    EXPECT_EQ(r.options->input, "big.bas");
    // Asking for outputs by name switches the default one off; an input alone, as in the last
    // check of this test, leaves it on.
    EXPECT_FALSE(r.options->DefaultOutput());

    // "--print INPUT": the word after --print is the input when nothing else is.
    const auto print = ParseOptions({"--print", "big.bas"});
    ASSERT_TRUE(print.options);
    EXPECT_EQ(print.options->input, "big.bas");
    EXPECT_TRUE(print.options->printer.isEmpty());
    const auto named = ParseOptions({"--print=Lab Printer", "big.bas"});
    ASSERT_TRUE(named.options);
    EXPECT_EQ(named.options->printer, "Lab Printer");

    // 0 marks an open end: "3-" gives 3 and 0, "-4" gives 0 and 4. A single number fills both
    // ends, so "7" gives 7 and 7.
    const struct {
        const char* pages;
        int from, to;
    } ranges[] = {{"3-", 3, 0}, {"-4", 0, 4}, {"7", 7, 7}, {"1-1", 1, 1}};
    for (const auto& c : ranges) {
        const auto p = ParseOptions({"--pages", c.pages, "a.bas"});
        ASSERT_TRUE(p.options) << c.pages;
        EXPECT_EQ(p.options->fromPage, c.from) << c.pages;
        EXPECT_EQ(p.options->toPage, c.to) << c.pages;
    }
    EXPECT_TRUE(ParseOptions({"a.bas"}).options->DefaultOutput());
}

TEST(Options, CodePage) {
    EXPECT_FALSE(ParseOptions({"a.bas"}).options->codePage) << "the settings' then";
    const auto named = ParseOptions({"--codepage", "932", "a.bas"});
    ASSERT_TRUE(named.options) << named.error.toStdString();
    EXPECT_EQ(named.options->codePage, "932");
    // Empty asks for the usual rule whatever the settings say.
    const auto usual = ParseOptions({"--codepage=", "a.bas"});
    ASSERT_TRUE(usual.options) << usual.error.toStdString();
    // Set but empty, which is not the same as unset: unset leaves the choice to the settings,
    // empty overrules them.
    EXPECT_EQ(usual.options->codePage, "");
    // The name is looked up while the options are parsed, so a bad one is refused before any file
    // is read.
    const auto unknown = ParseOptions({"--codepage", "klingon", "a.bas"});
    EXPECT_FALSE(unknown.options);
    EXPECT_TRUE(unknown.error.contains("klingon")) << unknown.error.toStdString();
}

TEST(Options, Designer) {
    EXPECT_FALSE(ParseOptions({"a.frm"}).options->designer) << "the settings' then";
    // The numbers are those of FormDesigner in the settings, where tree is 2 as well.
    const struct {
        const char* mode;
        int value;
    } modes[] = {{"print", 0}, {"skip", 1}, {"tree", 2}};
    for (const auto& m : modes) {
        const auto r = ParseOptions({"--designer", m.mode, "a.frm"});
        ASSERT_TRUE(r.options) << m.mode;
        EXPECT_EQ(r.options->designer, m.value) << m.mode;
    }
    // The mode must match in case, its number is no substitute, and an empty value is refused
    // here, unlike that of --codepage. The "=" form lets the empty value be passed.
    for (const char* bad : {"Tree", "2", "", "leave"}) {
        const auto r = ParseOptions({QStringLiteral("--designer=") + bad, "a.frm"});
        EXPECT_FALSE(r.options) << bad;
        EXPECT_EQ(r.error, "--designer takes print, skip or tree") << bad;
    }
}

TEST(Options, Refused) {
    // Pages count from 1, so "0" is refused although 0 is what an open end is stored as, and "5-2"
    // runs backwards. An option at the end of the list, such as --ini, lacks its value, and
    // --print alone leaves no word for the input.
    const QStringList cases[] = {
        {},
        {"--outline"},
        {"--frobnicate", "a.bas"},
        {"a.bas", "b.bas"},
        {"a.bas", "--ini"},
        {"a.bas", "--select"},
        {"--settings", "--outline", "a.bas"},
        {"--settings", "--ini"},
        {"--pages", "5-2", "a.bas"},
        {"--pages", "x", "a.bas"},
        {"--pages", "0", "a.bas"},
        {"--png-scale", "0", "a.bas"},
        {"--png-scale", "abc", "a.bas"},
        {"--copies", "0", "a.bas"},
        {"--pdf"},
        {"--print"},
    };
    for (const QStringList& args : cases) {
        const auto r = ParseOptions(args);
        EXPECT_FALSE(r.options) << args.join(' ').toStdString();
        // A refusal must come with a reason to show the user.
        EXPECT_FALSE(r.error.isEmpty());
    }
}
