// The order in which the form-wide walk reaches the bound controls, and the handlers a load
// runs on the way.

#include "gui/controls/ini/IniButtons.h"
#include "gui/controls/ini/IniEdits.h"
#include "gui/controls/ini/IniForm.h"
#include "gui/controls/ini/IniSpinEdit.h"
#include "SettingsFileFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <QGroupBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QWidget>

using namespace vellix;
using ::testing::ElementsAre;

namespace {

// The control is bound as soon as it is made, so the order of the Bound calls in a test is the
// order of creation that the walk is checked against. A non-null parent owns the control. With a
// null parent, the caller has to place it under a widget, as the first test does through a layout.
template <class Control> Control* Bound(QWidget* parent, const char* key) {
    auto* control = new Control(parent);
    control->SetINISection(QStringLiteral("S"));
    control->SetINIKeyword(QString::fromUtf8(key));
    return control;
}

} // namespace

TEST(IniWalk, ControlsAreVisitedInTheOrderTheyWereMadeNotByPageOrPlace) {
    // Made in the order a, b, c, d, but spread over two tab pages and a group box, laid out
    // in reverse and reparented, as building a dialog does.
    QWidget form;
    auto* tabs = new QTabWidget(&form);
    auto* page1 = new QWidget;
    auto* page2 = new QWidget;
    auto* a = Bound<TINICheckBox>(page2, "a");
    auto* b = Bound<TINIEdit>(page1, "b");
    auto* group = new QGroupBox(page1);
    auto* c = Bound<TINISpinEdit>(nullptr, "c");
    auto* d = Bound<TINIRadioButton>(group, "d");
    auto* column = new QVBoxLayout(group);
    // The layout is installed on group, so adding c, which was made without a parent, makes it a
    // child of group. It lands after d among the children although it was made before it.
    column->addWidget(d);
    column->addWidget(c);
    tabs->addTab(page1, QStringLiteral("One"));
    tabs->addTab(page2, QStringLiteral("Two"));
    a->setParent(nullptr);
    a->setParent(page2); // now last among page2's children, still first made

    // Reading down the pages would give b, d, c, a, because page1 is the first tab and group holds
    // d before c. Only the order of creation gives a, b, c, d.
    EXPECT_THAT(INIControlsOf(form), ElementsAre(a, b, c, d));
}

TEST(IniWalk, RadioButtonsLoadOneByOneSoTheLastMadeCheckedOneWins) {
    test::SettingsFile file("[S]\nfirst=1\nsecond=1\nthird=0\n");
    QWidget form;
    auto* first = Bound<TINIRadioButton>(&form, "first");
    auto* second = Bound<TINIRadioButton>(&form, "second");
    auto* third = Bound<TINIRadioButton>(&form, "third");
    second->setParent(nullptr);
    second->setParent(&form); // last among the children
    first->SetChecked(false);
    // Each load acts on its button at once: first is checked, then second is checked and Qt's
    // exclusivity among siblings unchecks first. The stored 0 of third changes nothing, so second
    // stays checked although the file holds 1 for two buttons.
    LoadFormINI(form, file.Path());
    EXPECT_FALSE(first->isChecked());
    EXPECT_TRUE(second->isChecked());
    EXPECT_FALSE(third->isChecked());
}

TEST(IniWalk, RadioButtonsThatAllReadUncheckedLeaveNoneChecked) {
    test::SettingsFile file("[S]\nfirst=0\nsecond=0\n");
    QWidget form;
    auto* first = Bound<TINIRadioButton>(&form, "first");
    auto* second = Bound<TINIRadioButton>(&form, "second");
    // One button has to be checked beforehand, because Qt does not let a plain setChecked(false)
    // uncheck the checked button of an auto-exclusive group. The load has to get past that for
    // second to end unchecked.
    second->SetChecked(true);
    LoadFormINI(form, file.Path());
    EXPECT_FALSE(first->isChecked());
    EXPECT_FALSE(second->isChecked());
}

TEST(IniWalk, ACheckBoxRunsItsClickHandlerOnlyWhenTheLoadChangesIt) {
    test::SettingsFile file("[S]\nchanged=1\nsame=1\n");
    QWidget form;
    auto* changed = Bound<TINICheckBox>(&form, "changed");
    auto* same = Bound<TINICheckBox>(&form, "same");
    // The box already agrees with its stored 1, so the load has nothing to change. This is set
    // before the handlers are connected, so the preparation cannot add to clicks.
    same->SetChecked(true);
    QStringList clicks;
    for (TINICheckBox* box : {changed, same})
        QObject::connect(box, &TINICheckBox::OnClick,
                         [&clicks, box] { clicks.append(box->INIKeyword()); });
    LoadFormINI(form, file.Path());
    EXPECT_EQ(clicks, QStringList{QStringLiteral("changed")});
}

TEST(IniWalk, ARadioButtonRunsItsClickHandlerWhenItBecomesCheckedAndUnchecksItsSiblings) {
    test::SettingsFile file("[S]\non=1\noff=0\n");
    QWidget form;
    auto* sibling = new TINIRadioButton(&form); // not bound to any key
    // Checked before the handlers are connected, so clicks records only what the load does.
    sibling->SetChecked(true);
    auto* on = Bound<TINIRadioButton>(&form, "on");
    auto* off = Bound<TINIRadioButton>(&form, "off");
    QStringList clicks;
    for (TINIRadioButton* button : {sibling, on, off})
        QObject::connect(button, &TINIRadioButton::OnClick,
                         [&clicks, button] { clicks.append(button->INIKeyword()); });
    LoadFormINI(form, file.Path());
    // Three things could have been recorded and one is. The button on goes from unchecked to
    // checked, sibling is unchecked by exclusivity without running its handler, and off already
    // matches its stored 0.
    EXPECT_EQ(clicks, QStringList{QStringLiteral("on")});
    EXPECT_FALSE(sibling->isChecked());
}

TEST(IniWalk, AnEditRunsItsChangeHandlerWhenTheLoadChangesItsText) {
    // The edits all start as "mine". The first value differs from that and the last equals it. The
    // middle one differs as well, yet its handler is expected not to run, so that stored word has
    // to leave the edit's text alone.
    test::SettingsFile file("[S]\nchanged=new\nkept=SUCKS\nsame=mine\n");
    QWidget form;
    QStringList changes;
    for (const char* key : {"changed", "kept", "same"}) {
        auto* edit = Bound<TINIEdit>(&form, key);
        edit->setText(QStringLiteral("mine"));
        // Connected after setText, so the starting text is not recorded. QLineEdit emits
        // textChanged only when the text really differs.
        QObject::connect(edit, &QLineEdit::textChanged,
                         [&changes, edit] { changes.append(edit->INIKeyword()); });
    }
    LoadFormINI(form, file.Path());
    EXPECT_EQ(changes, QStringList{QStringLiteral("changed")});
}

TEST(IniWalk, AHandlerSeesTheControlsLoadedBeforeItAndCanBeOverruledByLaterOnes) {
    // The formatting options dialog: checking "all" checks every kind, and a kind loaded
    // after it still takes its own stored value.
    test::SettingsFile file("[S]\nkind1=0\nall=1\nkind2=0\n");
    QWidget form;
    auto* kind1 = Bound<TINICheckBox>(&form, "kind1");
    auto* all = Bound<TINICheckBox>(&form, "all");
    auto* kind2 = Bound<TINICheckBox>(&form, "kind2");
    QObject::connect(all, &TINICheckBox::OnClick, [&] {
        if (all->Checked()) {
            kind1->SetChecked(true);
            kind2->SetChecked(true);
        }
    });
    // Traced in order: kind1 loads 0, then all loads 1 and its handler checks both kinds, then
    // kind2 loads its own 0. So kind1 ends checked against its stored value, while kind2 ends with
    // its stored value.
    LoadFormINI(form, file.Path());
    EXPECT_TRUE(kind1->Checked());
    EXPECT_FALSE(kind2->Checked());
}

TEST(IniWalk, HiddenControlsAndThoseOnOtherPagesAreLoadedToo) {
    test::SettingsFile file("[S]\nhidden=1\nelsewhere=1\n");
    QWidget form;
    auto* tabs = new QTabWidget(&form);
    // The first page added becomes the current one, so page2 and the box on it are not on view
    // during the load.
    tabs->addTab(new QWidget, QStringLiteral("One"));
    auto* page2 = new QWidget;
    tabs->addTab(page2, QStringLiteral("Two"));
    auto* hidden = Bound<TINICheckBox>(&form, "hidden");
    hidden->hide();
    auto* elsewhere = Bound<TINICheckBox>(page2, "elsewhere");
    LoadFormINI(form, file.Path());
    EXPECT_TRUE(hidden->Checked());
    EXPECT_TRUE(elsewhere->Checked());
}

TEST(IniWalk, AControlThatAHandlerDeletesDuringTheLoadIsSkipped) {
    test::SettingsFile file("[S]\nfirst=1\nsecond=1\n");
    QWidget form;
    auto* first = Bound<TINICheckBox>(&form, "first");
    // A QPointer becomes null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<TINICheckBox> second = Bound<TINICheckBox>(&form, "second");
    // Loading first turns it from unchecked to checked, so this runs in the middle of the walk,
    // before second is reached. The walk therefore cannot rely on bare pointers collected at its
    // start.
    QObject::connect(first, &TINICheckBox::OnClick, [&second] { delete second.data(); });
    LoadFormINI(form, file.Path());
    EXPECT_TRUE(first->Checked());
    EXPECT_TRUE(second.isNull());
}

TEST(IniWalk, OnlyTheFormsOwnControlsAreVisited) {
    test::SettingsFile file("[S]\nK=stored\n");
    QWidget form;
    QWidget other;
    auto* mine = Bound<TINIEdit>(&form, "K");
    // Bound to the same section and key as mine, so only its place under another top-level widget
    // can keep the stored text out of it.
    auto* notMine = Bound<TINIEdit>(&other, "K");
    auto* plain = new QLineEdit(&form);
    plain->setText(QStringLiteral("plain"));
    LoadFormINI(form, file.Path());
    EXPECT_EQ(mine->text(), "stored");
    EXPECT_EQ(notMine->text(), QString());
    EXPECT_EQ(plain->text(), "plain");
}
