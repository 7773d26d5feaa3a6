// The option dialogs from the keyboard: Tab reaches every control of every page, each
// labelled control has a mnemonic of its own, Enter is OK, Escape is Cancel, and Help and F1
// ask for the dialog's help topic.

#include "DialogTestSupport.h"
#include "gui/Mnemonic.h"
#include "gui/controls/ini/SettingsFileFixture.h"
#include "gui/dialogs/FontSetupDialog.h"
#include "gui/dialogs/PageSetupDialog.h"
#include "gui/dialogs/PrintOptionsDialog.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>

using namespace vellix;
using test::SettingsFile;

namespace {

// Runs the same keyboard checks over three option dialogs, each built by a factory in kDialogs on
// a settings file of its own and made active so that focus and keys work. The page tests walk the
// notebook with PageCount and ShowPage; the Tab test then compares two sets, the widgets that
// ought to take focus (Reachable) and those that did (Tabbed). The Enter, Escape and help tests
// send real key events and look at the dialog's result, its visibility and the bytes in the file.
struct DialogKind {
    const char* name;
    int helpContext;
    std::function<std::unique_ptr<TOptionDialog>(const QString& file)> make;
};

// The factories return the base type, so the tests can use only what TOptionDialog and the Qt
// child lookups offer. The three help contexts differ, so a dialog that asked for another one's
// topic would fail the help test.
const DialogKind kDialogs[] = {
    {"formatting options", 15,
     [](const QString& file) { return std::make_unique<TdlgPrintOptions>(file); }},
    {"page setup", 32, [](const QString& file) { return std::make_unique<TDlgPageSetup>(file); }},
    {"fonts", 18, [](const QString& file) { return std::make_unique<TdlgFontSetup>(file); }},
};

// Widgets the user can see now and reach with Tab. Of a group of radio buttons that exclude
// each other, Tab reaches the checked one (the arrow keys move between them).
QSet<QWidget*> Reachable(QWidget& dialog) {
    QSet<QWidget*> widgets;
    // The search goes through all descendants, so pages that are not current turn up too;
    // isVisibleTo drops them. A widget with a focus proxy passes the focus on and is never the
    // focus widget itself, so it must not be expected.
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&dialog) || !w->isEnabled() || w->focusProxy()) continue;
        if ((w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus) continue;
        if (auto* radio = qobject_cast<QRadioButton*>(w); radio && !radio->isChecked()) {
            const auto siblings = radio->parentWidget()->findChildren<QRadioButton*>(
                QString(), Qt::FindDirectChildrenOnly);
            // An unchecked radio button is left out only when a sibling on the same parent is
            // checked. In a group with nothing checked, all the buttons stay in the set.
            if (std::any_of(siblings.begin(), siblings.end(),
                            [](QRadioButton* r) { return r->isChecked(); }))
                continue;
        }
        widgets.insert(w);
    }
    return widgets;
}

// What Tab visits from the widget with the focus until it comes back round.
QSet<QWidget*> Tabbed() {
    QSet<QWidget*> visited;
    // Each pass adds a new widget or ends the loop, so 200 only caps the number of stops. A
    // control that keeps Tab for itself also ends the walk, since the next pass finds it already
    // visited; the controls after it are then reported as missed.
    for (int i = 0; i < 200; ++i) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus || visited.contains(focus)) break;
        visited.insert(focus);
        QTest::keyClick(focus, Qt::Key_Tab);
    }
    return visited;
}

// At most one of the casts succeeds. Other widgets, a tab bar for one, are described by class name
// and an empty text.
QString Describe(QWidget* w) {
    QString text;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) text = e->text();
    return QString::fromLatin1(w->metaObject()->className()) + " \"" + text + "\"";
}

// The pages of the dialog's notebook; a dialog without one is its own page.
int PageCount(TOptionDialog& dialog) {
    auto* notebook = dialog.findChild<QTabWidget*>();
    return notebook ? notebook->count() : 1;
}

// Events are processed even without a notebook, so that the effects of showing or switching a page
// are settled before visibility and focus are looked at.
void ShowPage(TOptionDialog& dialog, int page) {
    if (auto* notebook = dialog.findChild<QTabWidget*>()) notebook->setCurrentIndex(page);
    QApplication::processEvents();
}

} // namespace

TEST(DialogKeyboard, TabReachesEveryControlOfEveryPage) {
    for (const DialogKind& kind : kDialogs) {
        // Declared before the dialog, so the file outlives the dialog that was given its path.
        SettingsFile file;
        const auto dialog = kind.make(file.Path());
        test::ShowActive(*dialog);
        for (int page = 0; page < PageCount(*dialog); ++page) {
            ShowPage(*dialog, page);
            // Starting each walk from OK gives it a known, focusable widget; otherwise it would
            // begin wherever the previous page's walk stopped.
            dialog->cmdOK->setFocus();
            const QSet<QWidget*> visited = Tabbed();
            // The check goes one way: a Tab stop that Reachable leaves out is no failure.
            for (QWidget* w : Reachable(*dialog))
                EXPECT_TRUE(visited.contains(w))
                    << kind.name << " page " << page << ": " << Describe(w).toStdString();
        }
    }
}

TEST(DialogKeyboard, EveryLabelledControlHasAMnemonicOfItsOwnOnItsPage) {
    for (const DialogKind& kind : kDialogs) {
        SettingsFile file;
        const auto dialog = kind.make(file.Path());
        test::ShowActive(*dialog);
        for (int page = 0; page < PageCount(*dialog); ++page) {
            ShowPage(*dialog, page);
            // The tab captions count on each page, because their shortcuts work whichever page is
            // showing. A letter may serve on two pages, but a control may not share one with a
            // tab.
            QStringList texts;
            if (auto* notebook = dialog->findChild<QTabWidget*>())
                for (int i = 0; i < notebook->count(); ++i)
                    texts << notebook->tabText(i);
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                if (!button->isVisibleTo(dialog.get()) || button->text().isEmpty()) continue;
                // OK and Cancel need no letter, as Enter and Escape work them; Help is not exempt.
                // Buttons that belong to the tab bar itself are passed over as well.
                if (button == dialog->cmdOK || button == dialog->cmdCancel) continue;
                if (qobject_cast<QTabBar*>(button->parentWidget())) continue;
                texts << button->text();
            }
            // Only a label with a buddy counts, since its mnemonic moves the focus to that buddy.
            // Labels that are plain text need none.
            for (QLabel* label : dialog->findChildren<QLabel*>())
                if (label->isVisibleTo(dialog.get()) && label->buddy()) texts << label->text();
            QSet<QChar> letters;
            for (const QString& text : texts) {
                const auto letter = test::Mnemonic(text);
                EXPECT_TRUE(letter.has_value())
                    << kind.name << " page " << page << ": " << text.toStdString();
                // A text without a mnemonic has been reported by now; going on avoids reading an
                // empty optional and lets the remaining texts be checked.
                if (!letter) continue;
                EXPECT_FALSE(letters.contains(*letter))
                    << kind.name << " page " << page << ": " << text.toStdString();
                letters.insert(*letter);
            }
        }
    }
}

TEST(DialogKeyboard, EnterInAFieldIsOkAndWritesTheSettings) {
    for (const DialogKind& kind : kDialogs) {
        SettingsFile file;
        const auto dialog = kind.make(file.Path());
        test::ShowActive(*dialog);
        auto* field = dialog->findChild<QLineEdit*>();
        ASSERT_NE(field, nullptr);
        // The first line edit found may lie on a page that is not showing, and a hidden widget
        // does not get the focus. Its page is therefore brought up before setFocus.
        if (auto* notebook = dialog->findChild<QTabWidget*>())
            for (int page = 0; page < notebook->count(); ++page)
                if (notebook->widget(page)->isAncestorOf(field)) notebook->setCurrentIndex(page);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        // dialog->Accepted is the dialog's own flag, while QDialog::Accepted is Qt's result code;
        // both have to agree. The file starts empty, so any bytes in it come from OK.
        EXPECT_TRUE(dialog->Accepted) << kind.name;
        EXPECT_EQ(dialog->result(), QDialog::Accepted) << kind.name;
        EXPECT_FALSE(file.Bytes().isEmpty()) << kind.name;
    }
}

TEST(DialogKeyboard, EscapeIsCancelAndWritesNothing) {
    for (const DialogKind& kind : kDialogs) {
        SettingsFile file;
        const auto dialog = kind.make(file.Path());
        test::ShowActive(*dialog);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        EXPECT_FALSE(dialog->Accepted) << kind.name;
        // Rejected is 0, which is also the result of a dialog that has not been closed, so it is
        // the visibility check that shows Escape closed it.
        EXPECT_FALSE(dialog->isVisible()) << kind.name;
        EXPECT_EQ(dialog->result(), QDialog::Rejected) << kind.name;
        EXPECT_EQ(file.Bytes(), QByteArray()) << kind.name;
    }
}

TEST(DialogKeyboard, HelpAndF1AskForTheDialogsHelpTopic) {
    for (const DialogKind& kind : kDialogs) {
        SettingsFile file;
        const auto dialog = kind.make(file.Path());
        EXPECT_EQ(dialog->HelpContext(), kind.helpContext);
        test::ShowActive(*dialog);
        // The spy records only what is emitted after it is made, so it comes before the click. The
        // button gives entry 0 and F1 entry 1.
        QSignalSpy asked(dialog.get(), &TOptionDialog::HelpRequested);
        dialog->cmdHelp->click();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        // Fatal, because the lines below index both entries.
        ASSERT_EQ(asked.size(), 2) << kind.name;
        EXPECT_EQ(asked[0][0].toInt(), kind.helpContext);
        EXPECT_EQ(asked[1][0].toInt(), kind.helpContext);
        EXPECT_TRUE(dialog->isVisible()) << "help leaves the dialog open";
        EXPECT_EQ(file.Bytes(), QByteArray());
    }
}
