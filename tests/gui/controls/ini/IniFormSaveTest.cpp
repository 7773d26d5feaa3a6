// What SaveFormINI writes for each kind of bound control, what it never writes, and that a
// form's values reach the file all together or not at all.

#include "gui/controls/ini/IniButtons.h"
#include "gui/controls/ini/IniEdits.h"
#include "gui/controls/ini/IniForm.h"
#include "gui/controls/ini/IniLists.h"
#include "gui/controls/ini/IniOpenDialog.h"
#include "gui/controls/ini/IniRadioGroup.h"
#include "gui/controls/ini/IniSpinEdit.h"
#include "platform/ReadOnlyFolder.h"
#include "SettingsFileFixture.h"

#include <functional>
#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <stdexcept>
#include <sys/stat.h>

using namespace vellix;

namespace {

// Makes a control of one kind on the form, in a state worth saving; the returned binding
// lets a case name it.
using MakeControl = std::function<TINIBinding*(QWidget& form)>;

// Saves forms of bound controls into scratch settings files, then reads back a key, the bytes, the
// file's mode or its inode. A control takes part through its section and keyword; SaveFormINI
// either puts the form's values into the file together, or reports an error and leaves the file as
// it was. The table below makes one control per kind without a section or keyword, so that the two
// tests driven by it can set those themselves.
struct Kind {
    const char* name;
    // The control is made with the form as its parent, so the form deletes it; the returned
    // pointer must not be used once the form is gone.
    MakeControl make;
};

QStringList Abc() {
    return {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")};
}

// A kind added here is covered at once by the test for empty sections and keys, which walks the
// table; the test of written values needs a row of its own naming it.
const Kind kKinds[] = {
    {"edit",
     [](QWidget& form) {
         auto* c = new TINIEdit(&form);
         c->setText(QStringLiteral("abc"));
         return c;
     }},
    {"mask edit",
     [](QWidget& form) {
         auto* c = new TINIMaskEdit(&form);
         c->setInputMask(QStringLiteral("99-99"));
         // The mask places the digits around its dash, so "1234" becomes "12-34", and that is the
         // text saved.
         c->setText(QStringLiteral("1234"));
         return c;
     }},
    {"checked check box",
     [](QWidget& form) {
         auto* c = new TINICheckBox(&form);
         c->SetChecked(true);
         return c;
     }},
    {"grayed check box",
     [](QWidget& form) {
         auto* c = new TINICheckBox(&form);
         c->setTristate(true);
         c->setCheckState(Qt::PartiallyChecked);
         return c;
     }},
    {"checked radio button",
     [](QWidget& form) {
         auto* c = new TINIRadioButton(&form);
         c->SetChecked(true);
         return c;
     }},
    {"unchecked radio button", [](QWidget& form) { return new TINIRadioButton(&form); }},
    {"spin edit",
     [](QWidget& form) {
         auto* c = new TINISpinEdit(&form);
         c->SetMinValue(0);
         c->SetMaxValue(9);
         c->SetValue(3);
         return c;
     }},
    {"combo box keeping its index",
     [](QWidget& form) {
         auto* c = new TINIComboBox(&form);
         c->addItems(Abc());
         c->SetINISaveIndex(true);
         c->SetItemIndex(2);
         return c;
     }},
    {"combo box keeping its text",
     [](QWidget& form) {
         auto* c = new TINIComboBox(&form);
         c->setEditable(true);
         c->setEditText(QStringLiteral("typed"));
         return c;
     }},
    {"list box keeping its index",
     [](QWidget& form) {
         auto* c = new TINIListBox(&form);
         c->addItems(Abc());
         c->SetINISaveIndex(true);
         c->SetItemIndex(1);
         return c;
     }},
    {"multiple-selection list box keeping its index",
     [](QWidget& form) {
         auto* c = new TINIListBox(&form);
         c->addItems(Abc());
         c->setSelectionMode(QAbstractItemView::MultiSelection);
         c->SetINISaveIndex(true);
         c->setCurrentRow(2);
         return c;
     }},
    {"list box without its index",
     [](QWidget& form) {
         auto* c = new TINIListBox(&form);
         c->addItems(Abc());
         // A row is chosen here, yet without the save-index setting nothing is written, not even
         // the row's text, unlike the combo box above.
         c->SetItemIndex(1);
         return c;
     }},
    {"speed button",
     [](QWidget& form) {
         auto* c = new TINISpeedButton(&form);
         c->SetDown(true);
         return c;
     }},
    {"radio group with a choice",
     [](QWidget& form) {
         auto* c = new TINIRadioGroup(&form);
         c->SetItems(Abc());
         c->SetItemIndex(2);
         return c;
     }},
    {"radio group without a choice",
     [](QWidget& form) {
         auto* c = new TINIRadioGroup(&form);
         // No item is chosen, so the index is -1, and it is written as "-1" rather than left out.
         c->SetItems(Abc());
         return c;
     }},
    {"open dialog",
     [](QWidget& form) {
         auto* c = new TINIOpenDialog(&form);
         c->SetINIFileName(QDir::temp().filePath(QStringLiteral("unused.ini")));
         c->SetInitialDir(QStringLiteral("/somewhere/"));
         return c;
     }},
};

// Names are compared by content through QByteArray; comparing two const char pointers would
// compare addresses.
const Kind& KindNamed(const char* name) {
    for (const Kind& kind : kKinds)
        if (QByteArray(kind.name) == name) return kind;
    throw std::logic_error(name);
}

} // namespace

TEST(IniSave, EachKindWritesItsValueInTheFormOfTheFile) {
    const std::pair<const char*, const char*> cases[] = {
        {"edit", "abc"},
        {"mask edit", "12-34"},
        {"checked check box", "1"},
        {"grayed check box", "0"},
        {"checked radio button", "1"},
        {"unchecked radio button", "0"},
        {"spin edit", "3"},
        {"combo box keeping its index", "2"},
        {"combo box keeping its text", "typed"},
        {"list box keeping its index", "1"},
        {"multiple-selection list box keeping its index", "2"},
        {"list box without its index", "<absent>"},
        {"speed button", "1"},
        {"radio group with a choice", "2"},
        {"radio group without a choice", "-1"},
        {"open dialog", "<absent>"}, // it saves itself when it is run, never with its form
    };
    for (const auto& [name, stored] : cases) {
        test::SettingsFile file;
        QWidget form;
        TINIBinding* control = KindNamed(name).make(form);
        control->SetINISection(QStringLiteral("S"));
        control->SetINIKeyword(QStringLiteral("K"));
        // Starts with text in it, so that the empty string expected below shows that a successful
        // save clears the message.
        QString error = QStringLiteral("not cleared");
        EXPECT_TRUE(SaveFormINI(form, file.Path(), &error)) << name;
        EXPECT_EQ(error, QString());
        // Value() gives "<absent>" for a missing key, which keeps a key that was not written apart
        // from one written with an empty value. Writing nothing still counts as a successful save.
        EXPECT_EQ(file.Value(QStringLiteral("S"), QStringLiteral("K")), QString::fromUtf8(stored))
            << name;
    }
}

TEST(IniSave, AControlWithAnEmptySectionOrKeyIsNeverWritten) {
    const QByteArray before = "; kept as it is\n[S]\nOther=1\n";
    for (const Kind& kind : kKinds) {
        // One half of the pair is empty at a time, so either one alone must be enough to keep the
        // control out of the file.
        for (const auto& [section, key] : {std::pair{"", "K"}, std::pair{"S", ""}}) {
            test::SettingsFile file(before);
            QWidget form;
            TINIBinding* control = kind.make(form);
            control->SetINISection(QString::fromUtf8(section));
            control->SetINIKeyword(QString::fromUtf8(key));
            EXPECT_TRUE(SaveFormINI(form, file.Path())) << kind.name;
            EXPECT_EQ(file.Bytes(), before) << kind.name << " [" << section << "] " << key;
        }
    }
}

TEST(IniSave, AnEditKeepingItsFontWritesTheSevenFontKeysInOrderEvenWithoutAKey) {
    test::SettingsFile file;
    QWidget form;
    auto* edit = new TINIEdit(&form);
    // This text has no section or keyword and so must not appear; the "[Code]" in the expected
    // bytes is the font section.
    edit->setText(QStringLiteral("Code"));
    edit->SetSaveFontInfo(true);
    edit->SetFontSectionName(QStringLiteral("Code"));
    TFont font(QStringLiteral("courier"), 12);
    font.Style.Underline = true;
    // 0x00FF8000 is 255 * 65536 + 128 * 256 = 16744448, the decimal number expected for TypeColor.
    font.Color = 0x00FF8000;
    edit->SetEditFont(font);
    ASSERT_TRUE(SaveFormINI(form, file.Path()));
    EXPECT_EQ(file.Bytes(), "[Code]\nTName=courier\nTSize=12\nTypeBold=0\nTypeItalic=0\n"
                            "TypeUnderline=1\nTypeStrikeout=0\nTypeColor=16744448\n");
}

TEST(IniSave, AnEditKeepingItsFontWritesItsTextFirstThenItsFont) {
    test::SettingsFile file;
    QWidget form;
    auto* edit = new TINIEdit(&form);
    edit->SetINISection(QStringLiteral("FONTS"));
    edit->SetINIKeyword(QStringLiteral("Footer"));
    edit->setText(QStringLiteral("Page 1"));
    edit->SetSaveFontInfo(true);
    edit->SetFontSectionName(QStringLiteral("Footer"));
    ASSERT_TRUE(SaveFormINI(form, file.Path()));
    // Just the start is compared, because no font was set here and so the test does not fix the
    // name and size that follow.
    EXPECT_TRUE(file.Bytes().startsWith("[FONTS]\nFooter=Page 1\n\n[Footer]\nTName="))
        << file.Bytes().toStdString();
}

TEST(IniSave, AnEditKeepingItsFontWithoutAFontSectionWritesNoFont) {
    test::SettingsFile file;
    QWidget form;
    auto* edit = new TINIEdit(&form);
    edit->SetSaveFontInfo(true);
    ASSERT_TRUE(SaveFormINI(form, file.Path()));
    EXPECT_EQ(file.Bytes(), QByteArray());
}

TEST(IniSave, NothingIsWrittenUntilTheFormIsSaved) {
    // A dialog that loads, is changed and is cancelled: the file stays as it was, even when
    // the form and its controls are destroyed.
    const QByteArray before = "[S]\nText=stored\nBox=0\n";
    test::SettingsFile file(before);
    {
        // This form and its controls are destroyed at the end of the block, before the file is
        // compared, so a save made by a destructor would be caught.
        QWidget form;
        auto* edit = new TINIEdit(&form);
        edit->SetINISection(QStringLiteral("S"));
        edit->SetINIKeyword(QStringLiteral("Text"));
        auto* box = new TINICheckBox(&form);
        box->SetINISection(QStringLiteral("S"));
        box->SetINIKeyword(QStringLiteral("Box"));
        LoadFormINI(form, file.Path());
        edit->setText(QStringLiteral("changed"));
        box->SetChecked(true);
    }
    EXPECT_EQ(file.Bytes(), before);
}

TEST(IniSave, AWriteThatFailsPartWayWritesNothingAtAll) {
    // The second of three values cannot be stored: the first must not reach the file alone.
    const QByteArray before = "; mine\n[S]\nFirst=0\n";
    test::SettingsFile file(before);
    QWidget form;
    // "=" parts key from value in the file, so "Bad=Key" cannot be stored as a key. It stands
    // between two good keys to show that neither the value before it nor the one after it is
    // written.
    for (const char* key : {"First", "Bad=Key", "Third"}) {
        auto* box = new TINICheckBox(&form);
        box->SetINISection(QStringLiteral("S"));
        box->SetINIKeyword(QString::fromUtf8(key));
        box->SetChecked(true);
    }
    QString error;
    EXPECT_FALSE(SaveFormINI(form, file.Path(), &error));
    // No reason follows the path when a value itself cannot be stored, unlike the failures further
    // down where the file cannot be replaced.
    EXPECT_EQ(error, "Unable to write to " + file.Path());
    EXPECT_EQ(file.Bytes(), before);
}

TEST(IniSave, TheMessageShowsTheFileNameAsItStandsEvenWithPercentSigns) {
    test::ScratchDir dir;
    // "%s" and "%d" are conversions to printf-like functions, so a message that used the path as
    // part of a format would garble it. The bad key below forces the failure.
    const QString path = dir.Path(QStringLiteral("100%s %d.ini"));
    QWidget form;
    auto* box = new TINICheckBox(&form);
    box->SetINISection(QStringLiteral("S"));
    box->SetINIKeyword(QStringLiteral("Bad=Key"));
    QString error;
    EXPECT_FALSE(SaveFormINI(form, path, &error));
    EXPECT_EQ(error, "Unable to write to " + path);
}

TEST(IniSave, ADialogsValuesReachTheFileInOneReplacementThatKeepsEverythingElse) {
    // Names match without regard to case: "S" and "First" find "[s]" and "first", whose spelling
    // stays. "Second" is new and goes at the end of its section, before "[Unknown]", with the same
    // CRLF line end as the rest.
    test::SettingsFile file("; comment kept\r\n[s]\r\nfirst=old\r\n[Unknown]\r\nX=1\r\n");
    QWidget form;
    for (const char* key : {"First", "Second"}) {
        auto* edit = new TINIEdit(&form);
        edit->SetINISection(QStringLiteral("S"));
        edit->SetINIKeyword(QString::fromUtf8(key));
        edit->setText(QStringLiteral("new"));
    }
    ASSERT_TRUE(SaveFormINI(form, file.Path()));
    EXPECT_EQ(file.Bytes(),
              "; comment kept\r\n[s]\r\nfirst=new\r\nSecond=new\r\n[Unknown]\r\nX=1\r\n");
    // Looks for a working copy whose name starts with a dot; QDir::Hidden is needed because such
    // names are otherwise left out of the listing on Unix.
    EXPECT_TRUE(QDir(QFileInfo(file.Path()).absolutePath())
                    .entryList(QDir::Hidden | QDir::Files)
                    .filter(QStringLiteral(".Vellix.INI."))
                    .isEmpty())
        << "no copy is left beside the file";
}

TEST(IniSave, ASaveThatChangesNoValueLeavesTheFileUntouched) {
    test::SettingsFile file("[S]\nK=same\n");
    const auto modified = QFileInfo(file.Path()).fileTime(QFileDevice::FileModificationTime);
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(file.Path()).constData(), &before), 0);
    QWidget form;
    auto* edit = new TINIEdit(&form);
    edit->SetINISection(QStringLiteral("S"));
    edit->SetINIKeyword(QStringLiteral("K"));
    edit->setText(QStringLiteral("same"));
    ASSERT_TRUE(SaveFormINI(form, file.Path()));
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(file.Path()).constData(), &after), 0);
    // A file replaced by renaming a new one over it has another inode. The time alone could miss
    // that, if both writes fell within one tick of the file system's clock.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was not replaced";
    EXPECT_EQ(QFileInfo(file.Path()).fileTime(QFileDevice::FileModificationTime), modified);
}

TEST(IniSave, ASettingsFileReachedThroughALinkIsReplacedAtItsTargetAndTheLinkStays) {
    test::ScratchDir dir;
    const QString target = dir.WriteFile(QStringLiteral("real.ini"), "[S]\nK=old\n");
    const QString link = dir.Path(QStringLiteral("Vellix.INI"));
    ASSERT_TRUE(QFile::link(target, link));
    QWidget form;
    auto* edit = new TINIEdit(&form);
    edit->SetINISection(QStringLiteral("S"));
    edit->SetINIKeyword(QStringLiteral("K"));
    edit->setText(QStringLiteral("new"));
    // Renaming a new file onto the link's path would put a plain file in the link's place while
    // real.ini kept "old", so the save has to work on the target.
    ASSERT_TRUE(SaveFormINI(form, link));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(TIniFile(target).ReadString(QStringLiteral("S"), QStringLiteral("K"), {}), "new");
}

TEST(IniSave, TheFirstSaveMakesTheSettingsFilesFolder) {
    test::ScratchDir dir;
    // Two folder levels lie between the scratch folder and the file, and the save has to make
    // both.
    const QString path = dir.Path(QStringLiteral("config/vellix/Vellix.INI"));
    QWidget form;
    auto* box = new TINICheckBox(&form);
    box->SetINISection(QStringLiteral("S"));
    box->SetINIKeyword(QStringLiteral("K"));
    ASSERT_TRUE(SaveFormINI(form, path));
    EXPECT_EQ(TIniFile(path).ReadString(QStringLiteral("S"), QStringLiteral("K"), {}), "0");
}

TEST(IniSave, AFileThatCannotBeReplacedIsLeftWholeAndTheFailureReported) {
    test::ScratchDir dir;
    const QString folder = dir.Path(QStringLiteral("locked"));
    QDir().mkpath(folder);
    const QByteArray before = "[S]\nK=old\n";
    const QString path = dir.WriteFile(QStringLiteral("locked/Vellix.INI"), before);
    QWidget form;
    auto* edit = new TINIEdit(&form);
    edit->SetINISection(QStringLiteral("S"));
    edit->SetINIKeyword(QStringLiteral("K"));
    edit->setText(QStringLiteral("new"));

    // Locked after the file has been put in, since a locked folder takes no new files. Declared
    // after dir, it is also destroyed before dir is.
    test::ReadOnlyFolder locked(folder);
    // Folder modes do not bind the superuser, for one; the save would then succeed and there would
    // be no failure to look at.
    if (!locked.Refuses()) GTEST_SKIP() << "this system lets the folder be written";
    QString error;
    EXPECT_FALSE(SaveFormINI(form, path, &error));
    // With the system's reason: the folder's mode, or what the system said of it.
    EXPECT_TRUE(error.startsWith("Unable to write to " + path + ": ")) << error.toStdString();
    EXPECT_GT(error.size(), ("Unable to write to " + path + ": ").size());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST(IniSave, AReadOnlyFileInAWritableFolderIsNotReplacedAndAReplacedOneKeepsItsMode) {
    test::ScratchDir dir;
    const QByteArray before = "[S]\nK=old\n";
    const QString path = dir.WriteFile(QStringLiteral("Vellix.INI"), before);
    QWidget form;
    auto* edit = new TINIEdit(&form);
    edit->SetINISection(QStringLiteral("S"));
    edit->SetINIKeyword(QStringLiteral("K"));
    edit->setText(QStringLiteral("new"));

    // Renaming over a file asks for write permission on the folder, not on the file, so without a
    // look at the file's own mode this one would be replaced.
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
    QString error;
    EXPECT_FALSE(SaveFormINI(form, path, &error));
    EXPECT_EQ(error, "Unable to write to " + path + ": it is read-only");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
    file.close();

    // The owner may write, the group may read and others get nothing. A new file commonly starts
    // out readable by others or by its owner alone, so the two checks below tell a kept mode from
    // either.
    const auto mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(path, mode));
    EXPECT_TRUE(SaveFormINI(form, path, &error)) << error.toStdString();
    const QFileDevice::Permissions kept = QFile::permissions(path);
    EXPECT_TRUE(kept.testFlag(QFileDevice::WriteOwner) && kept.testFlag(QFileDevice::ReadGroup));
    EXPECT_FALSE(kept.testFlag(QFileDevice::ReadOther) || kept.testFlag(QFileDevice::WriteGroup));
}

TEST(IniSave, AFontThatCannotBeWrittenKeepsEveryOtherValueOutOfTheFileToo) {
    test::SettingsFile file;
    QWidget form;
    auto* edit = new TINIEdit(&form);
    edit->SetSaveFontInfo(true);
    // "]" ends a section heading, so this section name cannot be written. The check box after it
    // is fine by itself, so the empty file shows that one failure holds back the whole form.
    edit->SetFontSectionName(QStringLiteral("Bad]Section"));
    auto* later = new TINICheckBox(&form);
    later->SetINISection(QStringLiteral("S"));
    later->SetINIKeyword(QStringLiteral("Later"));
    QString error;
    EXPECT_FALSE(SaveFormINI(form, file.Path(), &error));
    EXPECT_EQ(error, "Unable to write to " + file.Path());
    EXPECT_EQ(file.Bytes(), QByteArray());
}
