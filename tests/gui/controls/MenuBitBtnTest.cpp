// The tool button that stands for a menu item.

#include "gui/controls/MenuBitBtn.h"

#include <gtest/gtest.h>
#include <memory>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

using namespace vellix;

// Checks a tool button that can be tied to a menu item. SetCorrespondingMenuItem() makes the tie,
// and SetSynchEnable() then switches both, while plain setEnabled() reaches the button alone. The
// button does not own the item, so it has to cope with having none and with one destroyed before
// it. The last test sends key presses and counts the clicks that follow.
TEST(MenuBitBtn, CarriesItsGlyphCaptionAndHint) {
    QPixmap glyph(16, 16);
    glyph.fill(Qt::darkGreen);
    TMenuBitBtn button(QIcon(glyph), QStringLiteral("Preview"), QStringLiteral("Document Preview"));
    EXPECT_EQ(button.text(), QStringLiteral("Preview"));
    EXPECT_EQ(button.toolTip(), QStringLiteral("Document Preview"));
    EXPECT_FALSE(button.icon().isNull());
    EXPECT_TRUE(button.SynchEnable());
    EXPECT_EQ(button.CorrespondingMenuItem(), nullptr);
}

TEST(MenuBitBtn, SynchEnableSwitchesTheButtonAndItsMenuItemTogether) {
    // The menu owns the action and is declared before the button, so the action outlives the
    // button.
    QMenu file;
    QAction* print = file.addAction(QStringLiteral("&Print..."));
    TMenuBitBtn button;
    button.SetCorrespondingMenuItem(print);

    button.SetSynchEnable(false);
    EXPECT_FALSE(button.isEnabled());
    EXPECT_FALSE(print->isEnabled());
    EXPECT_FALSE(button.SynchEnable());

    button.SetSynchEnable(true);
    EXPECT_TRUE(button.isEnabled());
    EXPECT_TRUE(print->isEnabled());
    EXPECT_TRUE(button.SynchEnable());
}

TEST(MenuBitBtn, EnablingTheButtonAloneLeavesTheMenuItem) {
    QMenu file;
    QAction* preview = file.addAction(QStringLiteral("Print Pre&view..."));
    TMenuBitBtn button;
    button.SetCorrespondingMenuItem(preview);
    // Puts both in the enabled state first, so that the next call can only differ in the button.
    button.SetSynchEnable(true);

    button.setEnabled(false); // the main window after a project that is not valid
    EXPECT_FALSE(button.isEnabled());
    EXPECT_TRUE(preview->isEnabled());
}

TEST(MenuBitBtn, ButtonsSharingOneSubmenuAllSwitchIt) {
    QMenu options;
    QMenu* formatting = options.addMenu(QStringLiteral("&Formatting"));
    TMenuBitBtn page, fonts;
    // A submenu is switched through its menuAction(), the item that stands for it in the parent
    // menu.
    page.SetCorrespondingMenuItem(formatting->menuAction());
    fonts.SetCorrespondingMenuItem(formatting->menuAction());
    page.SetSynchEnable(false);
    EXPECT_FALSE(formatting->menuAction()->isEnabled());
    // The last call decides: the submenu comes back on although the page button was switched off
    // and not on again.
    fonts.SetSynchEnable(true);
    EXPECT_TRUE(formatting->menuAction()->isEnabled());
}

TEST(MenuBitBtn, WithoutAMenuItemSynchEnableSwitchesTheButtonOnly) {
    TMenuBitBtn subs;
    subs.SetSynchEnable(false);
    EXPECT_FALSE(subs.isEnabled());
    EXPECT_FALSE(subs.SynchEnable());
}

TEST(MenuBitBtn, AMenuItemThatIsGoneIsForgotten) {
    TMenuBitBtn button;
    // Has no parent, so that reset() below really destroys it while the button still refers to it.
    auto item = std::make_unique<QAction>(QStringLiteral("&Print..."));
    button.SetCorrespondingMenuItem(item.get());
    item.reset();
    // The button has to notice the destruction by itself, as nobody told it to let go.
    EXPECT_EQ(button.CorrespondingMenuItem(), nullptr);
    button.SetSynchEnable(false); // must not touch the released item
    EXPECT_FALSE(button.isEnabled());
}

TEST(MenuBitBtn, EnterPressesAFocusedButtonAsSpaceDoes) {
    struct Case {
        const char* what;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int clicks;
    };
    // Keypad Enter arrives with KeypadModifier set, so a rule of "no modifiers at all" would lose
    // it; Ctrl must still be refused.
    const Case cases[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, 1},
        {"Return", Qt::Key_Return, Qt::NoModifier, 1},
        {"Enter on the keypad", Qt::Key_Enter, Qt::KeypadModifier, 1},
        {"Ctrl+Return is someone else's", Qt::Key_Return, Qt::ControlModifier, 0},
    };
    for (const Case& c : cases) {
        TMenuBitBtn button;
        QSignalSpy clicked(&button, &QAbstractButton::clicked);
        QTest::keyClick(&button, c.key, c.modifiers);
        // A click may arrive after keyClick() has returned, so the event loop gets up to a second.
        // The result of wait() is not used, because a click that came earlier is already in the
        // count.
        if (c.clicks > 0) clicked.wait(1000);
        EXPECT_EQ(clicked.count(), c.clicks) << c.what;
    }
}
