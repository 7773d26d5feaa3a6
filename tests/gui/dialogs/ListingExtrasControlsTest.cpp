// The controls of the listing extras (line numbers, the comment font, the code page of the
// sources, file names and callers in the function index, what a form's designer block prints
// as) in the three option dialogs: each shows what the settings file holds, writes back what
// the user changed it to, and, for a file without its key, opens at what a build prints, so
// that OK changes nothing of the listing.

#include "DialogTestSupport.h"
#include "gui/controls/ini/IniButtons.h"
#include "gui/controls/ini/IniLists.h"
#include "gui/controls/ini/IniSpinEdit.h"
#include "gui/controls/ini/SettingsFileFixture.h"
#include "gui/dialogs/FontChooser.h"
#include "gui/dialogs/FontSetupDialog.h"
#include "gui/dialogs/PageSetupDialog.h"
#include "gui/dialogs/PrintOptionsDialog.h"
#include "gui/ModalAnswers.h"
#include "layout/LoadSettings.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QCheckBox>

using namespace vellix;
using test::SettingsFile;

namespace {

TPrintSettings Loaded(const QString& path) {
    TPrintSettings settings;
    LoadSettings(settings, path);
    return settings;
}

// A font as the tests compare it: face, size and the styles that are on.
QString Described(const TFont& font) {
    QString text = font.Name + u' ' + QString::number(font.Size());
    if (font.Style.Bold) text += QStringLiteral(" bold");
    if (font.Style.Italic) text += QStringLiteral(" italic");
    if (font.Color != kBlack) text += u' ' + QString::number(font.Color);
    return text;
}

QString Described(const QCheckBox& box) {
    return box.isChecked() ? QStringLiteral("checked") : QStringLiteral("unchecked");
}

QString Flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// The fonts dialog reads no file: the main window gives it the fonts a build loads.
std::unique_ptr<TOptionDialog> OpenFonts(const QString& path) {
    auto dialog = std::make_unique<TdlgFontSetup>(path);
    dialog->SetSampleFonts(Loaded(path));
    return dialog;
}

std::unique_ptr<TOptionDialog> OpenPageSetup(const QString& path) {
    return std::make_unique<TDlgPageSetup>(path);
}

std::unique_ptr<TOptionDialog> OpenOptions(const QString& path) {
    return std::make_unique<TdlgPrintOptions>(path);
}

TDlgPageSetup& PageSetup(TOptionDialog& dialog) {
    return static_cast<TDlgPageSetup&>(dialog);
}
TdlgFontSetup& Fonts(TOptionDialog& dialog) {
    return static_cast<TdlgFontSetup&>(dialog);
}
TdlgPrintOptions& Options(TOptionDialog& dialog) {
    return static_cast<TdlgPrintOptions&>(dialog);
}

struct ExtraControl {
    const char* name;
    std::function<std::unique_ptr<TOptionDialog>(const QString& path)> open;
    // What the control shows, and the build's setting it stands for.
    std::function<QString(TOptionDialog&)> shown;
    std::function<QString(const TPrintSettings&)> printed;
    const char* stored;      // a settings file holding the key
    const char* shownStored; // what the control shows for it
    const char* shownAbsent; // what it shows for a file without the key
    std::function<void(TOptionDialog&)> change;
    const char* section;
    const char* key;
    const char* written;      // what OK writes after the change
    const char* printedAfter; // and what a build then prints
};

const ExtraControl kExtras[] = {
    {"line numbers", OpenPageSetup,
     [](TOptionDialog& d) { return PageSetup(d).seLineNumbers->text(); },
     [](const TPrintSettings& s) { return QString::number(s.LineNumbersEvery); },
     "[PAGELAYOUT]\nlinenumbersevery=5\n", "5", "off",
     [](TOptionDialog& d) { PageSetup(d).seLineNumbers->stepBy(7); }, "PAGELAYOUT",
     "linenumbersevery", "12", "12"},
    {"comment font", OpenFonts,
     [](TOptionDialog& d) { return Described(Fonts(d).txtCommentFont->EditFont()); },
     [](const TPrintSettings& s) { return Described(s.CommentFont); },
     // The keys the section leaves out are the code font's.
     "[Code]\nTName=courier new\nTSize=9\n[comment]\nTypeItalic=1\n", "courier new 9 italic",
     "arial 10",
     [](TOptionDialog& d) {
         test::AnswerNextModal<TFontChooser>([](TFontChooser* chooser) {
             chooser->chkBold->setChecked(true);
             chooser->accept();
         });
         Fonts(d).txtFontDblClick(Fonts(d).txtCommentFont);
     },
     "comment", "TypeBold", "1", "courier new 9 bold italic"},
    {"code page", OpenOptions, [](TOptionDialog& d) { return Options(d).cmbCodePage->Text(); },
     [](const TPrintSettings& s) { return s.CodePage; }, "[GENERAL]\nCodePage=932\n",
     "932 (Japanese, Shift-JIS)", "Automatic",
     [](TOptionDialog& d) {
         auto* box = Options(d).cmbCodePage;
         box->setCurrentIndex(box->findText(QStringLiteral("1251 (Cyrillic)")));
     },
     "GENERAL", "CodePage", "1251", "1251"},
    {"file names in the index", OpenOptions,
     [](TOptionDialog& d) { return Described(*Options(d).chkIndexFileNames); },
     [](const TPrintSettings& s) { return Flag(s.IndexFileNames); },
     "[REPORTS]\nFunctionIndex=1\nIndexFileNames=1\n", "checked", "unchecked",
     [](TOptionDialog& d) { Options(d).chkIndexFileNames->click(); }, "REPORTS", "IndexFileNames",
     "0", "0"},
    {"form designer", OpenOptions,
     [](TOptionDialog& d) { return Options(d).cmbFormDesigner->currentText(); },
     [](const TPrintSettings& s) { return QString::number(s.FormDesigner); },
     "[GENERAL]\nFormDesigner=2\n", "Control tree", "Print",
     [](TOptionDialog& d) { Options(d).cmbFormDesigner->setCurrentIndex(1); }, "GENERAL",
     "FormDesigner", "1", "1"},
    {"callers in the index", OpenOptions,
     [](TOptionDialog& d) { return Described(*Options(d).chkIndexCallers); },
     [](const TPrintSettings& s) { return Flag(s.IndexCallers); },
     "[REPORTS]\nFunctionIndex=1\n", "unchecked", "unchecked",
     [](TOptionDialog& d) { Options(d).chkIndexCallers->click(); }, "REPORTS", "IndexCallers", "1",
     "1"},
};

} // namespace

TEST(ListingExtrasControls, ShowTheStoredValueAndWriteBackTheChangedOne) {
    for (const ExtraControl& extra : kExtras) {
        SettingsFile file(extra.stored);
        const auto dialog = extra.open(file.Path());
        EXPECT_EQ(extra.shown(*dialog), extra.shownStored) << extra.name;
        extra.change(*dialog);
        const QString changed = extra.shown(*dialog);
        dialog->cmdOKClick();
        ASSERT_TRUE(dialog->Accepted) << extra.name;
        EXPECT_EQ(file.Value(QString::fromLatin1(extra.section), QString::fromLatin1(extra.key)),
                  extra.written)
            << extra.name;
        // The dialog opened again shows what it wrote, and a build prints that.
        const auto again = extra.open(file.Path());
        EXPECT_EQ(extra.shown(*again), changed) << extra.name;
        EXPECT_EQ(extra.printed(Loaded(file.Path())), extra.printedAfter) << extra.name;
    }
}

TEST(ListingExtrasControls, AFileWithoutTheKeyOpensAtWhatABuildPrintsAndOkKeepsIt) {
    for (const ExtraControl& extra : kExtras) {
        SettingsFile file;
        const QString before = extra.printed(Loaded(file.Path()));
        const auto dialog = extra.open(file.Path());
        EXPECT_EQ(extra.shown(*dialog), extra.shownAbsent) << extra.name;
        dialog->cmdOKClick();
        ASSERT_TRUE(dialog->Accepted) << extra.name;
        EXPECT_EQ(extra.printed(Loaded(file.Path())), before) << extra.name;
    }
}
