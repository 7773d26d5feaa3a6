// The decimal spin edit as the page setup dialog uses it: 0.4 to 2 inches in steps of 0.1,
// two decimals, units "In". Keys and focus changes are sent to it as events.

#include "gui/controls/ini/DecimalSpinEdit.h"

#include "gui/controls/ini/SpinButton.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QToolButton>

using namespace vellix;

namespace {

// Steps, types into, focuses and resizes a decimal spin edit and compares its value, text, arrows
// and beeps. The value and the text are separate states: typing changes the text alone, and a
// focus-out or Return turns that text into a value and shows it again with decimals and units.
// Steps and SetValue change both at once. CountingSpin counts refusals, and MarginEdit builds a
// fresh one at 1.0 for each of its tests.
class CountingSpin : public TDecimalSpinEdit {
public:
    int beeps = 0;

protected:
    void Beep() override { ++beeps; }
};

// The page setup dialog's margin edit.
class MarginEdit : public ::testing::Test {
protected:
    MarginEdit() {
        spin.SetMinValue(0.4f);
        spin.SetMaxValue(2.0f);
        spin.SetIncrement(0.1f);
        spin.SetPrecision(2);
        spin.SetUnits(QStringLiteral("In"));
        spin.SetValue(1.0f);
    }

    bool UpEnabled() const { return spin.Button()->UpButton()->isEnabled(); }
    bool DownEnabled() const { return spin.Button()->DownButton()->isEnabled(); }

    void Press(Qt::Key key, const QString& text = {},
               Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // sendEvent delivers at once and leaves the event with the caller, so the event can live
        // on the stack and the result can be checked on the next line. The edit needs neither
        // focus nor a shown window for this.
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(&spin, &event);
    }
    void Type(const QString& text) {
        for (const QChar c : text)
            Press(Qt::Key_unknown, QString(c));
    }
    void Leave() {
        QFocusEvent event(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(&spin, &event);
    }
    void Enter() {
        QFocusEvent event(QEvent::FocusIn, Qt::TabFocusReason);
        QApplication::sendEvent(&spin, &event);
    }

    CountingSpin spin;
};

} // namespace

TEST_F(MarginEdit, SixteenStepsUpFromTheMinimumReachTheMaximumExactly) {
    spin.SetValue(0.4f);
    // Adding 0.1f sixteen times in single precision ends a little above 2 (about 2.0000002), so it
    // is the range check that makes the last value exactly 2.0f and turns the up arrow off.
    for (int i = 0; i < 16; ++i)
        spin.UpClick();
    EXPECT_EQ(spin.Value(), 2.0f);
    EXPECT_EQ(spin.text(), "2.00 In");
    EXPECT_FALSE(UpEnabled());
    EXPECT_TRUE(DownEnabled());
}

TEST_F(MarginEdit, SixteenStepsDownFromTheMaximumReachTheMinimumExactly) {
    spin.SetValue(2.0f);
    // Here the rounding goes the other way: the sixteenth step lands near 0.3999997, below 0.4f,
    // and is pulled up to the minimum.
    for (int i = 0; i < 16; ++i)
        spin.DownClick();
    EXPECT_EQ(spin.Value(), 0.4f);
    EXPECT_EQ(spin.text(), "0.40 In");
    EXPECT_FALSE(DownEnabled());
    EXPECT_TRUE(UpEnabled());
}

TEST_F(MarginEdit, StepsAreSummedInSinglePrecision) {
    spin.SetValue(0.4f);
    spin.UpClick();
    spin.UpClick();
    EXPECT_EQ(spin.Value(), 0.4f + 0.1f + 0.1f);
}

TEST_F(MarginEdit, SettingAValueChecksTheRangeAndSetsTheArrows) {
    struct Case {
        float value;
        float stored;
        const char* text;
        bool up;
        bool down;
    };
    // A value outside the range is stored as the nearer bound, and an arrow is off exactly when
    // the value sits on its bound. 1.26 stays 1.26: a set value is not rounded to the step of 0.1.
    const Case cases[] = {
        {5.0f, 2.0f, "2.00 In", false, true},  {0.4f, 0.4f, "0.40 In", true, false},
        {1.0f, 1.0f, "1.00 In", true, true},   {0.0f, 0.4f, "0.40 In", true, false},
        {1.26f, 1.26f, "1.26 In", true, true}, {2.0f, 2.0f, "2.00 In", false, true},
    };
    for (const Case& c : cases) {
        spin.SetValue(c.value);
        EXPECT_EQ(spin.Value(), c.stored) << c.value;
        EXPECT_EQ(spin.text(), QString::fromUtf8(c.text));
        EXPECT_EQ(UpEnabled(), c.up) << c.value;
        EXPECT_EQ(DownEnabled(), c.down) << c.value;
    }
}

TEST(DecimalSpinEdit, EqualBoundsKeepAnyValueAndNeverDisableTheArrows) {
    // This control keeps the bounds it is made with, so -5 and 123.5 both stay as given and
    // neither arrow goes off.
    TDecimalSpinEdit spin;
    for (const float value : {-5.0f, 0.0f, 123.5f}) {
        spin.SetValue(value);
        EXPECT_EQ(spin.Value(), value);
        EXPECT_TRUE(spin.Button()->UpButton()->isEnabled());
        EXPECT_TRUE(spin.Button()->DownButton()->isEnabled());
    }
}

TEST(DecimalSpinEdit, ANewControlHoldsOneShownWithOneDecimalAndNoUnits) {
    TDecimalSpinEdit spin;
    EXPECT_EQ(spin.Value(), 1.0f);
    EXPECT_EQ(spin.text(), "1.0 ");
}

TEST_F(MarginEdit, TheChangeHandlerOfASetSeesTheNewValue) {
    std::vector<float> seen;
    // The handler reads Value() during the text change, so the value has to be stored before the
    // text is set; otherwise the first entry would be the old 1.0. Two entries also mean one text
    // change per set or step.
    QObject::connect(&spin, &QLineEdit::textChanged, [&] { seen.push_back(spin.Value()); });
    spin.SetValue(1.5f);
    spin.UpClick();
    EXPECT_EQ(seen, (std::vector<float>{1.5f, 1.5f + 0.1f}));
}

TEST_F(MarginEdit, LeavingTheFieldTakesATypedNumberThatDiffersFromTheValue) {
    struct Case {
        float before;
        const char* typed;
        const char* text;
        float value;
    };
    const Case cases[] = {
        {1.0f, "0.3", "0.40 In", 0.4f}, // pulled to the minimum
        {0.4f, "0.3", "0.40 In", 0.4f}, // already there: the field shows it, not "0.3"
        {1.0f, "1.5", "1.50 In", 1.5f}, //
        {1.0f, "abc", "1.00 In", 1.0f}, // unreadable: the value stays and is shown
        {1.0f, "1.25 In", "1.25 In", 1.25f}, {1.0f, "7", "2.00 In", 2.0f}, //
        {2.0f, "15", "2.00 In", 2.0f},  // pulled to the value it had
        {1.5f, "1.50", "1.50 In", 1.5f},
    };
    for (const Case& c : cases) {
        spin.SetValue(c.before);
        spin.setText(QString::fromUtf8(c.typed));
        EXPECT_EQ(spin.Value(), c.before) << "typing alone changes only the text";
        Leave();
        // The text is checked apart from the value because the field can need rewriting when the
        // value does not move: "15" over 2.0 is pulled back to 2.0, yet "15" must not stay on
        // show.
        EXPECT_EQ(spin.text(), QString::fromUtf8(c.text)) << c.typed;
        EXPECT_EQ(spin.Value(), c.value) << c.typed;
    }
}

TEST_F(MarginEdit, ReturnTakesTheTypedNumberBeforeTheDialogSeesTheKey) {
    spin.setText(QStringLiteral("1.7"));
    // Return carries "\r" as its text, which is no part of a number; the zero beeps below show
    // that it is not treated as a refused character.
    Press(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(spin.Value(), 1.7f);
    EXPECT_EQ(spin.text(), "1.70 In");
    EXPECT_EQ(spin.beeps, 0);
}

TEST_F(MarginEdit, TheUpAndDownKeysStep) {
    Press(Qt::Key_Up);
    EXPECT_EQ(spin.Value(), 1.0f + 0.1f);
    Press(Qt::Key_Down);
    Press(Qt::Key_Down);
    EXPECT_EQ(spin.Value(), 1.0f + 0.1f - 0.1f - 0.1f);
}

TEST_F(MarginEdit, TheArrowButtonsStep) {
    spin.Button()->UpButton()->click();
    EXPECT_EQ(spin.Value(), 1.1f);
    spin.Button()->DownButton()->click();
    EXPECT_EQ(spin.Value(), 1.1f - 0.1f);
}

TEST_F(MarginEdit, AReadOnlyControlBeepsAtAStepAndKeepsItsValue) {
    spin.setReadOnly(true);
    Press(Qt::Key_Up);
    spin.DownClick();
    EXPECT_EQ(spin.beeps, 2);
    EXPECT_EQ(spin.Value(), 1.0f);
    EXPECT_EQ(spin.text(), "1.00 In");
}

TEST_F(MarginEdit, RefusedCharactersBeepAndShowTheValueSelectedAcceptedOnesAreTyped) {
    spin.clear();
    Type(QStringLiteral("1.5"));
    EXPECT_EQ(spin.text(), "1.5");
    EXPECT_EQ(spin.beeps, 0);

    // A comma where the decimal separator is a point: the field never reads "15" over a
    // value of 2.
    spin.SetValue(2.0f);
    spin.clear();
    Type(QStringLiteral("1,"));
    EXPECT_EQ(spin.beeps, 1);
    EXPECT_EQ(spin.text(), "2.00 In");
    EXPECT_EQ(spin.selectedText(), "2.00 In");
    // The refused comma left the whole text selected, so this "5" replaces "2.00 In" instead of
    // joining it.
    Type(QStringLiteral("5"));
    EXPECT_EQ(spin.text(), "5") << "typing starts afresh";
    Leave();
    EXPECT_EQ(spin.text(), "2.00 In");
    EXPECT_EQ(spin.Value(), 2.0f);
}

TEST_F(MarginEdit, WithTheEditorDisabledNothingCanBeTypedOrDeleted) {
    spin.SetEditorEnabled(false);
    // The cursor goes to the end so that Backspace has a character to delete, and to the start
    // before Delete for the same reason; otherwise the text could stay the same even with the
    // editor enabled.
    spin.end(false);
    Type(QStringLiteral("5"));
    Press(Qt::Key_Backspace, QStringLiteral("\b"));
    spin.home(false);
    Press(Qt::Key_Delete);
    EXPECT_EQ(spin.text(), "1.00 In");
    EXPECT_EQ(spin.beeps, 3);
    Press(Qt::Key_Up);
    EXPECT_EQ(spin.text(), "1.10 In") << "the arrows still step";
}

TEST_F(MarginEdit, PasteAndCutDoNothingWhenTheEditorIsDisabledOrTheControlReadOnly) {
    QApplication::clipboard()->setText(QStringLiteral("1.9"));
    // The flag is used for both settings so that one obstacle acts at a time: first the editor is
    // disabled and the control writable, then the editor is enabled and the control read-only.
    for (const bool readOnly : {false, true}) {
        spin.SetEditorEnabled(readOnly);
        spin.setReadOnly(readOnly);
        spin.selectAll();
        Press(Qt::Key_X, QStringLiteral("\x18"), Qt::ControlModifier);
        Press(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
        EXPECT_EQ(spin.text(), "1.00 In") << readOnly;
    }
    // A cut that got through would have put "1.00 In" on the clipboard.
    EXPECT_EQ(QApplication::clipboard()->text(), "1.9");
}

TEST_F(MarginEdit, PasteWorksWhenTheEditorIsEnabled) {
    QApplication::clipboard()->setText(QStringLiteral("1.9"));
    spin.selectAll();
    Press(Qt::Key_V, QStringLiteral("\x16"), Qt::ControlModifier);
    EXPECT_EQ(spin.text(), "1.9");
}

TEST_F(MarginEdit, EnteringTheFieldSelectsTheWholeTextWhenAutoSelectIsOn) {
    for (const bool autoSelect : {true, false}) {
        spin.SetAutoSelect(autoSelect);
        // Drops the selection left by the turn before. With auto-select off the control also has
        // to hold back the line edit's own habit of selecting its text on a Tab focus-in.
        spin.deselect();
        Enter();
        EXPECT_EQ(spin.selectedText(), autoSelect ? spin.text() : QString()) << autoSelect;
    }
}

TEST_F(MarginEdit, TheArrowsStayAtTheRightEdgeAndTheTextClearOfThem) {
    spin.show(); // a hidden widget hears of its size only when it is shown
    spin.resize(120, 40);
    const QRect arrows = spin.Button()->geometry();
    EXPECT_EQ(arrows.width(), 15);
    // QRect::right() is left plus width minus one, so 119 is the last column of an edit 120 wide;
    // the arrows may end up to two pixels short of it.
    EXPECT_GE(arrows.right(), spin.width() - 3);
    EXPECT_LE(arrows.right(), spin.width() - 1);
    EXPECT_GE(arrows.height(), spin.height() - 4);
    EXPECT_EQ(spin.textMargins().right(), 17);
}

TEST_F(MarginEdit, AHeightBelowTheLeastIsRaisedToIt) {
    const int least = spin.minimumHeight();
    EXPECT_GT(least, QFontMetrics(spin.font()).height());
    // Qt holds a resize at the widget's minimum size, so 4 becomes the minimum height. That
    // minimum follows the font and has to grow again when a larger one is set.
    spin.resize(80, 4);
    EXPECT_EQ(spin.height(), least);
    QFont larger = spin.font();
    larger.setPixelSize(40);
    spin.setFont(larger);
    EXPECT_GT(spin.minimumHeight(), least);
}
