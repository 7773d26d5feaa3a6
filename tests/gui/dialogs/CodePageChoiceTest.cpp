// The code page of the sources in the formatting options: the choices it offers, what a
// typed value stores, and the refusal of a code page no decoder knows, which must leave the
// settings file as it was and the dialog open.

#include "DialogTestSupport.h"
#include "gui/controls/ini/IniLists.h"
#include "gui/controls/ini/SettingsFileFixture.h"
#include "gui/dialogs/CodePageChoices.h"
#include "gui/dialogs/PrintOptionsDialog.h"
#include "gui/ModalAnswers.h"
#include "platform/text/CodePage.h"

#include <gtest/gtest.h>
#include <QLineEdit>
#include <QMessageBox>
#include <QTabWidget>

using namespace vellix;
using test::SettingsFile;

namespace {

const QString kGeneral = QStringLiteral("GENERAL");
const QString kCodePage = QStringLiteral("CodePage");

// Types into the box's edit as a user does: its text selected, then key by key (completed
// from the list, as it is for the user, when the dialog is shown).
void TypeCodePage(TdlgPrintOptions& dialog, const QString& text) {
    // A widget on a hidden page cannot take the focus, so the page comes first. The box has to be
    // a direct child of its page for parentWidget to name it.
    dialog.TabbedNotebook1->setCurrentWidget(dialog.cmbCodePage->parentWidget());
    dialog.cmbCodePage->setFocus();
    // With everything selected, the first key replaces the old value; otherwise the text would be
    // added to it.
    dialog.cmbCodePage->lineEdit()->selectAll();
    QTest::keyClicks(dialog.cmbCodePage->lineEdit(), text);
}

} // namespace

TEST(CodePageChoice, EveryChoiceIsACodePageTheSourcesCanBeReadIn) {
    // An empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(CodePageChoices().empty());
    for (const TCodePageChoice& choice : CodePageChoices()) {
        const QString stored = QString::fromLatin1(choice.Stored);
        EXPECT_TRUE(TCodePage::Named(stored).has_value()) << choice.Shown;
        // The conversion is checked both ways, so a choice shown from the file and stored again
        // keeps its value.
        EXPECT_EQ(StoredCodePage(QString::fromLatin1(choice.Shown)), stored) << choice.Shown;
        EXPECT_EQ(ShownCodePage(stored), QString::fromLatin1(choice.Shown)) << choice.Stored;
    }
    EXPECT_TRUE(TCodePage::Named(StoredCodePage(QStringLiteral("Automatic")))->IsDefault());
}

TEST(CodePageChoice, OpensShowingTheStoredValueByItsNameOrAsItStands) {
    // A missing key and an empty one both show as Automatic. Section and key match in any case,
    // spaces around the value are dropped, and a name that is not among the choices appears as
    // written.
    const std::pair<const char*, const char*> cases[] = {
        {"", "Automatic"},
        {"[GENERAL]\nCodePage=\n", "Automatic"},
        {"[GENERAL]\nCodePage=1250\n", "1250 (Central European)"},
        {"[general]\ncodepage= 850 \n", "850 (DOS, Western European)"},
        {"[GENERAL]\nCodePage=Shift_JIS\n", "Shift_JIS"},
    };
    for (const auto& [contents, shown] : cases) {
        SettingsFile file(contents);
        TdlgPrintOptions dialog(file.Path());
        EXPECT_EQ(dialog.cmbCodePage->Text(), shown) << contents;
        // For Shift_JIS both sides are false, since the list has no such text. For the listed
        // choices both are true, so a box showing a choice's text without selecting it would fail.
        EXPECT_EQ(dialog.cmbCodePage->ItemIndex() >= 0,
                  dialog.cmbCodePage->findText(QString::fromLatin1(shown)) >= 0)
            << contents << ": a choice of the list is chosen in it";
    }
}

TEST(CodePageChoice, ATypedCodePageIsStoredAsTypedAndAChoiceAsItsNumber) {
    // Text that begins no choice is stored as typed, apart from the spaces around it. "125" is
    // completed to the choice for 1250 and "auto" to Automatic, whose stored value is empty.
    const std::pair<const char*, const char*> cases[] = {
        {"shift_jis", "shift_jis"},
        {" cp850 ", "cp850"},
        {"windows-1251", "windows-1251"},
        // Typing the start of a choice completes it; the choice stores its number.
        {"125", "1250"},
        {"437", "437"},
        {"auto", ""},
        {"AUTOMATIC", ""},
    };
    for (const auto& [typed, written] : cases) {
        // The file starts with a value that none of the cases expects, so each result has to come
        // from the save.
        SettingsFile file("[GENERAL]\nCodePage=932\n");
        TdlgPrintOptions dialog(file.Path());
        test::ShowActive(dialog);
        TypeCodePage(dialog, QString::fromLatin1(typed));
        // A refusal would wait on its message box.
        ASSERT_TRUE(TCodePage::Named(StoredCodePage(dialog.cmbCodePage->Text())))
            << typed << " shows as " << dialog.cmbCodePage->Text().toStdString();
        dialog.cmdOKClick();
        ASSERT_TRUE(dialog.Accepted) << typed;
        // A missing key would read as the fixture's absent mark. The cases expecting an empty text
        // therefore need the key to be present with nothing after it.
        EXPECT_EQ(file.Value(kGeneral, kCodePage), written) << typed;
    }
}

TEST(CodePageChoice, AnUnknownCodePageIsRefusedByNameAndNothingIsWritten) {
    struct Case {
        const char* contents;
        const char* typed; // nothing typed: the file's own value is refused
        const char* named;
    };
    const Case cases[] = {
        {"[GENERAL]\nCodePage=932\n", "klingon", "klingon"},
        {"[GENERAL]\nCodePage=932\n", "99999", "99999"},
        {"[GENERAL]\nCodePage=932\n", "Japanese", "Japanese"},
        {"[GENERAL]\nCodePage=<b>ebcdic</b>\n", nullptr, "<b>ebcdic</b>"},
    };
    for (const Case& c : cases) {
        SettingsFile file(c.contents);
        TdlgPrintOptions dialog(file.Path());
        test::ShowActive(dialog);
        if (c.typed) TypeCodePage(dialog, QString::fromLatin1(c.typed));
        QString message;
        // These start out different from what is expected, so the checks cannot pass if no message
        // box appears.
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Qt::TextFormat format = Qt::AutoText;
        // Set up before the click, because cmdOKClick does not return until the box is closed.
        // What the box shows is copied out while it is still open.
        test::AnswerNextModal<QMessageBox>([&](QMessageBox* box) {
            message = box->text();
            icon = box->icon();
            format = box->textFormat();
            box->accept();
        });
        dialog.cmdOKClick();
        EXPECT_TRUE(message.contains(u'"' + QString::fromLatin1(c.named) + u'"'))
            << message.toStdString();
        EXPECT_EQ(icon, QMessageBox::Critical);
        EXPECT_EQ(format, Qt::PlainText) << "what was typed is never taken as markup";
        EXPECT_FALSE(dialog.Accepted) << c.named;
        EXPECT_TRUE(dialog.isVisible()) << c.named;
        // The whole file is compared, so a save that wrote other options before refusing the code
        // page would be caught.
        EXPECT_EQ(file.Bytes(), QByteArray(c.contents)) << c.named;
        EXPECT_EQ(dialog.TabbedNotebook1->currentWidget(), dialog.cmbCodePage->parentWidget())
            << "the page of the box is shown";
        EXPECT_EQ(dialog.focusWidget(), dialog.cmbCodePage)
            << dialog.focusWidget()->metaObject()->className();
        // The refused text is left selected, so the next key typed replaces it.
        EXPECT_EQ(dialog.cmbCodePage->lineEdit()->selectedText(), dialog.cmbCodePage->Text());
    }
}

TEST(CodePageChoice, AMendedCodePageIsWrittenWithEverythingElse) {
    SettingsFile file("[GENERAL]\nCodePage=932\n");
    TdlgPrintOptions dialog(file.Path());
    // The dialog is not shown in this test, so what is typed is not completed from the list.
    TypeCodePage(dialog, QStringLiteral("klingon"));
    test::AnswerNextModal<QMessageBox>([](QMessageBox* box) { box->accept(); });
    dialog.cmdOKClick();
    ASSERT_FALSE(dialog.Accepted);
    // The same dialog is used again after the refusal, so a failed attempt must leave nothing
    // behind that blocks the next one.
    TypeCodePage(dialog, QStringLiteral("cp850"));
    dialog.cmdOKClick();
    EXPECT_TRUE(dialog.Accepted);
    EXPECT_EQ(file.Value(kGeneral, kCodePage), "cp850");
    // The file held only the code page at first, so finding this key shows that the other options
    // were saved as well.
    EXPECT_EQ(file.Value(kGeneral, QStringLiteral("RectIndent")), "32");
}

TEST(CodePageChoice, EnterInTheBoxIsOkAndAddsNothingToTheList) {
    SettingsFile file;
    TdlgPrintOptions dialog(file.Path());
    test::ShowActive(dialog);
    // An editable QComboBox adds typed text to its list on Return by default, so the count is
    // taken before typing and compared afterwards.
    const int choices = dialog.cmbCodePage->count();
    TypeCodePage(dialog, QStringLiteral("cp850"));
    // The key goes to the box's edit and not to the OK button, so the dialog has to be accepted
    // from there.
    QTest::keyClick(dialog.cmbCodePage->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(dialog.Accepted);
    EXPECT_EQ(dialog.cmbCodePage->count(), choices);
    EXPECT_EQ(file.Value(kGeneral, kCodePage), "cp850");
}
