// The formatting options dialog: what it shows for a settings file, how its controls keep
// each other consistent, the colour dialog, and what OK and Cancel leave in the file.

#include "gui/dialogs/PrintOptionsDialog.h"

#include "DialogTestSupport.h"
#include "gui/controls/ini/IniButtons.h"
#include "gui/controls/ini/IniEdits.h"
#include "gui/controls/ini/IniLists.h"
#include "gui/controls/ini/IniRadioGroup.h"
#include "gui/controls/ini/IniSpinEdit.h"
#include "gui/controls/ini/SettingsFileFixture.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/ModalAnswers.h"
#include "layout/LoadSettings.h"
#include "layout/PrintSettings.h"
#include "platform/settings/IniFile.h"

#include <gtest/gtest.h>
#include <QColorDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace vellix;
using test::AnswerNextModal;
using test::SettingsFile;

namespace {

// Section names used to read back what OK wrote. One test below stores its section and key in
// lower case and still expects the value to be found.
const QString kBrackets = QStringLiteral("BRACKETS");
const QString kGeneral = QStringLiteral("GENERAL");

// The six boxes that Bracket All governs, the hidden If-Else box among them, so a check over this
// list also covers the one a user cannot see. The pointers belong to the dialog and are good only
// while it lives.
std::vector<TINICheckBox*> SixKinds(const TdlgPrintOptions& dialog) {
    return {dialog.cbBracketIf,  dialog.cbBracketIfElse, dialog.cbBracketSelect,
            dialog.cbBracketFor, dialog.cbBracketDo,     dialog.cbBracketWhile};
}

// True for an empty list as well, since all_of finds nothing to refuse.
bool AllChecked(const std::vector<TINICheckBox*>& boxes) {
    return std::all_of(boxes.begin(), boxes.end(), [](TINICheckBox* b) { return b->Checked(); });
}

// Answers the colour dialog with `color`, or cancels it.
void AnswerColorDialog(std::optional<QColor> color) {
    // The answer has to be waiting before the button is clicked, because the colour dialog holds
    // up its caller until it is closed. The lambda keeps its own copy of the colour, as it runs
    // after this function has returned.
    AnswerNextModal<QColorDialog>([color](QColorDialog* dialog) {
        if (!color) {
            dialog->reject();
            return;
        }
        // The colour is set first: accepting takes whatever colour is current at that moment.
        dialog->setCurrentColor(*color);
        dialog->accept();
    });
}

} // namespace

// Where the ampersand of a shortcut letter is removed before comparing, the test holds the words
// and leaves the choice of letter free. Texts compared as they stand, such as OK and Cancel, would
// fail if they gained one.
TEST(PrintOptions, ShowsItsCaptionPagesAndTheirTexts) {
    SettingsFile file;
    TdlgPrintOptions dialog(file.Path());
    EXPECT_EQ(dialog.windowTitle(), "Vellix - Formatting Options");
    QStringList tabs;
    for (int i = 0; i < dialog.TabbedNotebook1->count(); ++i)
        tabs << dialog.TabbedNotebook1->tabText(i).remove(u'&');
    EXPECT_EQ(tabs,
              (QStringList{"Brackets", "General", "Line Wrap", "Project Information", "Reports"}));
    EXPECT_EQ(dialog.TabbedNotebook1->currentIndex(), 0);
    EXPECT_EQ(dialog.cbBracketAll->text().remove(u'&'), "Bracket All Conditionals");
    EXPECT_EQ(dialog.cbBracketSelect->text().remove(u'&'), "Select Case Statements");
    EXPECT_EQ(dialog.cbBracketIfElse->text(), "If Statements with Else Clauses");
    EXPECT_EQ(dialog.Button1->text().remove(u'&'), "Bracket Color ...");
    EXPECT_EQ(dialog.chkShade->text().remove(u'&'), "Enable Emulation");
    EXPECT_EQ(dialog.INIFileSepRG->title(), "File Separators");
    EXPECT_EQ(dialog.bLineContIndent->text().remove(u'&'), "Smart Indent Wrap");
    EXPECT_EQ(dialog.INICheckBox1->text().remove(u'&'), "Table Of Contents");
    for (TINIRadioButton* button : dialog.rdNLIOpt)
        EXPECT_EQ(button->text(), QString()) << "the wrap choices have no captions";
    // isHidden asks whether the box itself was hidden, so it gives a real answer although this
    // dialog is never shown. isVisible would be false for all the controls here.
    EXPECT_TRUE(dialog.cbBracketIfElse->isHidden());
    EXPECT_EQ(dialog.cmdOK->text(), "OK");
    EXPECT_EQ(dialog.cmdCancel->text(), "Cancel");
}

// A file without the keys opens at what a build prints with it, so that OK keeps the listing
// as it was instead of switching off its brackets and line-wrap marks.
TEST(PrintOptions, AnEmptyFileShowsWhatTheBuildPrintsAndOkKeepsIt) {
    SettingsFile file;
    // The settings a build reads from the untouched file, to be held against the same reading
    // after OK. Comparing settings and not file texts lets OK add keys, as long as a build gets
    // the same values from them.
    TPrintSettings before;
    LoadSettings(before, TIniFile(file.Path()));
    {
        // The inner block ends the dialog before the file is read again, so the second reading
        // sees only what was left on disk.
        TdlgPrintOptions dialog(file.Path());
        EXPECT_TRUE(dialog.cbBracketAll->Checked());
        EXPECT_TRUE(AllChecked(SixKinds(dialog)));
        // Index 0 is the custom text and not a picture, so the mark in force is the one in the
        // edit field.
        EXPECT_TRUE(dialog.rdNLIOpt[0]->Checked());
        EXPECT_EQ(dialog.txtNextLineInd->text(), "=>");
        dialog.cmdOKClick();
        EXPECT_TRUE(dialog.Accepted);
    }
    TPrintSettings after;
    LoadSettings(after, TIniFile(file.Path()));
    EXPECT_EQ(after.BracketIf, before.BracketIf);
    EXPECT_EQ(after.BracketIfElse, before.BracketIfElse);
    EXPECT_EQ(after.BracketSelect, before.BracketSelect);
    EXPECT_EQ(after.BracketFor, before.BracketFor);
    EXPECT_EQ(after.BracketDo, before.BracketDo);
    EXPECT_EQ(after.BracketWhile, before.BracketWhile);
    EXPECT_EQ(after.NestedIndent, before.NestedIndent);
    EXPECT_EQ(after.InitIndent, before.InitIndent);
    EXPECT_EQ(after.NLIPicture, before.NLIPicture);
    EXPECT_EQ(after.NextLineInd, before.NextLineInd);
    EXPECT_EQ(after.TabsToSpaces, before.TabsToSpaces);
    EXPECT_EQ(after.ShadeBoxHeight, before.ShadeBoxHeight);
    EXPECT_EQ(after.FileSep, before.FileSep);
    EXPECT_EQ(after.Watermark, before.Watermark);
    EXPECT_EQ(after.TitlePage, before.TitlePage);
    // This key is checked in the file itself, since OK adds it even where nothing was stored.
    EXPECT_EQ(file.Value(kGeneral, QStringLiteral("RectIndent")), "32") << "always written so";
}

// BracketAll=1 outweighs the kinds stored beside it: If=0 and Select=0 open checked, and so do
// IfElse, For and Do, which the file does not name. OK writes what the boxes show, so the two
// stored zeros become 1.
TEST(PrintOptions, AStoredBracketAllOpensWithAllSixKindsCheckedAndOkWritesAllSeven) {
    SettingsFile file("[BRACKETS]\nBracketAll=1\nIf=0\nSelect=0\nWhile=1\n");
    TdlgPrintOptions dialog(file.Path());
    EXPECT_TRUE(dialog.cbBracketAll->Checked());
    EXPECT_TRUE(AllChecked(SixKinds(dialog)));
    dialog.cmdOKClick();
    for (const char* key : {"BracketAll", "If", "IfElse", "Select", "For", "Do", "While"})
        EXPECT_EQ(file.Value(kBrackets, QString::fromLatin1(key)), "1") << key;
}

// Opening a file does not work out Bracket All from the kinds: six stored ones leave the stored 0
// as it is. It is a later click on a kind that brings the box into line with the six.
TEST(PrintOptions, SixStoredKindsWithoutBracketAllOpenWithBracketAllUnchecked) {
    SettingsFile file("[BRACKETS]\nBracketAll=0\nIf=1\nIfElse=1\nSelect=1\nFor=1\nDo=1\nWhile=1\n");
    TdlgPrintOptions dialog(file.Path());
    EXPECT_TRUE(AllChecked(SixKinds(dialog)));
    EXPECT_FALSE(dialog.cbBracketAll->Checked());
}

// The two clicks are not mirror images: the first turns six kinds on, the second clears nothing
// but the box itself. The stored text has to open with Bracket All unchecked, since click toggles;
// with an empty file, where it opens checked, the first click would clear it.
TEST(PrintOptions, CheckingBracketAllChecksTheSixKindsAndUncheckingItChangesNothingElse) {
    SettingsFile file(test::kNoBracketsNoWrapMark);
    TdlgPrintOptions dialog(file.Path());
    dialog.cbBracketAll->click();
    EXPECT_TRUE(AllChecked(SixKinds(dialog))) << "the hidden If-Else box included";
    dialog.cbBracketAll->click();
    EXPECT_FALSE(dialog.cbBracketAll->Checked());
    EXPECT_TRUE(AllChecked(SixKinds(dialog)));
}

// After a click on a kind, Bracket All shows whether all six are on, counting the hidden box. Five
// of six is therefore not enough, though a user sees every visible kind checked.
TEST(PrintOptions, TheFiveVisibleKindsDoNotCheckBracketAllButUncheckingAKindUnchecksIt) {
    SettingsFile file(test::kNoBracketsNoWrapMark);
    TdlgPrintOptions dialog(file.Path());
    for (TINICheckBox* kind : {dialog.cbBracketDo, dialog.cbBracketWhile, dialog.cbBracketFor,
                               dialog.cbBracketIf, dialog.cbBracketSelect})
        kind->click();
    EXPECT_FALSE(dialog.cbBracketAll->Checked()) << "the hidden If-Else box is still unchecked";

    // The hidden box cannot be clicked by a user, so here Bracket All turns it on. One kind off
    // then makes five of six, and the same kind on again makes six.
    dialog.cbBracketAll->click();
    ASSERT_TRUE(dialog.cbBracketAll->Checked());
    // Clearing Bracket All in this way must leave the other kinds alone. Were they cleared with
    // it, the second click on For would leave one of six on and the last check would fail.
    dialog.cbBracketFor->click();
    EXPECT_FALSE(dialog.cbBracketAll->Checked());
    dialog.cbBracketFor->click();
    EXPECT_TRUE(dialog.cbBracketAll->Checked()) << "all six are on again";
}

// The link runs one way, from the height to the box. A click on the box leaves the height alone,
// so emulation can be on with a height of 0.
TEST(PrintOptions, TheShadeHeightTurnsEmulationOnAboveZeroAndOffAtZero) {
    SettingsFile file;
    TdlgPrintOptions dialog(file.Path());
    // Going up to 3 first makes the later 0 a change of value and gives the box a checked state to
    // be turned off from.
    dialog.seShadeHeight->SetValue(3);
    EXPECT_TRUE(dialog.chkShade->Checked());
    dialog.seShadeHeight->SetValue(0);
    EXPECT_FALSE(dialog.chkShade->Checked());
    dialog.chkShade->click();
    EXPECT_TRUE(dialog.chkShade->Checked()) << "the user may still turn it on by hand";
    EXPECT_EQ(dialog.seShadeHeight->Value(), 0);
}

TEST(PrintOptions, TypingACustomIndicatorChoosesItOverTheChosenPicture) {
    SettingsFile file("[GENERAL]\nNLIPicture0=0\nNLIPicture3=1\n");
    TdlgPrintOptions dialog(file.Path());
    // An empty file opens at choice 0, so without this check the test could pass on a dialog that
    // had ignored the stored choice 3.
    ASSERT_TRUE(dialog.rdNLIOpt[3]->Checked());
    test::TypeInto(*dialog.txtNextLineInd, QStringLiteral("~>"));
    EXPECT_TRUE(dialog.rdNLIOpt[0]->Checked());
    EXPECT_FALSE(dialog.rdNLIOpt[3]->Checked());
    dialog.cmdOKClick();
    // Each choice has a key of its own, so both must be rewritten. If NLIPicture3 stayed at 1, the
    // file would hold two choices at once.
    EXPECT_EQ(file.Value(kGeneral, QStringLiteral("NLIPicture0")), "1");
    EXPECT_EQ(file.Value(kGeneral, QStringLiteral("NLIPicture3")), "0");
    EXPECT_EQ(file.Value(kGeneral, QStringLiteral("NextLineInd")), "~>");
}

// The pictures run from 1 to 5 and the buttons from 0 to 5, button 0 being the custom text. Each
// click is checked against all six buttons, so the choice before it must go off: after picture 2,
// buttons 0, 1, 3, 4 and 5 are unchecked.
TEST(PrintOptions, ClickingAPictureChoosesItsRadioButton) {
    SettingsFile file;
    TdlgPrintOptions dialog(file.Path());
    for (int n = 1; n <= 5; ++n) {
        QTest::mouseClick(dialog.imgNextLine[n], Qt::LeftButton);
        for (int other = 0; other <= 5; ++other)
            EXPECT_EQ(dialog.rdNLIOpt[other]->Checked(), other == n) << n << " " << other;
    }
}

TEST(PrintOptions, ThePicturesShowTheFiveContinuationArrowsAtThirtyThreePixels) {
    SettingsFile file;
    TdlgPrintOptions dialog(file.Path());
    for (int n = 1; n <= 5; ++n) {
        // Control and pixmap are measured separately, since a control of 33 by 33 could still draw
        // an image of another size.
        EXPECT_EQ(dialog.imgNextLine[n]->size(), QSize(33, 33));
        EXPECT_FALSE(dialog.imgNextLine[n]->Picture().isNull()) << n;
        EXPECT_EQ(dialog.imgNextLine[n]->pixmap().size(), QSize(33, 33));
    }
    // The checks in the loop would also pass if one image were used for each index; this
    // comparison of two of them would not.
    EXPECT_NE(dialog.imgNextLine[1]->Picture(), dialog.imgNextLine[2]->Picture());
}

// Here another number is stored beforehand, and the 40 must give way to 32 just as a missing key
// does.
TEST(PrintOptions, OkAlwaysWritesRectIndent32) {
    SettingsFile file("[GENERAL]\nRectIndent=40\n");
    TdlgPrintOptions dialog(file.Path());
    dialog.cmdOKClick();
    EXPECT_EQ(file.Value(kGeneral, QStringLiteral("RectIndent")), "32");
}

// The number 255 fills only the lowest byte, which holds red. The names are in lower case here and
// in upper case in other tests, so the lookup has to ignore case.
TEST(PrintOptions, TheStoredBracketColourFillsTheSwatch) {
    SettingsFile file("[brackets]\ncolor=255\n");
    TdlgPrintOptions dialog(file.Path());
    EXPECT_EQ(dialog.Shape1->Color(), kRed);
}

TEST(PrintOptions, AChosenColourIsWrittenOnOkAsItsNumber) {
    SettingsFile file;
    TdlgPrintOptions dialog(file.Path());
    AnswerColorDialog(QColor(0x12, 0x34, 0x56));
    dialog.Button1Click();
    // Red is the lowest byte and blue the highest, the reverse of the usual order: 12, 34, 56
    // becomes 0x563412.
    EXPECT_EQ(dialog.Shape1->Color(), 0x563412u);
    dialog.cmdOKClick();
    // The file holds the number in decimal, here 5649426.
    EXPECT_EQ(file.Value(kBrackets, QStringLiteral("COLOR")), QString::number(0x563412));
}

// A rejected colour dialog has no valid selected colour, so its result may be used only after it
// was accepted. Otherwise the stored 255 would be lost.
TEST(PrintOptions, CancellingTheColourDialogKeepsTheSwatch) {
    SettingsFile file("[BRACKETS]\nCOLOR=255\n");
    TdlgPrintOptions dialog(file.Path());
    AnswerColorDialog(std::nullopt);
    dialog.Button1Click();
    EXPECT_EQ(dialog.Shape1->Color(), kRed);
}

// Two changes are made, one through the colour dialog and one by a click, because neither may
// reach the file before OK. Comparing the bytes also catches a rewrite that keeps the values but
// alters the layout.
TEST(PrintOptions, CancelAfterAColourChangeWritesNothing) {
    const QByteArray before = "[BRACKETS]\nCOLOR=255\n";
    SettingsFile file(before);
    TdlgPrintOptions dialog(file.Path());
    AnswerColorDialog(QColor(Qt::blue));
    dialog.Button1Click();
    dialog.cbBracketAll->click();
    dialog.cmdCancelClick();
    EXPECT_FALSE(dialog.Accepted);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(file.Bytes(), before);
}

// Items count from 0, so index 2 is the third and last. A stored 7 is brought down to it and does
// not leave the group without a choice.
TEST(PrintOptions, AFileSeparatorPastTheLastItemShowsTheLastItem) {
    SettingsFile file("[GENERAL]\nFileSep=7\n");
    TdlgPrintOptions dialog(file.Path());
    EXPECT_EQ(dialog.INIFileSepRG->ItemIndex(), 2);
}

TEST(PrintOptions, TheFormDesignerChoicesAndAValueNoneStandsFor) {
    SettingsFile empty;
    TdlgPrintOptions dialog(empty.Path());
    QStringList items;
    for (int i = 0; i < dialog.cmbFormDesigner->count(); ++i)
        items << dialog.cmbFormDesigner->itemText(i);
    EXPECT_EQ(items, (QStringList{"Print", "Leave out", "Control tree"}));
    // The label is found through its buddy, the control that its shortcut letter leads to. A label
    // that merely stands beside the combo box would not be found and the assertion would fail.
    QLabel* label = nullptr;
    for (QLabel* l : dialog.findChildren<QLabel*>())
        if (l->buddy() == dialog.cmbFormDesigner) label = l;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text().remove(u'&'), "Form designer");
    // A build prints the block for a value no item stands for: the dialog shows "Print".
    for (const char* stored : {"7", "-1", "tree"}) {
        // One number above the range, one below it and one text that is no number. Each falls to
        // the first item, unlike the file separator, where 7 falls to the last.
        SettingsFile file(QByteArray("[GENERAL]\nFormDesigner=") + stored + "\n");
        TdlgPrintOptions odd(file.Path());
        EXPECT_EQ(odd.cmbFormDesigner->currentText(), "Print") << stored;
    }
}

// The maximum length of a plain QLineEdit cuts a longer text, and OK would then save the cut one.
// The capacity must therefore bear on typing and leave a stored text whole.
TEST(PrintOptions, StoredTextsShowWholeButTypingStopsAtTheFieldsCapacity) {
    const QByteArray watermark(40, 'w');
    SettingsFile file("[PROJECT INFO]\nWatermark=" + watermark + "\n[GENERAL]\nNextLineInd=-->\n");
    TdlgPrintOptions dialog(file.Path());
    EXPECT_EQ(dialog.txtWatermark->text(), QString::fromLatin1(watermark));
    dialog.txtWatermark->end(false);
    QTest::keyClick(dialog.txtWatermark, Qt::Key_Backspace);
    EXPECT_EQ(dialog.txtWatermark->text().size(), 39) << "a long text may be shortened";
    // Even at 39 characters the text has reached the capacity, so the place freed by Backspace
    // cannot be filled again.
    QTest::keyClicks(dialog.txtWatermark, QStringLiteral("x"));
    EXPECT_EQ(dialog.txtWatermark->text().size(), 39) << "but not lengthened";

    dialog.txtNextLineInd->end(false);
    // The stored arrow takes three of five places, so two of the four typed characters go in and
    // two are dropped.
    QTest::keyClicks(dialog.txtNextLineInd, QStringLiteral(">>>>"));
    EXPECT_EQ(dialog.txtNextLineInd->text(), "-->>>");
    dialog.txtCmtLimit->selectAll();
    // The first key replaces the selected text and fills the single place; the second finds no
    // room.
    QTest::keyClicks(dialog.txtCmtLimit, QStringLiteral("#!"));
    EXPECT_EQ(dialog.txtCmtLimit->text(), "#");
}

TEST(PrintOptions, AFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpenWithTheChoices) {
    test::ScratchDir dir;
    // A folder where the settings file should be: it can be read as empty, never replaced.
    const QString path = dir.Path(QStringLiteral("Vellix.INI"));
    ASSERT_TRUE(QDir().mkpath(path));
    TdlgPrintOptions dialog(path);
    // The dialog is shown first, as otherwise isVisible would be false below whether or not OK had
    // closed it.
    test::ShowActive(dialog);
    // Noted before the click, so the last check does not depend on how the box opens.
    const bool before = dialog.cbBracketAll->Checked();
    dialog.cbBracketAll->click();
    QString message;
    // Checks on the message box are made while it is up, and its text is copied out because the
    // box may be gone once cmdOKClick returns.
    AnswerNextModal<QMessageBox>([&message](QMessageBox* box) {
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        message = box->text();
        box->accept();
    });
    dialog.cmdOKClick();
    EXPECT_EQ(message, "Unable to write to " + path + ": it is a folder");
    EXPECT_FALSE(dialog.Accepted);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.cbBracketAll->Checked(), !before) << "the user's choice is kept";
}

TEST(PrintOptions, TheOkButtonHoldsTheFocusWhenTheDialogOpens) {
    SettingsFile file;
    TdlgPrintOptions dialog(file.Path());
    test::ShowActive(dialog);
    // A control has the focus only while its window is active, which is why the dialog is shown
    // and activated first.
    EXPECT_EQ(QApplication::focusWidget(), dialog.cmdOK);
    // Being the default as well lets Enter press OK while the focus is in an edit field.
    EXPECT_TRUE(dialog.cmdOK->isDefault());
}

TEST(PrintOptions, TheIndexExtrasCanBeChangedOnlyWhileTheFunctionIndexIsChecked) {
    // The stored text and how the three boxes must open. The index flag also says whether the
    // other two can be changed.
    struct Case {
        const char* contents;
        bool index;     // "Function Index" as opened
        bool fileNames; // "File names in the function index" as opened
        bool callers;   // "Callers in the function index" as opened
    };
    const Case cases[] = {
        {"", false, false, false},
        {"[REPORTS]\nFunctionIndex=1\n", true, false, false},
        {"[REPORTS]\nFunctionIndex=1\nIndexFileNames=1\n", true, true, false},
        {"[REPORTS]\nFunctionIndex=1\nIndexCallers=1\n", true, false, true},
        // Kept while they cannot be changed, and written back as they were.
        {"[REPORTS]\nFunctionIndex=0\nIndexFileNames=1\nIndexCallers=1\n", false, true, true},
    };
    for (const Case& c : cases) {
        SettingsFile file(c.contents);
        TdlgPrintOptions dialog(file.Path());
        EXPECT_EQ(dialog.INICheckBox4->Checked(), c.index) << c.contents;
        EXPECT_EQ(dialog.chkIndexFileNames->Checked(), c.fileNames) << c.contents;
        EXPECT_EQ(dialog.chkIndexCallers->Checked(), c.callers) << c.contents;
        // Whether the extras can be changed follows the index alone and not their own values: in
        // the last case both are checked and yet disabled.
        EXPECT_EQ(dialog.chkIndexFileNames->isEnabled(), c.index) << c.contents;
        EXPECT_EQ(dialog.chkIndexCallers->isEnabled(), c.index) << c.contents;
        // Two clicks, away from the opening state and back, take each case through both enabled
        // and disabled. OK then saves with the index as it was opened.
        for (bool index : {!c.index, c.index}) {
            dialog.INICheckBox4->click();
            EXPECT_EQ(dialog.INICheckBox4->Checked(), index);
            EXPECT_EQ(dialog.chkIndexFileNames->isEnabled(), index) << c.contents;
            EXPECT_EQ(dialog.chkIndexCallers->isEnabled(), index) << c.contents;
        }
        EXPECT_EQ(dialog.chkIndexFileNames->Checked(), c.fileNames)
            << "clicking the index leaves it";
        EXPECT_EQ(dialog.chkIndexCallers->Checked(), c.callers) << "clicking the index leaves it";
        dialog.cmdOKClick();
        // Keys missing from the file are written as 0. In the last case the extras are disabled
        // when OK is clicked, and their 1 must still be written; saving a disabled box as
        // unchecked would lose the choice.
        EXPECT_EQ(file.Value(QStringLiteral("REPORTS"), QStringLiteral("IndexFileNames")),
                  c.fileNames ? "1" : "0")
            << c.contents;
        EXPECT_EQ(file.Value(QStringLiteral("REPORTS"), QStringLiteral("IndexCallers")),
                  c.callers ? "1" : "0")
            << c.contents;
    }
}
