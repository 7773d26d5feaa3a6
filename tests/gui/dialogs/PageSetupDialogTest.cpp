// The page setup dialog: what it opens with, the miniature it draws, the template variables
// dropped on the header and footer, and the margins OK writes.

#include "gui/dialogs/PageSetupDialog.h"

#include "DialogTestSupport.h"
#include "gui/controls/ini/DecimalSpinEdit.h"
#include "gui/controls/ini/IniButtons.h"
#include "gui/controls/ini/IniLists.h"
#include "gui/controls/ini/IniSpinEdit.h"
#include "gui/controls/ini/SettingsFileFixture.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/dialogs/TemplateEdit.h"
#include "layout/LoadSettings.h"

#include <gtest/gtest.h>
#include <QGroupBox>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

using namespace vellix;
using test::SettingsFile;

namespace {

// Drives a real TDlgPageSetup over a temporary settings file and checks both ends: what the
// controls and the preview show after opening, and what the file holds after OK or Cancel. Most
// tests follow one path: fill a SettingsFile, construct the dialog on its path, change controls,
// then call cmdOKClick and read the file back. The dialog reads the file while it is constructed,
// so the contents must be in place first. Tests that depend on keyboard focus also have to show
// the window and select the right tab.
const QString kMargins = QStringLiteral("MARGINS");
const QString kPageLayout = QStringLiteral("PAGELAYOUT");

// The order differs from that of TMarginsHundredths (left, top, right, bottom), so use this list
// only where the four edits are treated alike.
std::vector<TDecimalSpinEdit*> MarginEdits(const TDlgPageSetup& dialog) {
    return {dialog.DSETop, dialog.DSEBottom, dialog.DSELeft, dialog.DSERight};
}

// Rows of the picture where the middle column is dark: the ruled lines and the edges.
std::vector<int> DarkRowsInTheMiddle(const QImage& image) {
    std::vector<int> rows;
    // The middle column crosses the horizontal strokes and stays clear of the vertical edges,
    // which would darken nearly the whole column.
    const int x = image.width() / 2;
    for (int y = 0; y < image.height(); ++y)
        if (qGray(image.pixel(x, y)) < 128) rows.push_back(y);
    return rows;
}

} // namespace

TEST(PageSetup, AnEmptyFileOpensAtHalfAnInchWithTheDefaultTemplatesAndTwoPages) {
    SettingsFile file;
    TDlgPageSetup dialog(file.Path());
    EXPECT_EQ(dialog.windowTitle(), "Vellix - Page Setup");
    EXPECT_EQ(dialog.TabbedNotebook1->currentIndex(), 0);
    for (TDecimalSpinEdit* edit : MarginEdits(dialog)) {
        EXPECT_EQ(edit->text(), "0.50 In");
        EXPECT_FLOAT_EQ(edit->Value(), 0.5f);
    }
    // What a build of the file prints, so that a first OK changes no listing.
    EXPECT_EQ(dialog.txtPageHeader->text(), "Unknown Identifier");
    EXPECT_EQ(dialog.txtPageFooter->text(), "%p");
    EXPECT_TRUE(dialog.rbTwoPage->Checked());
    EXPECT_FALSE(dialog.rbOnePage->Checked());
    ASSERT_NE(dialog.PreviewPicture(), nullptr);
    EXPECT_EQ(dialog.PreviewPicture()->parentWidget(), dialog.GroupBox1);
    // Two pages means a landscape sheet, so the picture is wider than high.
    EXPECT_EQ(dialog.PreviewPicture()->geometry(), QRect(18, 40, 185, 143)) << "landscape";
}

// TwoPage alone decides. OnePage is tried with both values, including the contradictory pair where
// both are 0.
TEST(PageSetup, TwoPageZeroChoosesOnePageWhateverOnePageHolds) {
    for (const char* onePage : {"0", "1"}) {
        SettingsFile file(QByteArray("[PAGELAYOUT]\nTwoPage=0\nOnePage=") + onePage + "\n");
        TDlgPageSetup dialog(file.Path());
        EXPECT_TRUE(dialog.rbOnePage->Checked()) << onePage;
        EXPECT_FALSE(dialog.rbTwoPage->Checked());
        EXPECT_EQ(dialog.PreviewPicture()->geometry(), QRect(40, 24, 143, 185)) << "portrait";
    }
}

// The range is 0.40 to 2.00 inches: 300 is pulled down to 200 and 10 up to 40. Opening alone
// already corrects the values, and OK then stores the corrected ones.
TEST(PageSetup, StoredMarginsAreShownInInchesAndPulledIntoTheRange) {
    SettingsFile file("[MARGINS]\nTOP=300\nBOTTOM=10\nLEFT=125\nRIGHT=wide\n");
    TDlgPageSetup dialog(file.Path());
    EXPECT_EQ(dialog.DSETop->text(), "2.00 In");
    EXPECT_EQ(dialog.DSEBottom->text(), "0.40 In");
    EXPECT_EQ(dialog.DSELeft->text(), "1.25 In");
    EXPECT_EQ(dialog.DSERight->text(), "0.50 In") << "a value that is no integer reads as 50";
    // In the order left, top, right, bottom.
    EXPECT_EQ(dialog.Margins(), (TMarginsHundredths{125, 200, 50, 40})) << "drawn as shown";
    dialog.cmdOKClick();
    EXPECT_EQ(file.Value(kMargins, QStringLiteral("TOP")), "200");
    EXPECT_EQ(file.Value(kMargins, QStringLiteral("BOTTOM")), "40");
    EXPECT_EQ(file.Value(kMargins, QStringLiteral("LEFT")), "125");
    EXPECT_EQ(file.Value(kMargins, QStringLiteral("RIGHT")), "50");
}

TEST(PageSetup, TypedMarginsAreWrittenInHundredthsRoundedHalfToEven) {
    // 1.125 is a tie at 112.5 and goes to the even 112, while 0.455 ends at 46. 0.3 lies below the
    // range, so it is raised to 0.40 and written as 40.
    const std::pair<const char*, const char*> cases[] = {
        {"1.125", "112"}, {"1.26", "126"}, {"0.455", "46"}, {"1.5", "150"}, {"0.3", "40"}};
    for (const auto& [typed, written] : cases) {
        SettingsFile file;
        TDlgPageSetup dialog(file.Path());
        test::ShowActive(dialog);
        // The margin edits are on the second tab; a widget on a hidden page cannot take the
        // keyboard focus that the next steps need.
        dialog.TabbedNotebook1->setCurrentIndex(1);
        dialog.DSELeft->setFocus();
        test::TypeInto(*dialog.DSELeft, QString::fromLatin1(typed));
        // Enter takes the typed number and presses OK.
        QTest::keyClick(dialog.DSELeft, Qt::Key_Return);
        EXPECT_TRUE(dialog.Accepted) << typed;
        EXPECT_EQ(file.Value(kMargins, QStringLiteral("LEFT")), written) << typed;
    }
}

TEST(PageSetup, OkWritesTheLayoutTheTemplatesAndTheMarginsInTheirOrder) {
    SettingsFile file;
    TDlgPageSetup dialog(file.Path());
    dialog.rbOnePage->click();
    dialog.DSETop->SetValue(1.0f);
    dialog.cmdOKClick();
    // Compares the raw bytes, so the order of sections and keys, their spelling and the blank line
    // between the sections all count. Adding a key to what OK writes means changing this text too.
    EXPECT_EQ(file.Bytes(), "[PAGELAYOUT]\nOnePage=1\nTwoPage=0\nHeader=Unknown Identifier\nFooter=%p\n"
                            "Paper=Letter\nlinenumbersevery=0\n"
                            "\n[MARGINS]\nLEFT=50\nTOP=100\nRIGHT=50\nBOTTOM=50\n");
}

// Section, key and paper name are matched without regard to case, but OK writes the name in its
// own spelling: "legal" comes back as "Legal". An unknown paper is replaced by Letter in the file
// as well.
TEST(PageSetup, ThePaperOpensAtWhatABuildPrintsAndOkWritesItsName) {
    const struct {
        const char* contents;
        const char* shown;
    } cases[] = {
        {"", "Letter"},
        {"[PAGELAYOUT]\nPaper=A4\n", "A4"},
        {"[pagelayout]\npaper=legal\n", "Legal"},
        {"[PAGELAYOUT]\nPaper=A5\n", "Letter"}, // no such paper: a build prints Letter
    };
    for (const auto& c : cases) {
        SettingsFile file(c.contents);
        TDlgPageSetup dialog(file.Path());
        EXPECT_EQ(dialog.cmbPaper->Text(), c.shown) << c.contents;
        dialog.cmdOKClick();
        EXPECT_EQ(file.Value(QStringLiteral("PAGELAYOUT"), QStringLiteral("Paper")), c.shown)
            << c.contents;
    }
}

TEST(PageSetup, TheMiniatureTakesThePapersProportions) {
    SettingsFile file("[PAGELAYOUT]\nTwoPage=0\n");
    TDlgPageSetup dialog(file.Path());
    ASSERT_EQ(dialog.PreviewPicture()->geometry(), MiniaturePlace(true, TPaper::Letter));
    for (const TPaper paper : kPapers) {
        dialog.cmbPaper->SetText(PaperName(paper));
        EXPECT_EQ(dialog.Paper(), paper);
        for (const bool portrait : {true, false}) {
            (portrait ? dialog.rbOnePage : dialog.rbTwoPage)->click();
            SCOPED_TRACE(PaperName(paper).toStdString() + (portrait ? " portrait" : " landscape"));
            const QRect place = dialog.PreviewPicture()->geometry();
            EXPECT_EQ(place, MiniaturePlace(portrait, paper));
            // The second argument asks for landscape, hence the negation.
            const QSizeF inches = PaperInches(paper, !portrait);
            // The picture has whole-number sides, so its ratio is slightly off: Legal across gives
            // 185 / 112 = 1.652 against 1400 / 850 = 1.647. The tolerance covers that.
            EXPECT_NEAR(static_cast<double>(place.width()) / place.height(),
                        inches.width() / inches.height(), 0.01);
        }
    }
    // Reads the result through LoadSettings, the way a build does, and not through the dialog's
    // own controls.
    dialog.cmbPaper->SetText(QStringLiteral("A3"));
    dialog.cmdOKClick();
    TPrintSettings printed;
    LoadSettings(printed, file.Path());
    EXPECT_EQ(printed.Paper, "A3");
}

// Zero is shown as "off". Numbers outside 0 to 100 are pulled to the nearer end, and text that is
// no number counts as 0.
TEST(PageSetup, TheLineNumbersCountFromOffToAHundredLines) {
    struct Case {
        const char* contents;
        int value;
        const char* shown;
    };
    const Case cases[] = {
        {"", 0, "off"},
        {"[PAGELAYOUT]\nlinenumbersevery=1\n", 1, "1"},
        {"[pagelayout]\nLineNumbersEvery=10\n", 10, "10"},
        {"[PAGELAYOUT]\nlinenumbersevery=250\n", 100, "100"},
        {"[PAGELAYOUT]\nlinenumbersevery=-3\n", 0, "off"},
        {"[PAGELAYOUT]\nlinenumbersevery=often\n", 0, "off"},
    };
    for (const Case& c : cases) {
        SettingsFile file(c.contents);
        TDlgPageSetup dialog(file.Path());
        EXPECT_EQ(dialog.seLineNumbers->Value(), c.value) << c.contents;
        EXPECT_EQ(dialog.seLineNumbers->text(), c.shown) << c.contents;
        // OK stores the number and not the shown text, so "off" is written as 0.
        dialog.cmdOKClick();
        EXPECT_EQ(file.Value(kPageLayout, QStringLiteral("linenumbersevery")),
                  QString::number(c.value))
            << c.contents;
    }
}

// Both a margin and the layout are changed first, so that a write made at the moment of a change
// would show up in the bytes.
TEST(PageSetup, CancelWritesNothing) {
    const QByteArray before = "[MARGINS]\nTOP=100\n";
    SettingsFile file(before);
    TDlgPageSetup dialog(file.Path());
    dialog.DSETop->UpClick();
    dialog.rbOnePage->click();
    dialog.cmdCancelClick();
    EXPECT_FALSE(dialog.Accepted);
    EXPECT_EQ(file.Bytes(), before);
}

TEST(PageSetup, EveryChangeOfLayoutOrMarginDrawsANewMiniature) {
    SettingsFile file;
    TDlgPageSetup dialog(file.Path());
    // A QPointer turns null when its object is destroyed, which is how the test tells a replaced
    // label from one that was merely repainted.
    QPointer<QLabel> shown = dialog.PreviewPicture();
    dialog.DSETop->UpClick();
    EXPECT_TRUE(shown.isNull()) << "the old picture is gone";
    // Exactly one label may be left in the group box; a second would be an old picture still lying
    // there.
    EXPECT_EQ(dialog.GroupBox1->findChildren<QLabel*>().size(), 1);
    shown = dialog.PreviewPicture();
    dialog.rbOnePage->click();
    EXPECT_TRUE(shown.isNull());
    EXPECT_EQ(dialog.PreviewPicture()->size(), QSize(143, 185));
    shown = dialog.PreviewPicture();
    dialog.txtPageHeader->setText(QStringLiteral("%p"));
    EXPECT_FALSE(shown.isNull()) << "the templates do not show in it";
}

TEST(PageSetup, TheMiniatureShowsTheHalfInchLinesOfTheTextArea) {
    SettingsFile file("[PAGELAYOUT]\nTwoPage=0\n");
    TDlgPageSetup dialog(file.Path());
    // 0.5-inch margins on 1100 hundredths scaled to 185 rows: the edge, the text area's top,
    // 18 ruled lines and the text area's bottom, then the edge.
    const std::vector<int> rows = DarkRowsInTheMiddle(dialog.PreviewImage());
    EXPECT_EQ(rows.size(), 22u);
    EXPECT_EQ(rows.front(), 0);
    EXPECT_EQ(rows.back(), 184);
    // With 2 inches at top and bottom the lines run from 250 to 800: twelve of them.
    dialog.DSETop->SetValue(2.0f);
    dialog.DSEBottom->SetValue(2.0f);
    // Two sheet edges, two edges of the text area and the lines: (800 - 250) / 50 + 1 = 12.
    EXPECT_EQ(DarkRowsInTheMiddle(dialog.PreviewImage()).size(), 2u + 2u + 12u);
}

TEST(PageSetup, ThePicturesChooseTheirLayout) {
    SettingsFile file;
    TDlgPageSetup dialog(file.Path());
    // An empty file opens with two pages, so this click has to change the layout and the one on
    // Image3 has to change it back.
    QTest::mouseClick(dialog.Image1, Qt::LeftButton);
    EXPECT_TRUE(dialog.rbOnePage->Checked());
    EXPECT_EQ(dialog.PreviewPicture()->size(), QSize(143, 185));
    QTest::mouseClick(dialog.Image3, Qt::LeftButton);
    EXPECT_TRUE(dialog.rbTwoPage->Checked());
    EXPECT_EQ(dialog.PreviewPicture()->size(), QSize(185, 143));
}

TEST(PageSetup, ThePanelsNameTheFiveVariables) {
    SettingsFile file;
    TDlgPageSetup dialog(file.Path());
    const std::pair<TVariablePanel*, const char*> panels[] = {
        {dialog.Panel1, "%f - File Name"},
        {dialog.Panel2, "%d - Date & Time"},
        {dialog.Panel3, "%p - Page Number"},
        {dialog.Panel4, "%s - Current Sub"},
        {dialog.Panel5, "%n - Number of Pages"}};
    for (const auto& [panel, caption] : panels) {
        EXPECT_EQ(panel->text(), QString::fromLatin1(caption));
        // The variable is the first two characters of the caption, such as "%f", so a caption must
        // begin with its variable.
        EXPECT_EQ(panel->Variable(), QString::fromLatin1(caption).left(2));
    }
}

TEST(PageSetup, DroppingAPanelAppendsItsVariableWhereverTheCaretIs) {
    SettingsFile file("[PAGELAYOUT]\nFooter=Page \n");
    TDlgPageSetup dialog(file.Path());
    // The file's reader trims the value; the user types the blank back.
    dialog.txtPageFooter->setText(QStringLiteral("Page "));
    // The caret is put at the start on purpose: inserting there would give "%pPage " instead of
    // "Page %p".
    dialog.txtPageFooter->setCursorPosition(0);
    ASSERT_TRUE(TTemplateEdit::DragOver(dialog.Panel3));
    dialog.txtPageFooter->DragDrop(dialog.Panel3);
    EXPECT_EQ(dialog.txtPageFooter->text(), "Page %p");
}

TEST(PageSetup, OnlyTheVariablePanelsCanBeDroppedOnTheTemplates) {
    SettingsFile file;
    TDlgPageSetup dialog(file.Path());
    // Its caption has the same form as a panel's, so a caption that looks right is not enough to
    // be accepted.
    QLabel other(QStringLiteral("%x - Not a variable"));
    EXPECT_FALSE(TTemplateEdit::DragOver(&other));
    EXPECT_FALSE(TTemplateEdit::DragOver(nullptr)) << "text dragged from another program";
    // Called without heeding DragOver's answer: DragDrop has to turn the label away by itself.
    dialog.txtPageHeader->DragDrop(&other);
    EXPECT_EQ(dialog.txtPageHeader->text(), "Unknown Identifier");

    // A plain QLineEdit takes dropped text, so the template edit has to refuse it. The events only
    // point to the mime data, which therefore must outlive them.
    QMimeData text;
    text.setText(QStringLiteral("dropped"));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.txtPageHeader, &enter);
    EXPECT_FALSE(enter.isAccepted());
    // The drop is sent although the entry was refused, to show that the drop handler leaves the
    // text alone on its own account.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(dialog.txtPageHeader, &drop);
    EXPECT_EQ(dialog.txtPageHeader->text(), "Unknown Identifier");
}

// The limit of 24 applies to the keyboard. Dropping "%f" on a full header makes it 26 characters
// long, with the variable whole.
TEST(PageSetup, TypingStopsAtTwentyFourCharactersButDropsGoPastIt) {
    SettingsFile file;
    TDlgPageSetup dialog(file.Path());
    test::TypeInto(*dialog.txtPageHeader, QString(30, u'x'));
    EXPECT_EQ(dialog.txtPageHeader->text(), QString(24, u'x'));
    dialog.txtPageHeader->DragDrop(dialog.Panel1);
    EXPECT_EQ(dialog.txtPageHeader->text(), QString(24, u'x') + "%f");
}

TEST(PageSetup, SpaceOnAPanelAppendsItsVariableToTheTemplateLastEntered) {
    SettingsFile file;
    TDlgPageSetup dialog(file.Path());
    // Focus moves between widgets only in an active window and on the visible tab, so both must be
    // set up before the footer can count as entered.
    test::ShowActive(dialog);
    dialog.TabbedNotebook1->setCurrentIndex(2);
    dialog.txtPageFooter->setFocus();
    // Moving to the panel takes the focus from the footer, so the dialog must remember which
    // template had it last. The footer is used here because the header stays untouched only if
    // that memory works.
    dialog.Panel4->setFocus();
    QTest::keyClick(dialog.Panel4, Qt::Key_Space);
    EXPECT_EQ(dialog.txtPageFooter->text(), "%p%s");
    EXPECT_EQ(dialog.txtPageHeader->text(), "Unknown Identifier");
}
