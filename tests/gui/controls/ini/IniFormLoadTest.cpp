// What LoadFormINI gives each kind of bound control, from a settings file that holds a value
// under [S] K, holds other keys only, or does not parse.

#include "gui/controls/ini/IniButtons.h"
#include "gui/controls/ini/IniEdits.h"
#include "gui/controls/ini/IniForm.h"
#include "gui/controls/ini/IniLists.h"
#include "gui/controls/ini/IniRadioGroup.h"
#include "gui/controls/ini/IniSpinEdit.h"
#include "SettingsFileFixture.h"

#include <gtest/gtest.h>
#include <optional>
#include <QWidget>

using namespace vellix;

namespace {

// The file for a case: the value stored under [S] K, or another key of [S] only.
QByteArray FileWith(const std::optional<const char*>& stored) {
    // The section exists in every case, so an empty optional tests a missing key and not a missing
    // section. An empty string gives the line "K=", which is a stored value and not an absent one.
    QByteArray text = "[S]\nOther=1\n";
    if (stored) text += QByteArray("K=") + *stored + '\n';
    return text;
}

// The form becomes the parent: it deletes the control, and since LoadFormINI is given nothing but
// the form, it is also the way the control is found.
template <class Control> Control* Bound(QWidget& form) {
    auto* control = new Control(&form);
    control->SetINISection(QStringLiteral("S"));
    control->SetINIKeyword(QStringLiteral("K"));
    return control;
}

// Short for an empty optional in the case tables.
const std::nullopt_t absent = std::nullopt;

} // namespace

TEST(IniLoad, AnEditTakesTheStoredTextUnlessItIsTheKeepSentinel) {
    struct Case {
        std::optional<const char*> stored;
        const char* before;
        const char* after;
    };
    // Absent and empty differ: without the key the edit keeps its text, while "K=" clears it. The
    // sentinel keeps the text although a value is stored.
    const Case cases[] = {
        {"hello", "before", "hello"}, {"SUCKS", "before", "before"},
        {"sucks", "before", "sucks"}, // the sentinel is exact in case
        {absent, "before", "before"}, {"", "before", ""},
    };
    for (const Case& c : cases) {
        test::SettingsFile file(FileWith(c.stored));
        QWidget form;
        auto* edit = Bound<TINIEdit>(form);
        edit->setText(QString::fromUtf8(c.before));
        LoadFormINI(form, file.Path());
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.after)) << (c.stored ? *c.stored : "absent");
    }
}

TEST(IniLoad, AMaskEditTakesTheStoredTextOrKeepsItsOwn) {
    // The optional's type is spelled out in both pairs because a braced list in a range-for needs
    // elements of one type.
    for (const auto& [stored, after] : {std::pair{std::optional<const char*>("12-34"), "12-34"},
                                        std::pair{std::optional<const char*>(), "56-78"}}) {
        test::SettingsFile file(FileWith(stored));
        QWidget form;
        auto* edit = Bound<TINIMaskEdit>(form);
        // The mask goes in before the text, so "56-78" is taken under it. The stored text carries
        // the dash as well.
        edit->setInputMask(QStringLiteral("99-99"));
        edit->setText(QStringLiteral("56-78"));
        LoadFormINI(form, file.Path());
        EXPECT_EQ(edit->text(), QString::fromUtf8(after));
    }
}

TEST(IniLoad, ACheckBoxIsCheckedByAnyStoredNumberButZeroAndKeepsItsStateOtherwise) {
    struct Case {
        std::optional<const char*> stored;
        Qt::CheckState before;
        Qt::CheckState after;
    };
    // The value is read as an integer, and 0x10 counts as hexadecimal. "yes" is no number, so it
    // acts like a missing key and the state before the load remains.
    const Case cases[] = {
        {"1", Qt::Unchecked, Qt::Checked},
        {"0", Qt::Checked, Qt::Unchecked},
        {"2", Qt::Unchecked, Qt::Checked},
        {"-1", Qt::Unchecked, Qt::Checked},
        {"0x10", Qt::Unchecked, Qt::Checked},
        {"yes", Qt::Checked, Qt::Checked},
        {"yes", Qt::Unchecked, Qt::Unchecked},
        {absent, Qt::Checked, Qt::Checked},
        {absent, Qt::Unchecked, Qt::Unchecked},
        // A grayed box with nothing stored stays grayed; a stored value still decides.
        {absent, Qt::PartiallyChecked, Qt::PartiallyChecked},
        {"yes", Qt::PartiallyChecked, Qt::PartiallyChecked},
        {"0", Qt::PartiallyChecked, Qt::Unchecked},
        {"1", Qt::PartiallyChecked, Qt::Checked},
    };
    for (const Case& c : cases) {
        test::SettingsFile file(FileWith(c.stored));
        QWidget form;
        auto* box = Bound<TINICheckBox>(form);
        // Three states are allowed only where the case starts grayed, so the other cases run on an
        // ordinary two-state box.
        box->setTristate(c.before == Qt::PartiallyChecked);
        box->setCheckState(c.before);
        LoadFormINI(form, file.Path());
        EXPECT_EQ(box->checkState(), c.after)
            << (c.stored ? *c.stored : "absent") << " from " << c.before;
    }
}

TEST(IniLoad, ARadioButtonIsCheckedByAStoredTrueAndKeepsItsStateOtherwise) {
    struct Case {
        std::optional<const char*> stored;
        bool before;
        bool after;
    };
    // "x" cannot be read as a number, so it leaves the button as it was, just as a missing key
    // does.
    const Case cases[] = {
        {"1", false, true}, {"0", true, false}, {absent, true, true}, {"x", false, false}};
    for (const Case& c : cases) {
        test::SettingsFile file(FileWith(c.stored));
        QWidget form;
        auto* button = Bound<TINIRadioButton>(form);
        button->SetChecked(c.before);
        LoadFormINI(form, file.Path());
        EXPECT_EQ(button->isChecked(), c.after) << (c.stored ? *c.stored : "absent");
    }
}

TEST(IniLoad, ASpinEditTakesTheStoredIntegerWithinItsRange) {
    struct Case {
        std::optional<const char*> stored;
        int before;
        int after;
    };
    // The range is 0 to 5: 99 is lowered to 5 and -3 raised to 0. "abc" cannot be read and leaves
    // the 3 from before, while "0x3" is read as hexadecimal.
    const Case cases[] = {{"4", 1, 4},  {absent, 2, 2}, {"99", 1, 5},
                          {"-3", 1, 0}, {"abc", 3, 3},  {"0x3", 0, 3}};
    for (const Case& c : cases) {
        test::SettingsFile file(FileWith(c.stored));
        QWidget form;
        auto* spin = Bound<TINISpinEdit>(form);
        // The bounds are set before the value, so the starting value is already checked against
        // them.
        spin->SetMinValue(0);
        spin->SetMaxValue(5);
        spin->SetValue(c.before);
        LoadFormINI(form, file.Path());
        EXPECT_EQ(spin->Value(), c.after) << (c.stored ? *c.stored : "absent");
    }
}

TEST(IniLoad, ASpinEditWithEqualBoundsKeepsAnyStoredValue) {
    test::SettingsFile file(FileWith("-40000"));
    QWidget form;
    // No bounds are set: in a new control they are equal, which switches the range check off.
    // -40000 also lies below what sixteen bits can hold, so a value cut to that size would show.
    auto* spin = Bound<TINISpinEdit>(form);
    LoadFormINI(form, file.Path());
    EXPECT_EQ(spin->Value(), -40000);
}

TEST(IniLoad, ARadioGroupChoosesTheStoredIndexPulledIntoItsItems) {
    struct Case {
        std::optional<const char*> stored;
        int before;
        int after;
    };
    // Three items give the indexes 0 to 2. A stored 5 is pulled to the last item; -1 means no
    // choice, and anything lower, such as -7, is pulled to it.
    const Case cases[] = {{"1", 0, 1},   {"5", 0, 2},    {"-1", 1, -1},
                          {"-7", 1, -1}, {absent, 2, 2}, {"x", 1, 1}};
    for (const Case& c : cases) {
        test::SettingsFile file(FileWith(c.stored));
        QWidget form;
        auto* group = Bound<TINIRadioGroup>(form);
        group->SetItems({QStringLiteral("New Page"), QStringLiteral("Double Line and Name"),
                         QStringLiteral("None")});
        group->SetItemIndex(c.before);
        LoadFormINI(form, file.Path());
        EXPECT_EQ(group->ItemIndex(), c.after) << (c.stored ? *c.stored : "absent");
        // The index and the buttons are separate views of one choice and must agree. With -1 no i
        // matches, so no button may be checked.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(group->Button(i)->isChecked(), i == c.after);
    }
}

TEST(IniLoad, AComboBoxKeepingItsIndexChoosesTheFirstItemWhenNothingIsStored) {
    struct Case {
        std::optional<const char*> stored;
        int after;
    };
    // An index past the end selects nothing here, whereas a radio group would take its last item.
    // A missing or unreadable value gives 0 and not the current index, unlike the controls that
    // keep their state.
    const Case cases[] = {{absent, 0}, {"1", 1}, {"9", -1}, {"x", 0}};
    for (const Case& c : cases) {
        test::SettingsFile file(FileWith(c.stored));
        QWidget form;
        auto* combo = Bound<TINIComboBox>(form);
        combo->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        combo->SetINISaveIndex(true);
        // Starting at 2 tells the result 0 from an index that was merely left alone.
        combo->SetItemIndex(2);
        LoadFormINI(form, file.Path());
        EXPECT_EQ(combo->ItemIndex(), c.after) << (c.stored ? *c.stored : "absent");
    }
}

TEST(IniLoad, AComboBoxKeepingItsTextTakesTheStoredTextOrKeepsItsOwn) {
    for (const auto& [stored, after] : {std::pair{std::optional<const char*>("typed"), "typed"},
                                        std::pair{std::optional<const char*>(), "mine"}}) {
        test::SettingsFile file(FileWith(stored));
        QWidget form;
        auto* combo = Bound<TINIComboBox>(form);
        // The box has no items, so it must be editable to hold a text that is not in its list.
        combo->setEditable(true);
        combo->setEditText(QStringLiteral("mine"));
        LoadFormINI(form, file.Path());
        EXPECT_EQ(combo->Text(), QString::fromUtf8(after));
    }
}

TEST(IniLoad, AListBoxLoadsItsIndexOnlyWithSingleSelectionAndSaveIndex) {
    struct Case {
        bool single;
        bool saveIndex;
        std::optional<const char*> stored;
        int after;
    };
    // A load that takes place ends at the stored row or at -1; one that is skipped leaves row 1,
    // which is set below. So 1 in the last column means that the stored 2 was not used.
    const Case cases[] = {
        {true, true, absent, -1}, // no key: no selection, not the first item
        {true, true, "2", 2},     {true, true, "9", -1}, {true, false, "2", 1},
        {false, true, "2", 1}, // a multiple-selection list never loads its index
    };
    for (const Case& c : cases) {
        test::SettingsFile file(FileWith(c.stored));
        QWidget form;
        auto* list = Bound<TINIListBox>(form);
        list->addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        // The mode is chosen before the row is set, so row 1 is made current under the mode being
        // tested.
        if (!c.single) list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->SetINISaveIndex(c.saveIndex);
        list->setCurrentRow(1);
        LoadFormINI(form, file.Path());
        EXPECT_EQ(list->currentRow(), c.after)
            << c.single << c.saveIndex << (c.stored ? *c.stored : "absent");
        // ItemIndex is compared only with single selection. With several rows selectable, the
        // current row alone is checked.
        if (c.single) {
            EXPECT_EQ(list->ItemIndex(), c.after);
        }
    }
}

TEST(IniLoad, ASpeedButtonIsDownByAStoredTrueAndKeepsItsStateOtherwise) {
    // As above, the empty optional is typed in full so that the three tuples have one type.
    for (const auto& [stored, before, after] :
         {std::tuple{std::optional<const char*>("1"), false, true},
          std::tuple{std::optional<const char*>("0"), true, false},
          std::tuple{std::optional<const char*>(), true, true}}) {
        test::SettingsFile file(FileWith(stored));
        QWidget form;
        auto* button = Bound<TINISpeedButton>(form);
        button->SetDown(before);
        LoadFormINI(form, file.Path());
        EXPECT_EQ(button->Down(), after);
    }
}

TEST(IniLoad, AControlWithAnEmptyNameGetsItsDefaultWhateverTheFileHolds) {
    // The file holds traps: a line with an empty key in [S] and a section with an empty name. A
    // lookup made with an empty name could find "stored" in them, so the controls must skip the
    // lookup altogether.
    test::SettingsFile file("[S]\n=stored\nK=stored\n[]\nK=stored\n");
    QWidget form;
    auto* noKey = new TINIEdit(&form);
    noKey->SetINISection(QStringLiteral("S"));
    noKey->setText(QStringLiteral("mine"));
    auto* noSection = new TINIEdit(&form);
    noSection->SetINIKeyword(QStringLiteral("K"));
    noSection->setText(QStringLiteral("mine"));
    // This one has neither name. It still gets the default of a combo box keeping its index, item
    // 0, so an unbound control is not simply passed over.
    auto* combo = new TINIComboBox(&form);
    combo->addItems({QStringLiteral("a"), QStringLiteral("b")});
    combo->SetINISaveIndex(true);
    combo->SetItemIndex(1);
    LoadFormINI(form, file.Path());
    EXPECT_EQ(noKey->text(), "mine");
    EXPECT_EQ(noSection->text(), "mine");
    EXPECT_EQ(combo->ItemIndex(), 0);
}

TEST(IniLoad, AnEditKeepingItsFontReadsItFromItsFontSection) {
    // TypeItalic and TypeStrikeout are left out and come back as off. The name bound by the
    // helper, [S] K, is not in the file, so the font is found through its own section alone.
    test::SettingsFile file("[Code]\nTName=courier\nTSize=12\nTypeBold=1\nTypeUnderline=1\n"
                            "TypeColor=255\n");
    QWidget form;
    auto* edit = Bound<TINIEdit>(form);
    edit->SetSaveFontInfo(true);
    edit->SetFontSectionName(QStringLiteral("Code"));
    LoadFormINI(form, file.Path());
    const TFont font = edit->EditFont();
    EXPECT_EQ(font.Name, "courier");
    EXPECT_EQ(font.Size(), 12);
    // The order is bold, italic, underline, strikeout.
    EXPECT_EQ(font.Style, (TFontStyle{true, false, true, false}));
    EXPECT_EQ(font.Color, kRed);
}

TEST(IniLoad, AnEditKeepingItsFontKeepsItsFaceSizeAndStyleButNotItsColourWithoutASection) {
    // The face stands under another section, so a search that ignored the section would wrongly
    // find courier.
    test::SettingsFile file("[Other]\nTName=courier\n");
    QWidget form;
    auto* edit = Bound<TINIEdit>(form);
    TFont before(QStringLiteral("arial"), 9);
    before.Style.Italic = true;
    before.Color = kRed;
    edit->SetEditFont(before);
    edit->SetSaveFontInfo(true);
    edit->SetFontSectionName(QStringLiteral("Code"));
    LoadFormINI(form, file.Path());
    const TFont font = edit->EditFont();
    EXPECT_EQ(font.Name, "arial");
    EXPECT_EQ(font.Size(), 9);
    EXPECT_EQ(font.Style, (TFontStyle{false, true, false, false}));
    // The colour's default is black, not the edit's own red; the face, size and style take the
    // edit's present font as their default.
    EXPECT_EQ(font.Color, kBlack);
}

TEST(IniLoad, AMissingSettingsFileLeavesEveryControlAsItWas) {
    test::ScratchDir dir;
    QWidget form;
    auto* edit = Bound<TINIEdit>(form);
    edit->setText(QStringLiteral("mine"));
    auto* box = Bound<TINICheckBox>(form);
    box->SetChecked(true);
    // The folder exists but the file was never made. Its absence acts like missing keys: each
    // control gets its default, which for these two kinds is its present state.
    LoadFormINI(form, dir.Path(QStringLiteral("missing.ini")));
    EXPECT_EQ(edit->text(), "mine");
    EXPECT_TRUE(box->Checked());
}

TEST(IniLoad, LongSectionAndKeyNamesReachTheFileWhole) {
    // A name cut short would read and write another key than the one the control names.
    const QString section = QString(200, u's');
    // The longer key begins with the whole shorter one. If names were cut at 127 characters, both
    // would be the same key and the load would return "short".
    const QString key = QString(127, u'k') + QStringLiteral("longer");
    test::SettingsFile file("[" + section.toLatin1() + "]\n" + QString(127, u'k').toLatin1() +
                            "=short\n" + key.toLatin1() + "=stored\n");
    QWidget form;
    auto* edit = new TINIEdit(&form);
    edit->SetINISection(section);
    edit->SetINIKeyword(key);
    LoadFormINI(form, file.Path());
    EXPECT_EQ(edit->text(), "stored");
    edit->setText(QStringLiteral("saved"));
    ASSERT_TRUE(SaveFormINI(form, file.Path()));
    EXPECT_EQ(file.Value(section, key), "saved");
    // The save must not have touched the shorter key either.
    EXPECT_EQ(file.Value(section, QString(127, u'k')), "short");
}
