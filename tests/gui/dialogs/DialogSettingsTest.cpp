// What the three option dialogs write is the print settings' own: every key they bind or
// write is a key of the settings table, and what OK writes is exactly what the layout
// engine's loader reads back.

#include "DialogTestSupport.h"
#include "gui/controls/ini/DecimalSpinEdit.h"
#include "gui/controls/ini/IniBinding.h"
#include "gui/controls/ini/IniButtons.h"
#include "gui/controls/ini/IniEdits.h"
#include "gui/controls/ini/IniForm.h"
#include "gui/controls/ini/IniRadioGroup.h"
#include "gui/controls/ini/IniSpinEdit.h"
#include "gui/controls/ini/SettingsFileFixture.h"
#include "gui/dialogs/DialogParts.h"
#include "gui/dialogs/FontChooser.h"
#include "gui/dialogs/FontSetupDialog.h"
#include "gui/dialogs/PageSetupDialog.h"
#include "gui/dialogs/PrintOptionsDialog.h"
#include "gui/dialogs/TemplateEdit.h"
#include "gui/ModalAnswers.h"
#include "layout/LoadSettings.h"
#include "layout/SettingsTable.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QColorDialog>
#include <QMessageBox>

using namespace vellix;
using test::SettingsFile;

namespace {

// Works the three option dialogs and checks what reaches the settings file. Two tests walk the
// dialog table and look names up in the settings table, first those the controls are bound to,
// then those found in the file after OK. Others set chosen controls, call cmdOKClick and read the
// file back with Loaded, and some open a second dialog on it. The file is the only link between
// dialog and loader, so OK has to come before the load. The last test makes the save fail and
// expects the file unchanged.
struct DialogKind {
    const char* name;
    std::function<std::unique_ptr<TOptionDialog>(const QString& file)> make;
};

const DialogKind kDialogs[] = {
    {"formatting options",
     [](const QString& file) { return std::make_unique<TdlgPrintOptions>(file); }},
    {"page setup", [](const QString& file) { return std::make_unique<TDlgPageSetup>(file); }},
    {"fonts", [](const QString& file) { return std::make_unique<TdlgFontSetup>(file); }},
};

// Each call fills a new TPrintSettings, so nothing carries over from an earlier load.
TPrintSettings Loaded(const QString& path) {
    TPrintSettings settings;
    LoadSettings(settings, path);
    return settings;
}

} // namespace

TEST(DialogSettings, EveryBoundControlNamesAKeyOfTheSettingsTable) {
    for (const DialogKind& kind : kDialogs) {
        SettingsFile file;
        const auto dialog = kind.make(file.Path());
        const auto controls = INIControlsOf(*dialog);
        EXPECT_FALSE(controls.empty()) << kind.name;
        for (QObject* control : controls) {
            // The list holds plain QObjects, so the binding side of a control is reached by a
            // run-time cast; a null result ends the test before it is used.
            const auto* binding = dynamic_cast<const TINIBinding*>(control);
            ASSERT_NE(binding, nullptr);
            const auto* edit = qobject_cast<const TINIEdit*>(control);
            // False for anything that is not an edit, so a true value also guarantees that edit is
            // not null where it is dereferenced below.
            const bool keepsFont = edit && edit->SaveFontInfo();
            // A font sample without names writes its font section alone (the comments',
            // whose sample text no key holds); every other control needs a key.
            if (binding->HasININame() || !keepsFont) {
                EXPECT_NE(FindSetting(binding->INISection(), binding->INIKeyword()), nullptr)
                    << kind.name << ": [" << binding->INISection().toStdString() << "] "
                    << binding->INIKeyword().toStdString();
            }
            // Separate from the check above, so an edit that has both names and a font section is
            // held to both.
            if (keepsFont) {
                for (const char* key : kFontKeys)
                    EXPECT_NE(FindSetting(edit->FontSectionName(), QString::fromLatin1(key)),
                              nullptr)
                        << kind.name << ": font section " << edit->FontSectionName().toStdString();
            }
        }
    }
}

TEST(DialogSettings, EveryKeyOkWritesIsAKeyOfTheSettingsTable) {
    for (const DialogKind& kind : kDialogs) {
        SettingsFile file;
        const auto dialog = kind.make(file.Path());
        // Calls the OK handler directly, so the dialog needs neither showing nor focus.
        dialog->cmdOKClick();
        ASSERT_TRUE(dialog->Accepted) << kind.name;
        // Takes the names from the file's bytes rather than from the bindings, which also covers
        // keys a dialog writes without a bound control.
        const auto names = test::NamesIn(file.Bytes());
        // An empty list would let the loop below pass without checking anything.
        EXPECT_FALSE(names.empty()) << kind.name;
        for (const auto& [section, key] : names)
            EXPECT_NE(FindSetting(section, key), nullptr)
                << kind.name << ": [" << section.toStdString() << "] " << key.toStdString();
    }
}

TEST(DialogSettings, TheFormattingOptionsOkWritesAreWhatTheLoaderReads) {
    SettingsFile file(test::kNoBracketsNoWrapMark);
    TdlgPrintOptions dialog(file.Path());
    dialog.cbBracketIf->click();
    dialog.cbBracketFor->click();
    dialog.cbBracketWhile->click();
    dialog.INISpinEdit1->SetValue(4);
    dialog.INISpinEdit2->SetValue(7);
    // The starting file has no entry for this box, unlike the bracket kinds it switches off; the
    // single click is expected to leave MultiColor false.
    dialog.chkMultiColor->click();
    // The answer is arranged before Button1Click because the modal colour dialog holds up that
    // call until it is closed.
    test::AnswerNextModal<QColorDialog>([](QColorDialog* colors) {
        colors->setCurrentColor(QColor(0x12, 0x34, 0x56));
        colors->accept();
    });
    dialog.Button1Click();
    dialog.seShadeHeight->SetValue(3);
    dialog.INIFileSepRG->SetItemIndex(0);
    test::TypeInto(*dialog.txtCmtLimit, QStringLiteral("#"));
    dialog.seTabSpace->SetValue(6);
    // Clicking the picture itself must select its option: index 4 is expected back as the fifth
    // NLIPicture flag, as NEXTLINE_4 and, in the reopened dialog, as rdNLIOpt[4].
    QTest::mouseClick(dialog.imgNextLine[4], Qt::LeftButton);
    dialog.bLineContIndent->click();
    test::TypeInto(*dialog.INIEdit2, QStringLiteral("Ledger"));
    test::TypeInto(*dialog.INIEdit3, QStringLiteral("Harbour Stores"));
    test::TypeInto(*dialog.INIEdit4, QStringLiteral("Accounts"));
    test::TypeInto(*dialog.txtWatermark, QStringLiteral("DRAFT"));
    dialog.INICheckBox2->click();
    dialog.INICheckBox4->click();
    dialog.cmdOKClick();

    const TPrintSettings s = Loaded(file.Path());
    EXPECT_TRUE(s.BracketIf);
    EXPECT_FALSE(s.BracketIfElse);
    EXPECT_FALSE(s.BracketSelect);
    EXPECT_TRUE(s.BracketFor);
    EXPECT_FALSE(s.BracketDo);
    EXPECT_TRUE(s.BracketWhile);
    EXPECT_EQ(s.NestedIndent, 4);
    EXPECT_EQ(s.InitIndent, 7);
    EXPECT_FALSE(s.MultiColor);
    // The stored colour has red in the low byte: 0x12 + (0x34 << 8) + (0x56 << 16) = 0x563412.
    // Three different components make a swapped order show up.
    EXPECT_EQ(s.BracketColor, 0x563412u);
    EXPECT_TRUE(s.ShadeBoxEmulation);
    EXPECT_EQ(s.ShadeBoxHeight, 3);
    EXPECT_EQ(s.FileSep, 0);
    EXPECT_EQ(s.CommentDelimiter, "#");
    EXPECT_EQ(s.TabsToSpaces, 6);
    EXPECT_EQ(s.NLIPicture, (std::array<bool, 6>{false, false, false, false, true, false}));
    EXPECT_EQ(s.NextLinePicture, "NEXTLINE_4");
    // This text comes from the starting file; choosing a picture must leave it as it was.
    EXPECT_EQ(s.NextLineInd, "-->");
    EXPECT_FALSE(s.IndentContinuedLines);
    EXPECT_EQ(s.ProjectName, "Ledger");
    EXPECT_EQ(s.ClientName, "Harbour Stores");
    EXPECT_EQ(s.ProducedBy, "Accounts");
    EXPECT_EQ(s.Watermark, "DRAFT");
    EXPECT_TRUE(s.TitlePage);
    EXPECT_FALSE(s.TableOfContents);
    EXPECT_TRUE(s.FunctionIndex);
    EXPECT_EQ(s.RectIndent, 32);

    // And the dialog opened again shows what it wrote.
    TdlgPrintOptions again(file.Path());
    EXPECT_EQ(again.Shape1->Color(), 0x563412u);
    EXPECT_TRUE(again.rdNLIOpt[4]->Checked());
    EXPECT_EQ(again.INIEdit3->text(), "Harbour Stores");
    EXPECT_EQ(again.seTabSpace->Value(), 6);
}

TEST(DialogSettings, BracketAllFromTheDialogBracketsEveryKindInTheLoader) {
    SettingsFile file;
    TdlgPrintOptions dialog(file.Path());
    dialog.cbBracketAll->click();
    dialog.cmdOKClick();
    const TPrintSettings s = Loaded(file.Path());
    // Looks at the six loaded flags and not at the keys, so it holds whichever keys carry the
    // choice to the loader.
    EXPECT_TRUE(s.BracketIf && s.BracketIfElse && s.BracketSelect && s.BracketFor && s.BracketDo &&
                s.BracketWhile);
}

TEST(DialogSettings, ThePageSetupOkWritesAreWhatTheLoaderReads) {
    SettingsFile file;
    TDlgPageSetup dialog(file.Path());
    dialog.rbOnePage->click();
    dialog.DSETop->SetValue(1.0f);
    dialog.DSEBottom->SetValue(0.7f);
    dialog.DSELeft->SetValue(1.5f);
    dialog.DSERight->SetValue(0.4f);
    test::TypeInto(*dialog.txtPageHeader, QStringLiteral("Ledger - "));
    // Dropping Panel4 adds "%s" to the typed text, giving "Ledger - %s". The typing has to come
    // first, since TypeInto selects everything and would replace a token already dropped.
    dialog.txtPageHeader->DragDrop(dialog.Panel4);
    test::TypeInto(*dialog.txtPageFooter, QStringLiteral("Page "));
    dialog.txtPageFooter->DragDrop(dialog.Panel3);
    dialog.cmdOKClick();

    const TPrintSettings s = Loaded(file.Path());
    EXPECT_FALSE(s.TwoPage);
    EXPECT_EQ(s.MarginTop, 100);
    // The dialog works in inches and the settings in hundredths. 0.7f is slightly below 0.7, so a
    // double-precision product cut to an integer would give 69; the expected 70 depends on
    // rounding.
    EXPECT_EQ(s.MarginBottom, 70);
    EXPECT_EQ(s.MarginLeft, 150);
    EXPECT_EQ(s.MarginRight, 40);
    EXPECT_EQ(s.Header, "Ledger - %s");
    EXPECT_EQ(s.Footer, "Page %p");

    TDlgPageSetup again(file.Path());
    EXPECT_TRUE(again.rbOnePage->Checked());
    // The reopened field shows two decimals and the unit, although the value was set as a bare
    // 0.7.
    EXPECT_EQ(again.DSEBottom->text(), "0.70 In");
    EXPECT_EQ(again.txtPageHeader->text(), "Ledger - %s");
}

TEST(DialogSettings, TheFontsOkWritesAreWhatTheLoaderReads) {
    SettingsFile file;
    TdlgFontSetup dialog(file.Path());
    // The four fonts differ in size, and between them use bold, italic, underline and strike-out,
    // so a font saved to the wrong section or a lost style flag shows up in the comparison.
    TFont code(QStringLiteral("courier new"), 9);
    TFont functions(QStringLiteral("arial"), 11);
    functions.Style.Bold = true;
    TFont header(QStringLiteral("times new roman"), 12);
    header.Style.Italic = true;
    header.Style.StrikeOut = true;
    TFont footer(QStringLiteral("arial"), 8);
    footer.Style.Underline = true;
    footer.Color = 0x0000FF;
    // Sets the samples directly, so no font dialog has to be answered. The order of the arguments
    // is code, functions, header, footer.
    dialog.SetSampleFonts(code, functions, header, footer);
    dialog.cmdOKClick();

    const TPrintSettings s = Loaded(file.Path());
    const std::pair<const TFont*, const TFont*> pairs[] = {{&s.CodeFont, &code},
                                                           {&s.FunctionsFont, &functions},
                                                           {&s.HeaderFont, &header},
                                                           {&s.FooterFont, &footer}};
    for (const auto& [read, given] : pairs) {
        EXPECT_EQ(read->Name, given->Name);
        EXPECT_EQ(read->Size(), given->Size()) << given->Name.toStdString();
        EXPECT_EQ(read->Style, given->Style) << given->Name.toStdString();
        EXPECT_EQ(read->Color, given->Color) << given->Name.toStdString();
    }
}

TEST(DialogSettings, AnOkThatCannotWriteEverythingWritesNothing) {
    // A font section name the file cannot hold comes last in the save: the values before it
    // must not reach the file on their own.
    const QByteArray before = "[PAGELAYOUT]\nHeader=old\n";
    // Starting with contents lets the final comparison tell an untouched file from an emptied one.
    SettingsFile file(before);
    TDlgPageSetup dialog(file.Path());
    test::TypeInto(*dialog.txtPageHeader, QStringLiteral("new"));
    // The dialog is its parent and deletes it, so the test must not.
    auto* stray = new TINIEdit(&dialog);
    stray->SetSaveFontInfo(true);
    // The "]" inside the name would close a section header early.
    stray->SetFontSectionName(QStringLiteral("Bad]Section"));
    QString message;
    // Has to be in place before OK, because the message box blocks the save handler until it is
    // accepted. The text is copied out while the box still exists.
    test::AnswerNextModal<QMessageBox>([&message](QMessageBox* box) {
        message = box->text();
        box->accept();
    });
    dialog.cmdOKClick();
    // If no box appeared, message would still be empty and this would fail.
    EXPECT_EQ(message, "Unable to write to " + file.Path());
    EXPECT_FALSE(dialog.Accepted);
    // Compares the bytes, so even a rewrite with the same values in another layout would count as
    // a change.
    EXPECT_EQ(file.Bytes(), before);
}
