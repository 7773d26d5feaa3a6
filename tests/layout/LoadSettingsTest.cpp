/*
 * Checks how print settings are built from an INI file: the defaults, the width of number fields,
 * the font sections and the choice of next-line pictures. Most tests pass INI text to LoadFrom,
 * which writes it to a scratch folder, loads it into fresh settings and returns them with the
 * layout worked out from them. Registered pictures outlive a single load, so the tests that depend
 * on them call ClearImages first. Two tests load without the helper, one to name a file that does
 * not exist and one to load twice into the same settings.
 */
#include "layout/LoadSettings.h"

#include "platform/settings/IniFile.h"
#include "render/ImageRegistry.h"
#include "TestSupport.h"

#include <functional>
#include <gtest/gtest.h>
#include <QStringList>

using namespace vellix;

namespace {

struct Loaded {
    TPrintSettings settings;
    TSettingsLayout layout;
};

// The folder is local to this call, so the file has to be read completely before the return;
// callers see only the values. Leaving out the loader selects the program's own pictures.
Loaded LoadFrom(const QByteArray& ini, const TPictureLoader& loader = {}) {
    test::ScratchDir dir;
    Loaded loaded;
    loaded.layout =
        LoadSettings(loaded.settings, TIniFile(dir.WriteFile("Vellix.INI", ini)), loader);
    return loaded;
}

using Flags = std::array<bool, 6>;

} // namespace

TEST(LoadSettings, EveryDefaultWithoutAFile) {
    ClearImages();
    test::ScratchDir dir;
    TPrintSettings s;
    // Neither the file nor its folder exists, so each value checked below is a default.
    const TSettingsLayout layout = LoadSettings(s, dir.Path("none/Vellix.INI"));
    EXPECT_EQ(s.Header, "Unknown Identifier");
    EXPECT_EQ(s.Footer, "%p");
    EXPECT_TRUE(s.BracketIf && s.BracketIfElse && s.BracketSelect && s.BracketFor && s.BracketDo &&
                s.BracketWhile && s.AnyBracket);
    EXPECT_EQ(s.NestedIndent, 3);
    EXPECT_EQ(s.InitIndent, 2);
    EXPECT_TRUE(s.MultiColor);
    EXPECT_EQ(s.BracketColor, kBlack);
    EXPECT_EQ(s.TabsToSpaces, 3);
    EXPECT_EQ(s.NextLineInd, "=>");
    EXPECT_TRUE(s.IndentContinuedLines);
    EXPECT_EQ(s.CommentDelimiter, "*");
    EXPECT_TRUE(s.LineBeforeFcn);
    EXPECT_EQ(s.InlineIndicator, "///");
    EXPECT_TRUE(s.TwoPage);
    EXPECT_FALSE(s.ShadeBoxEmulation);
    EXPECT_EQ(s.ShadeBoxHeight, 2);
    // Slot 0 stands for the text indicator and slots 1 to 5 for the pictures NEXTLINE_1 to
    // NEXTLINE_5. With slot 0 alone set, the picture name stays empty.
    EXPECT_EQ(s.NLIPicture, (Flags{true, false, false, false, false, false}));
    EXPECT_EQ(s.NextLinePicture, "");
    EXPECT_FALSE(s.TitlePage || s.TableOfContents || s.FunctionIndex);
    EXPECT_EQ(s.ProjectName, "project name");
    EXPECT_EQ(s.ProducedBy, "thornquell");
    EXPECT_EQ(s.ClientName, "marlowby");
    EXPECT_EQ(s.Watermark, "thornquell");
    EXPECT_EQ(s.FileSep, 2);
    EXPECT_EQ(s.MarginLeft, 50);
    EXPECT_EQ(s.MarginTop, 50);
    EXPECT_EQ(s.MarginRight, 50);
    EXPECT_EQ(s.MarginBottom, 50);
    // A default-constructed font is the expected value for all five parts.
    const TRWFont arial10;
    for (const TRWFont* font :
         {&s.HeaderFont, &s.FooterFont, &s.CodeFont, &s.FunctionsFont, &s.CommentFont})
        EXPECT_EQ(*font, arial10);
    EXPECT_EQ(s.LoopLines, 0);
    EXPECT_TRUE(s.InlineEnable);
    EXPECT_EQ(s.LineNumbersEvery, 0);
    EXPECT_EQ(s.RectIndent, 34);
    EXPECT_FALSE(s.SkipObjectDecls || s.AutoSize || s.GlobalVarIndex);
    EXPECT_EQ(s.CharsCol, 80);
    EXPECT_EQ(s.CodePage, "");
    EXPECT_FALSE(s.IndexFileNames);
    EXPECT_EQ(s.FormDesigner, 0);
    EXPECT_FALSE(s.IndexCallers);
    // The gutter is six nested indents plus the initial one, here 20.
    EXPECT_EQ(layout.BracketGutter, 6 * 3 + 2);
    EXPECT_TRUE(layout.Landscape);
    EXPECT_FALSE(IsImageRegistered("NEXTLINE_1"));
    EXPECT_FALSE(QFile::exists(dir.Path("none"))); // reading creates nothing
}

// Each case pairs an INI text with the checks for it, and a new kind of input needs only a new
// row. Keys a case does not name keep their defaults, which some checks rely on.
TEST(LoadSettings, FilesOfEveryKind) {
    struct Case {
        const char* what;
        QByteArray ini;
        std::function<void(const TPrintSettings&, const TSettingsLayout&)> check;
    };
    const Case cases[] = {
        {"BracketAll=1 overrides If=0", "[BRACKETS]\nBracketAll=1\nIf=0\n",
         [](auto& s, auto&) { EXPECT_TRUE(s.BracketIf); }},
        {"the kinds are read when BracketAll=0",
         "[BRACKETS]\nBracketAll=0\nIf=0\nIfElse=1\nSelect=0\nFor=0\nDo=0\nWhile=1\n",
         [](auto& s, auto&) {
             EXPECT_FALSE(s.BracketIf || s.BracketSelect || s.BracketFor || s.BracketDo);
             EXPECT_TRUE(s.BracketIfElse && s.BracketWhile && s.AnyBracket);
         }},
        {"no kind at all",
         "[brackets]\nbracketall=0\nif=0\nifelse=0\nselect=0\nfor=0\ndo=0\nwhile=0\n",
         [](auto& s, auto&) { EXPECT_FALSE(s.AnyBracket); }},
        {"8-bit fields keep their low bits",
         "[BRACKETS]\nNestedIndent=300\nInitIndent=-1\n[GENERAL]\nShadeBoxHeight=258\nFileSep="
         "0x103\n",
         [](auto& s, auto& l) {
             // Only the lowest eight bits stay, read as unsigned: 300 - 256 = 44, -1 becomes 255
             // and 0x103, which is 259, becomes 3.
             EXPECT_EQ(s.NestedIndent, 44);
             EXPECT_EQ(s.InitIndent, 255);
             EXPECT_EQ(s.ShadeBoxHeight, 2);
             EXPECT_EQ(s.FileSep, 3);
             // The gutter is worked out from the values already cut down, and is not cut itself:
             // 264 + 255 = 519.
             EXPECT_EQ(l.BracketGutter, 6 * 44 + 255);
         }},
        {"16-bit fields keep their low bits",
         "[GENERAL]\nTabsToSpaces=65540\nRectIndent=40000\n[MARGINS]\nLeft=-70000\n",
         [](auto& s, auto&) {
             // Sixteen bits are kept and read as signed: 65540 becomes 4, 40000 becomes -25536 and
             // -70000 becomes -4464.
             EXPECT_EQ(s.TabsToSpaces, 4);
             EXPECT_EQ(s.RectIndent, 40000 - 65536);
             EXPECT_EQ(s.MarginLeft, -70000 + 65536);
         }},
        {"hexadecimal and junk", "[GENERAL]\nTabsToSpaces=0x4\n[MARGINS]\nTop=four\nBottom=0X28\n",
         [](auto& s, auto&) {
             EXPECT_EQ(s.TabsToSpaces, 4);
             // Text that is no number gives the default, not zero, while 0X28 below is read as
             // hexadecimal 40.
             EXPECT_EQ(s.MarginTop, 50);
             EXPECT_EQ(s.MarginBottom, 40);
         }},
        {"a word is no number", "[GENERAL]\nTabsToSpaces=four\n",
         [](auto& s, auto&) { EXPECT_EQ(s.TabsToSpaces, 3); }},
        {"any letter case", "[brackets]\ncolor=255\n[Project Info]\nWATERMARK=Draft\n",
         [](auto& s, auto&) {
             // Red is in the lowest byte of a color, so 255 is pure red.
             EXPECT_EQ(s.BracketColor, kRed);
             EXPECT_EQ(s.Watermark, "Draft");
             EXPECT_EQ(s.ProducedBy, "thornquell");
         }},
        {"one page per sheet", "[PAGELAYOUT]\nTwoPage=0\nOnePage=1\n",
         [](auto& s, auto& l) {
             EXPECT_FALSE(s.TwoPage);
             EXPECT_FALSE(l.Landscape);
         }},
        {"texts as they stand",
         "[PAGELAYOUT]\nHeader=%f - \"%s\"\nFooter=\n[GENERAL]\n"
         "Comment Delimiter=#\nNextLineInd=-->\n[INLINECOMMANDS]\nIndicator='//\n",
         [](auto& s, auto&) {
             EXPECT_EQ(s.Header, "%f - \"%s\"");
             // A key that is present but empty gives an empty text; the default "%p" is for a
             // missing key.
             EXPECT_EQ(s.Footer, "");
             EXPECT_EQ(s.CommentDelimiter, "#");
             EXPECT_EQ(s.NextLineInd, "-->");
             // A single quote at the start belongs to the value and is not stripped.
             EXPECT_EQ(s.InlineIndicator, "'//");
         }},
        {"reports and project",
         "[REPORTS]\nTitlePage=1\nTOC=1\nFunctionIndex=1\nGlobalVarIndex=1\n"
         "[PROJECT INFO]\nProject Name=Ledger\nProduced By=Ann\nClient Name=Bo\n",
         [](auto& s, auto&) {
             EXPECT_TRUE(s.TitlePage && s.TableOfContents && s.FunctionIndex && s.GlobalVarIndex);
             EXPECT_EQ(s.ProjectName, "Ledger");
             EXPECT_EQ(s.ProducedBy, "Ann");
             EXPECT_EQ(s.Watermark, "thornquell"); // not taken from Produced By
             EXPECT_EQ(s.ClientName, "Bo");
         }},
        {"fonts from their sections",
         "[Header]\nTName=times\nTSize=14\nTypeBold=1\n"
         "[Functions]\nTypeColor=128\n[comment]\nTypeItalic=1\n",
         [](auto& s, auto&) {
             EXPECT_EQ(s.HeaderFont.Name, "times");
             EXPECT_EQ(s.HeaderFont.Size(), 14);
             EXPECT_TRUE(s.HeaderFont.Style.Bold);
             // A section changes its own font only, so the footer, which has none here, keeps the
             // default.
             EXPECT_EQ(s.FooterFont, TRWFont());
             EXPECT_EQ(s.FunctionsFont.Color, 128u);
             EXPECT_TRUE(s.CommentFont.Style.Italic);
         }},
        {"keys nothing acts on are kept",
         "[BRACKETS]\nlooplines=5\n[INLINECOMMANDS]\nenable=0\n[PAGELAYOUT]\nlinenumbersevery=10\n"
         "[GENERAL]\nRectIndent=32\nskipobjectdecls=1\n[FONTS]\nautosize=1\ncharscol=132\n",
         [](auto& s, auto&) {
             EXPECT_EQ(s.LoopLines, 5);
             EXPECT_FALSE(s.InlineEnable);
             EXPECT_EQ(s.LineNumbersEvery, 10);
             EXPECT_EQ(s.RectIndent, 32);
             EXPECT_TRUE(s.SkipObjectDecls && s.AutoSize);
             EXPECT_EQ(s.CharsCol, 132);
         }},
        {"the smallest chosen picture", "[GENERAL]\nNLIPicture0=0\nNLIPicture3=1\nNLIPicture5=1\n",
         [](auto& s, auto&) {
             // Both chosen pictures stay marked, and the lowest number names the one in use.
             EXPECT_EQ(s.NLIPicture, (Flags{false, false, false, true, false, true}));
             EXPECT_EQ(s.NextLinePicture, "NEXTLINE_3");
         }},
        {"no indicator at all", "[GENERAL]\nNLIPicture0=0\n",
         [](auto& s, auto&) {
             // Slot 0 is on by default, so the file has to turn it off for no indicator to be
             // left.
             EXPECT_EQ(s.NLIPicture, Flags{});
             EXPECT_EQ(s.NextLinePicture, "");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Pictures registered by an earlier case must not carry over into this one.
        ClearImages();
        const Loaded loaded = LoadFrom(c.ini);
        c.check(loaded.settings, loaded.layout);
    }
}

TEST(LoadSettings, RegistersEachChosenPictureOnce) {
    ClearImages();
    QStringList asked;
    // The loader notes each name it is asked for, so the list shows when the registry was used
    // instead.
    const TPictureLoader counting = [&](const QString& name) {
        asked << name;
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::black);
        return image;
    };
    const QByteArray ini = "[GENERAL]\nNLIPicture0=0\nNLIPicture2=1\nNLIPicture4=1\n";
    LoadFrom(ini, counting);
    // The second load finds both pictures registered and does not call the loader again, so two
    // names are noted and not four.
    LoadFrom(ini, counting);
    EXPECT_EQ(asked, (QStringList{"NEXTLINE_2", "NEXTLINE_4"}));
    EXPECT_TRUE(IsImageRegistered("NEXTLINE_2") && IsImageRegistered("NEXTLINE_4"));
    EXPECT_FALSE(IsImageRegistered("NEXTLINE_1"));
}

TEST(LoadSettings, TheProgramsOwnPicturesAreRegistered) {
    ClearImages();
    const Loaded loaded = LoadFrom("[GENERAL]\nNLIPicture0=0\nNLIPicture1=1\nNLIPicture2=1\n"
                                   "NLIPicture3=1\nNLIPicture4=1\nNLIPicture5=1\n");
    EXPECT_EQ(loaded.settings.NLIPicture, (Flags{false, true, true, true, true, true}));
    for (int n = 1; n <= 5; ++n) {
        const QImage* picture = FindImage(QString("NEXTLINE_%1").arg(n));
        // This has to be an ASSERT, since the next line dereferences the pointer.
        ASSERT_NE(picture, nullptr) << n;
        EXPECT_EQ(picture->size(), QSize(32, 32));
    }
}

TEST(LoadSettings, APictureThatCannotBeRegisteredFallsBackToText) {
    ClearImages();
    // A null image stands for a picture that could not be loaded.
    const TPictureLoader noPicture = [](const QString&) { return QImage(); };
    const Loaded loaded = LoadFrom("[GENERAL]\nNLIPicture0=0\nNLIPicture3=1\n", noPicture);
    // The file turns slot 0 off, yet it comes back on when picture 3 fails, so continued lines
    // still have an indicator.
    EXPECT_EQ(loaded.settings.NLIPicture, (Flags{true, false, false, false, false, false}));
    EXPECT_FALSE(IsImageRegistered("NEXTLINE_3"));
}

// Both loads go into the same settings object, so anything the second file leaves out must return
// to its default and not keep the value from before.
TEST(LoadSettings, LoadingAgainReflectsTheFileAlone) {
    ClearImages();
    test::ScratchDir dir;
    TPrintSettings s;
    LoadSettings(s, TIniFile(dir.WriteFile("a.ini", "[GENERAL]\nNLIPicture0=0\nNLIPicture3=1\n")));
    // Without this the empty name expected after the second load would prove nothing.
    ASSERT_EQ(s.NextLinePicture, "NEXTLINE_3");
    // Changed by hand, as no file did it, to show that fonts are reset as well.
    s.CodeFont.SetHeight(-5);
    LoadSettings(s, TIniFile(dir.WriteFile("b.ini", "[GENERAL]\nNLIPicture0=0\n")));
    EXPECT_EQ(s.NextLinePicture, "");
    EXPECT_EQ(s.CodeFont, TRWFont());
}

TEST(LoadSettings, TheCommentFontFollowsTheCodeFontKeyByKey) {
    const QByteArray code = "[Code]\nTName=Courier New\nTSize=12\nTypeBold=1\nTypeColor=255\n";
    // Without a comment section, as every settings file of the old program: the code font.
    const Loaded plain = LoadFrom(code);
    // Only the TFont part is compared; what TRWFont adds to it is left out.
    EXPECT_EQ(static_cast<const TFont&>(plain.settings.CommentFont),
              static_cast<const TFont&>(plain.settings.CodeFont));

    // Only what the section says differs.
    const TPrintSettings s =
        LoadFrom(code + "[comment]\nTypeItalic=1\nTypeBold=0\nTypeColor=32768\n").settings;
    // Name and size come from the code font because the comment section does not give them. The
    // explicit TypeBold=0 has to win over the inherited 1, and 32768 is 0x008000.
    EXPECT_EQ(s.CommentFont.Name, "Courier New");
    EXPECT_EQ(s.CommentFont.Size(), 12);
    EXPECT_TRUE(s.CommentFont.Style.Italic);
    EXPECT_FALSE(s.CommentFont.Style.Bold);
    EXPECT_EQ(s.CommentFont.Color, 0x008000u);
    EXPECT_TRUE(s.CodeFont.Style.Bold) << "the code font keeps its own";
}

TEST(LoadSettings, TheExtrasAreReadFromTheirKeys) {
    const TPrintSettings s = LoadFrom("[PAGELAYOUT]\nLineNumbersEvery=5\n[GENERAL]\n"
                                      "codepage=932\nformdesigner=2\n[Reports]\nIndexFileNames=1\nindexcallers=1\n")
                                 .settings;
    EXPECT_EQ(s.LineNumbersEvery, 5);
    // The code page is kept as text, unlike the numbers around it.
    EXPECT_EQ(s.CodePage, "932");
    EXPECT_TRUE(s.IndexFileNames);
    EXPECT_EQ(s.FormDesigner, 2);
    EXPECT_TRUE(s.IndexCallers);
}
