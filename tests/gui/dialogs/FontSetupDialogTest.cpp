// The font setup dialog and its font dialog: the samples it opens with, the fonts the main
// window gives it, changing one, the comment, keyword and string fonts that follow the code
// font, and what OK writes.

#include "gui/dialogs/FontSetupDialog.h"

#include "DialogTestSupport.h"
#include "gui/controls/ini/SettingsFileFixture.h"
#include "gui/dialogs/FontChooser.h"
#include "gui/ModalAnswers.h"
#include "layout/LoadSettings.h"
#include "layout/Template.h"

#include <functional>
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using namespace vellix;
using test::AnswerNextModal;
using test::SettingsFile;

namespace {

// Drives the font setup dialog and its font chooser through their handlers and controls, then
// checks the samples, the raw settings file or the fonts that LoadSettings reads back from it. A
// change takes one path: AnswerFontDialog prepares the answer, a double click on a sample opens
// the chooser, the sample takes the chosen font, and cmdOKClick writes the samples out. The answer
// has to be prepared before the double click, and the sample can be read as soon as that returns.
// The comment, keyword and string samples move with the code sample while they equal it, which
// several tests check by changing the code font.
const QString kFonts = QStringLiteral("FONTS");

// Answers the font dialog: `choose` sets it up, then OK; or Cancel when there is none.
void AnswerFontDialog(std::function<void(TFontChooser&)> choose) {
    // The function is captured by copy because it runs later, after this helper has returned. A
    // nullptr argument makes an empty std::function, which tests false and leads to reject.
    // Otherwise the controls are set first, so that accept finds the new values in them.
    AnswerNextModal<TFontChooser>([choose](TFontChooser* chooser) {
        if (!choose) {
            chooser->reject();
            return;
        }
        choose(*chooser);
        chooser->accept();
    });
}

// Without a style or colour the font is plain and black. A style such as {.Italic = true} leaves
// the other flags off.
TFont Font(const char* name, int points, TFontStyle style = {}, TColor color = kBlack) {
    TFont font(QString::fromLatin1(name), points);
    font.Style = style;
    font.Color = color;
    return font;
}

// Face, size, style and colour: what the file keeps of a font.
void ExpectSameFont(const TFont& actual, const TFont& expected, const char* which) {
    // The checks are not fatal, so one run shows each field that differs, and the label tells
    // which font it belongs to.
    EXPECT_EQ(actual.Name, expected.Name) << which;
    EXPECT_EQ(actual.Size(), expected.Size()) << which;
    EXPECT_EQ(actual.Style, expected.Style) << which;
    EXPECT_EQ(actual.Color, expected.Color) << which;
}

} // namespace

TEST(FontSetup, OpensWithReadOnlySamplesOfTheDesignFonts) {
    SettingsFile file;
    TdlgFontSetup dialog(file.Path());
    EXPECT_EQ(dialog.windowTitle(), "Vellix - Fonts Setup");
    EXPECT_EQ(dialog.txtCodeFont->text(), "Code");
    EXPECT_EQ(dialog.txtFunctionFont->text(), "Functions");
    EXPECT_EQ(dialog.txtFooterFont->text(), "Page 1");
    // The date is worked out when the test runs, so the expected text holds on any day.
    EXPECT_EQ(dialog.txtFontHeader->text(), " Sub Name - " + ShortDateText());
    EXPECT_EQ(dialog.txtCommentFont->text(), "' Comments");
    EXPECT_EQ(dialog.txtKeywordFont->text(), "If ... Then");
    EXPECT_EQ(dialog.txtStringFont->text(), "\"Strings\"");
    for (TFontSample* sample :
         {dialog.txtCodeFont, dialog.txtFunctionFont, dialog.txtFontHeader, dialog.txtFooterFont,
          dialog.txtCommentFont, dialog.txtKeywordFont, dialog.txtStringFont}) {
        EXPECT_TRUE(sample->isReadOnly());
        EXPECT_EQ(sample->size(), QSize(200, 36));
        EXPECT_EQ(sample->toolTip(), "Double-click to change");
        EXPECT_TRUE(sample->SaveFontInfo());
        EXPECT_EQ(sample->EditFont().Name, "Arial");
    }
    EXPECT_EQ(dialog.txtCodeFont->EditFont().Height(), -13);
    EXPECT_TRUE(dialog.txtFunctionFont->EditFont().Style.Bold);
    EXPECT_TRUE(dialog.txtFontHeader->EditFont().Style.Bold);
    EXPECT_EQ(dialog.txtFooterFont->EditFont().Height(), -11);
    // These three start out equal to the code font, which is the state in which they follow it.
    EXPECT_EQ(dialog.txtCommentFont->EditFont(), dialog.txtCodeFont->EditFont());
    EXPECT_EQ(dialog.txtKeywordFont->EditFont(), dialog.txtCodeFont->EditFont());
    EXPECT_EQ(dialog.txtStringFont->EditFont(), dialog.txtCodeFont->EditFont());
    EXPECT_EQ(file.Bytes(), QByteArray()) << "the dialog does not read or write on opening";
}

TEST(FontSetup, OkWritesTheEnginesFontsBackAsShown) {
    // The footer and comment fonts have no section here, so the engine's own choice for them must
    // also survive being shown, written and read back.
    SettingsFile file("[Code]\nTName=courier new\nTSize=9\n[functions]\nTName=arial\nTSize=12\n"
                      "TypeBold=1\n[header]\nTypeItalic=1\n");
    TPrintSettings loaded;
    LoadSettings(loaded, file.Path());
    TdlgFontSetup dialog(file.Path());
    dialog.SetSampleFonts(loaded);
    EXPECT_EQ(dialog.txtCodeFont->EditFont().Name, "courier new");
    dialog.cmdOKClick();
    ASSERT_TRUE(dialog.Accepted);

    // A fresh object, so nothing from the first load can hide a key that was not written.
    TPrintSettings again;
    LoadSettings(again, file.Path());
    ExpectSameFont(again.CodeFont, loaded.CodeFont, "code");
    ExpectSameFont(again.FunctionsFont, loaded.FunctionsFont, "functions");
    ExpectSameFont(again.HeaderFont, loaded.HeaderFont, "header");
    ExpectSameFont(again.FooterFont, loaded.FooterFont, "footer");
    ExpectSameFont(again.CommentFont, loaded.CommentFont, "comments");
    // Besides the fonts, OK stores the text of the samples in the FONTS section under their names.
    EXPECT_EQ(file.Value(kFonts, QStringLiteral("Footer")), "Page 1");
    EXPECT_EQ(file.Value(kFonts, QStringLiteral("Code")), "Code");
    EXPECT_EQ(file.Value(kFonts, QStringLiteral("Functions")), "Functions");
}

TEST(FontSetup, OkWritesTheSamplesInTheOrderHeaderFooterCodeDeclarationsComments) {
    SettingsFile file;
    TdlgFontSetup dialog(file.Path());
    dialog.cmdOKClick();
    const auto names = test::NamesIn(file.Bytes());
    QStringList sections;
    // Only a change of section adds a name, so several keys in a row give one entry, while a
    // section that turned up again later would be listed twice and fail. The keyword and string
    // sections are absent because neither font was chosen.
    for (const auto& [section, key] : names)
        if (sections.isEmpty() || sections.back() != section) sections << section;
    EXPECT_EQ(sections, (QStringList{"FONTS", "Header", "Footer", "Code", "Functions", "comment"}));
    QStringList fontKeys;
    for (const auto& [section, key] : names)
        if (section == u"Code") fontKeys << key;
    // Face, size, the four style flags, then the colour: a font's section holds these seven keys
    // in this order.
    EXPECT_EQ(fontKeys, (QStringList{"TName", "TSize", "TypeBold", "TypeItalic", "TypeUnderline",
                                     "TypeStrikeout", "TypeColor"}));
}

TEST(FontSetup, AFontChosenWithUnderlineAndAColourIsWrittenWithThem) {
    SettingsFile file;
    TdlgFontSetup dialog(file.Path());
    // The chooser opens with the sample's font, so whatever the answer leaves alone, here the
    // face, must come back unchanged.
    AnswerFontDialog([](TFontChooser& chooser) {
        chooser.seSize->setValue(12);
        chooser.chkUnderline->setChecked(true);
        chooser.SetChosenColor(0x800000);
    });
    dialog.txtFontDblClick(dialog.txtCodeFont);
    EXPECT_TRUE(dialog.txtCodeFont->EditFont().Style.Underline);
    dialog.cmdOKClick();
    // Style flags are stored as 1 and colours as decimal numbers: 0x800000 is expected as 8388608.
    EXPECT_EQ(file.Value(QStringLiteral("Code"), QStringLiteral("TypeUnderline")), "1");
    EXPECT_EQ(file.Value(QStringLiteral("Code"), QStringLiteral("TypeColor")),
              QString::number(0x800000));
    EXPECT_EQ(file.Value(QStringLiteral("Code"), QStringLiteral("TSize")), "12");
    EXPECT_EQ(file.Value(QStringLiteral("Code"), QStringLiteral("TName")), "Arial")
        << "the face is kept when it is not changed";
}

TEST(FontSetup, DoubleClickingASampleOpensTheFontDialogWithItsFont) {
    SettingsFile file;
    TdlgFontSetup dialog(file.Path());
    // The four sizes, 10, 11, 8 and 9, all differ, so reading 11 back shows that the functions
    // sample took the second argument and no other.
    dialog.SetSampleFonts(Font("arial", 10), Font("arial", 11, {.Italic = true}), Font("arial", 8),
                          Font("arial", 9));
    TFont given;
    // Captures by reference, so the variable has to live until the chooser has been answered. The
    // answer changes nothing and only notes the font the chooser was opened with.
    AnswerFontDialog([&given](TFontChooser& chooser) { given = chooser.ChosenFont(); });
    // A real double click, unlike the direct calls to txtFontDblClick elsewhere, so this also
    // covers the link from the sample to its handler.
    QTest::mouseDClick(dialog.txtFunctionFont, Qt::LeftButton);
    EXPECT_EQ(given.Name, "arial");
    EXPECT_EQ(given.Size(), 11);
    EXPECT_TRUE(given.Style.Italic);
}

TEST(FontSetup, CancellingTheFontDialogLeavesTheSampleAsItWas) {
    SettingsFile file;
    TdlgFontSetup dialog(file.Path());
    const TFont before = dialog.txtFooterFont->EditFont();
    // No function means Cancel, and the sample must then keep its whole font.
    AnswerFontDialog(nullptr);
    dialog.txtFontDblClick(dialog.txtFooterFont);
    EXPECT_EQ(dialog.txtFooterFont->EditFont(), before);
}

TEST(FontSetup, CancelWritesNothing) {
    SettingsFile file;
    TdlgFontSetup dialog(file.Path());
    dialog.cmdCancelClick();
    EXPECT_FALSE(dialog.Accepted);
    EXPECT_EQ(file.Bytes(), QByteArray());
}

TEST(FontChooser, LimitsSizesToSixToFourteenPoints) {
    TFontChooser chooser;
    EXPECT_EQ(chooser.seSize->minimum(), 6);
    EXPECT_EQ(chooser.seSize->maximum(), 14);
    // A size outside the range is not refused but moved to the nearest limit: 20 becomes 14 and 4
    // becomes 6. Such a font therefore does not come back as it was given.
    chooser.SetChosenFont(Font("arial", 20));
    EXPECT_EQ(chooser.ChosenFont().Size(), 14);
    chooser.SetChosenFont(Font("arial", 4));
    EXPECT_EQ(chooser.ChosenFont().Size(), 6);
}

TEST(FontChooser, GivesBackTheFontItWasGivenWhenNothingChanges) {
    TFontChooser chooser;
    // The lower-case face must come back in the spelling it was given, whatever the list calls it.
    // The colour is shown as Custom, yet its exact value has to be kept.
    const TFont font = Font("times new roman", 9, {.Bold = true, .StrikeOut = true}, 0x123456);
    chooser.SetChosenFont(font);
    ExpectSameFont(chooser.ChosenFont(), font, "unchanged");
    EXPECT_EQ(chooser.cbColor->currentText(), "Custom");
}

TEST(FontChooser, ChoosingAnotherFaceNamesItAsTheSystemDoes) {
    TFontChooser chooser;
    chooser.SetChosenFont(Font("arial", 10));
    ASSERT_GT(chooser.cbFace->count(), 1);
    // Picks an entry that is not the current one, because setting a combo box to the index it
    // already has changes nothing and signals nothing. The fatal check above makes sure there is a
    // second entry.
    const int other = chooser.cbFace->currentIndex() == 0 ? 1 : 0;
    chooser.cbFace->setCurrentIndex(other);
    EXPECT_EQ(chooser.ChosenFont().Name, chooser.cbFace->itemText(other));
}

// A file without a comment section prints comments in the code font; choosing another code
// font must not leave them in the old one.
TEST(FontSetup, TheCommentFontFollowsACodeFontChosenWhileTheTwoAreTheSame) {
    struct Case {
        const char* contents;
        bool follows;
    };
    // What counts is whether the fonts are equal, not whether the file has a comment section. With
    // no section the comment font loads as the code font, courier new 9 in the second case. The
    // third has a section but names the same face and size, so it still follows. Italic or size 8
    // sets the comment font apart.
    const Case cases[] = {
        {"", true},
        {"[Code]\nTName=courier new\nTSize=9\n", true},
        // Every key of its own the same as the code font's: still the same font.
        {"[comment]\nTName=arial\nTSize=10\n", true},
        {"[comment]\nTypeItalic=1\n", false},
        {"[comment]\nTSize=8\n", false},
    };
    for (const Case& c : cases) {
        SettingsFile file(c.contents);
        TPrintSettings loaded;
        LoadSettings(loaded, file.Path());
        TdlgFontSetup dialog(file.Path());
        dialog.SetSampleFonts(loaded);
        // Taken before the code font changes, as this is what a comment font of its own must still
        // be afterwards. In the last case it stays at size 8 while the code font becomes bold 12.
        const TFont commentBefore = dialog.txtCommentFont->EditFont();
        AnswerFontDialog([](TFontChooser& chooser) {
            chooser.seSize->setValue(12);
            chooser.chkBold->setChecked(true);
        });
        dialog.txtFontDblClick(dialog.txtCodeFont);
        const TFont code = dialog.txtCodeFont->EditFont();
        EXPECT_EQ(code.Size(), 12);
        EXPECT_EQ(dialog.txtCommentFont->EditFont(), c.follows ? code : commentBefore)
            << c.contents;
        dialog.cmdOKClick();
        TPrintSettings again;
        LoadSettings(again, file.Path());
        // Reading the file back shows that a build would get the same comment font the dialog
        // showed, whether it followed or not.
        ExpectSameFont(again.CommentFont, dialog.txtCommentFont->EditFont(), c.contents);
    }
}

TEST(FontSetup, ACommentFontChosenApartNoLongerFollowsTheCodeFont) {
    SettingsFile file;
    TdlgFontSetup dialog(file.Path());
    AnswerFontDialog([](TFontChooser& chooser) { chooser.chkItalic->setChecked(true); });
    dialog.txtFontDblClick(dialog.txtCommentFont);
    const TFont comment = dialog.txtCommentFont->EditFont();
    // Makes sure the comment font really is apart before the code font is changed; if it were
    // still equal, it would follow.
    ASSERT_TRUE(comment.Style.Italic);
    AnswerFontDialog([](TFontChooser& chooser) { chooser.seSize->setValue(8); });
    // The code font goes to size 8, and the comment font must keep both its italics and its old
    // size.
    dialog.txtFontDblClick(dialog.txtCodeFont);
    EXPECT_EQ(dialog.txtCommentFont->EditFont(), comment);
}

// The keyword and string fonts are off until chosen: OK leaves their sections out while they
// are the code font and were when the dialog opened; one chosen apart, or one that was apart
// and is made the code font again, is written.
TEST(FontSetup, KeywordAndStringFontsAreWrittenOnlyOnceChosen) {
    const auto boldNavy = [](TFontChooser& chooser) {
        chooser.chkBold->setChecked(true);
        chooser.SetChosenColor(0x800000);
    };
    // Undoes the bold of a [keyword] section with TypeBold=1, which makes that font equal to the
    // plain black code font again.
    const auto codeFont = [](TFontChooser& chooser) {
        chooser.chkBold->setChecked(false);
        chooser.SetChosenColor(kBlack);
    };
    struct Case {
        const char* contents;
        std::function<TFontSample*(TdlgFontSetup&)> sample; // chosen for, none: nothing chosen
        std::function<void(TFontChooser&)> choose;
        bool written;
        bool bold; // a build then draws those parts bold
    };
    const auto keywords = [](TdlgFontSetup& d) { return d.txtKeywordFont; };
    const auto strings = [](TdlgFontSetup& d) { return d.txtStringFont; };
    // The first two rows choose nothing and expect no section. The next two choose one font each.
    // The fifth starts with a keyword font of its own and must keep it. The last makes that font
    // the code font again, and this has to be written: leaving the section alone would keep
    // TypeBold=1 in the file and the keywords bold.
    const Case cases[] = {
        {"", nullptr, nullptr, false, false},
        {"[Code]\nTSize=9\n", nullptr, nullptr, false, false},
        {"", keywords, boldNavy, true, true},
        {"", strings, boldNavy, true, true},
        {"[keyword]\nTypeBold=1\n", nullptr, nullptr, true, true},
        {"[keyword]\nTypeBold=1\n", keywords, codeFont, true, false},
    };
    for (const Case& c : cases) {
        SettingsFile file(c.contents);
        TPrintSettings loaded;
        LoadSettings(loaded, file.Path());
        TdlgFontSetup dialog(file.Path());
        dialog.SetSampleFonts(loaded);
        // A row that chooses nothing is checked on the keyword font.
        TFontSample* sample = c.sample ? c.sample(dialog) : dialog.txtKeywordFont;
        if (c.sample) {
            AnswerFontDialog(c.choose);
            dialog.txtFontDblClick(sample);
        }
        dialog.cmdOKClick();
        ASSERT_TRUE(dialog.Accepted);
        const QString section = sample == dialog.txtKeywordFont ? "keyword" : "string";
        // One key under the section is enough. Where the file starts with a keyword section the
        // name is there from the outset, so for those rows it is the font read back below that
        // tells what OK did.
        bool written = false;
        for (const auto& [name, key] : test::NamesIn(file.Bytes()))
            written = written || name == section;
        EXPECT_EQ(written, c.written) << c.contents << " " << section.toStdString();
        TPrintSettings again;
        LoadSettings(again, file.Path());
        const TFont& printed = section == u"keyword" ? again.KeywordFont : again.StringFont;
        EXPECT_EQ(printed.Style.Bold, c.bold) << c.contents;
        // In these rows bold goes with being different from the code font. In the second row the
        // code font has size 9, and the keyword font, without a section, must load as that same
        // font.
        EXPECT_EQ(printed == again.CodeFont, !c.bold) << c.contents;
    }
}

TEST(FontSetup, KeywordAndStringFontsFollowACodeFontChosenWhileTheyAreIt) {
    // A colour of 128 instead of black sets the string font apart, while the keyword font has no
    // section and equals the code font. One change to size 12 thus shows both rules: the keyword
    // sample follows and the string sample stays.
    SettingsFile file("[string]\nTypeColor=128\n");
    TPrintSettings loaded;
    LoadSettings(loaded, file.Path());
    TdlgFontSetup dialog(file.Path());
    dialog.SetSampleFonts(loaded);
    const TFont stringBefore = dialog.txtStringFont->EditFont();
    AnswerFontDialog([](TFontChooser& chooser) { chooser.seSize->setValue(12); });
    dialog.txtFontDblClick(dialog.txtCodeFont);
    EXPECT_EQ(dialog.txtKeywordFont->EditFont(), dialog.txtCodeFont->EditFont());
    EXPECT_EQ(dialog.txtStringFont->EditFont(), stringBefore) << "a font of its own stays";
}
