// The open dialog that remembers its folder: it reads its own settings file when its form
// loads and writes only after a run in which the user chose a file. The modal dialog is
// answered from the test.

#include "gui/controls/ini/IniOpenDialog.h"

#include "gui/controls/ini/IniForm.h"
#include "SettingsFileFixture.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QTimer>
#include <QWidget>

using namespace vellix;

namespace {

// The form owns the dialog, and being its child is also how the form's load reaches it. Qt's own
// widget dialog is used instead of the platform's, so the test can select a file and close it from
// code.
TINIOpenDialog* MakeDialog(QWidget& form, const QString& iniFileName) {
    auto* dialog = new TINIOpenDialog(&form);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->SetINIFileName(iniFileName);
    dialog->SetINISection(QStringLiteral("Dialogs-OD"));
    dialog->SetINIKeyword(QStringLiteral("LoadDir"));
    return dialog;
}

} // namespace

TEST(IniOpenDialog, ChoosingAFileRemembersItsFolderInItsOwnSettingsFile) {
    test::SettingsFile settings;
    test::ScratchDir sources;
    const QString chosen = sources.WriteFile(QStringLiteral("vb/Ledger.vbp"), "Type=Exe\n");
    // QFileInfo gives the folder without a final slash, while the stored value and InitialDir are
    // expected to end in one.
    const QString folder = QFileInfo(chosen).absolutePath() + u'/';
    QWidget form;
    TINIOpenDialog* dialog = MakeDialog(form, settings.Path());
    dialog->SetInitialDir(QFileInfo(chosen).absolutePath());
    // Execute blocks until the dialog closes, so the answer has to be queued first. The zero timer
    // fires once the dialog's event loop is running.
    QTimer::singleShot(0, dialog, [dialog, chosen] {
        dialog->selectFile(chosen);
        // QFileDialog declares accept as protected, so it is called by name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    EXPECT_TRUE(dialog->Execute());
    EXPECT_EQ(settings.Value(QStringLiteral("Dialogs-OD"), QStringLiteral("LoadDir")), folder);
    EXPECT_EQ(dialog->InitialDir(), folder);
    EXPECT_EQ(dialog->ErrorText(), QString());
}

TEST(IniOpenDialog, CancellingWritesNothing) {
    const QByteArray before = "[Dialogs-OD]\nLoadDir=/old/\n";
    test::SettingsFile settings(before);
    QWidget form;
    TINIOpenDialog* dialog = MakeDialog(form, settings.Path());
    QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
    EXPECT_FALSE(dialog->Execute());
    // Comparing the bytes also catches a rewrite that kept the value but changed the layout.
    EXPECT_EQ(settings.Bytes(), before);
}

TEST(IniOpenDialog, TheFormsLoadReadsTheDialogsOwnFileNotTheFormsFile) {
    test::SettingsFile own("[Dialogs-OD]\nLoadDir=/own/folder/\n");
    test::SettingsFile formFile("[Dialogs-OD]\nLoadDir=/form/folder/\n");
    QWidget form;
    // Both files hold the same section and key, so the folder that arrives tells which file was
    // read.
    TINIOpenDialog* dialog = MakeDialog(form, own.Path());
    LoadFormINI(form, formFile.Path());
    EXPECT_EQ(dialog->InitialDir(), "/own/folder/");
}

TEST(IniOpenDialog, TheFormsLoadGivesAnEmptyFolderWhenNothingIsStored) {
    test::SettingsFile own;
    QWidget form;
    TINIOpenDialog* dialog = MakeDialog(form, own.Path());
    // Set beforehand so that a load which merely skipped the missing key would show up as
    // "/before/".
    dialog->SetInitialDir(QStringLiteral("/before/"));
    LoadFormINI(form, own.Path());
    EXPECT_EQ(dialog->InitialDir(), QString());
}

TEST(IniOpenDialog, TheFolderOfAFileIsEverythingUpToItsLastSlash) {
    // The slash itself is kept, so "/Ledger.vbp" gives "/", and a name without a slash gives an
    // empty folder.
    const std::pair<const char*, const char*> cases[] = {
        {"/home/ann/vb/Ledger.vbp", "/home/ann/vb/"},
        {"/Ledger.vbp", "/"},
        {"Ledger.vbp", ""},
        {"/home/ann/a:b.bas", "/home/ann/"}, // a colon is a letter of a name here
    };
    for (const auto& [file, folder] : cases)
        EXPECT_EQ(FolderOfFile(QString::fromUtf8(file)), QString::fromUtf8(folder)) << file;
}
