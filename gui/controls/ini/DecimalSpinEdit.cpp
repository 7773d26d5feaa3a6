#include "gui/controls/ini/DecimalSpinEdit.h"

#include "gui/controls/ini/DecimalSpinRules.h"
#include "gui/controls/ini/IniBinding.h"
#include "gui/controls/ini/SpinButton.h"

#include <algorithm>
#include <cmath>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLocale>
#include <QMenu>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolButton>

namespace vellix {

QChar SystemDecimalSeparator() {
    const QString separator = QLocale::system().decimalPoint();
    // A separator that is not a single UTF-16 unit could not be compared with one typed character,
    // so a point stands in for it.
    return separator.size() == 1 ? separator[0] : QChar(u'.');
}

TDecimalSpinEdit::TDecimalSpinEdit(QWidget* parent)
    : QLineEdit(parent), button_(new TSpinButton(this)) {
    // Numbers are typed key by key, so every character passes the key filter; an input
    // method would hand over composed text past it.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setTextMargins(0, 0, kSpinButtonWidth + 2, 0);
    connect(button_, &TSpinButton::UpClick, this, &TDecimalSpinEdit::UpClick);
    connect(button_, &TSpinButton::DownClick, this, &TDecimalSpinEdit::DownClick);
    ShowValue();
    UpdateMinimumHeight();
}

void TDecimalSpinEdit::SetEditorEnabled(bool enabled) {
    editorEnabled_ = enabled;
    // A drop inserts text without a key press, so the key filter would not stop it.
    setAcceptDrops(enabled);
}

void TDecimalSpinEdit::SetPrecision(int precision) {
    precision_ = std::clamp(precision, 0, kMaxPrecision);
    ShowValue();
}

void TDecimalSpinEdit::SetUnits(const QString& units) {
    units_ = CutText(units, kMaxUnitsLength);
    ShowValue();
}

void TDecimalSpinEdit::SetValue(float value) {
    // NaN fails both comparisons in CheckRange and would be stored, as would infinity without an
    // enforced range. A step that overflows ends here too.
    if (!std::isfinite(value)) return;
    // The value first, so that the change handler the new text runs sees it.
    value_ = CheckValue(value);
    ShowValue();
}

void TDecimalSpinEdit::UpClick() {
    if (isReadOnly()) {
        Beep();
        return;
    }
    // Typed text not yet taken over does not count: with 1 stored, 5 typed and an increment of 1,
    // the Up key gives 2.
    const float next = value_ + increment_;
    SetValue(next);
}

void TDecimalSpinEdit::DownClick() {
    if (isReadOnly()) {
        Beep();
        return;
    }
    const float next = value_ - increment_;
    SetValue(next);
}

void TDecimalSpinEdit::Beep() {
    QApplication::beep();
}

// Stores nothing but does set the arrows, so a call made just to compare, as in ExitField, updates
// them too.
float TDecimalSpinEdit::CheckValue(float value) {
    const TRangeCheck checked = CheckRange(value, minValue_, maxValue_);
    if (checked.Arrows) {
        button_->UpButton()->setEnabled(checked.Arrows->Up);
        button_->DownButton()->setEnabled(checked.Arrows->Down);
    }
    return checked.Value;
}

void TDecimalSpinEdit::ShowValue() {
    setText(FormatDecimal(value_, precision_, units_));
}

void TDecimalSpinEdit::ExitField() {
    const float number = ReadDecimal(text(), units_, SystemDecimalSeparator()).value_or(value_);
    // Text that reads as the stored value, or as nothing, still shows the value afterwards:
    // "15" pulled to 2.00 must not stay on the screen as if it were taken.
    SetValue(number);
}

bool TDecimalSpinEdit::IsRefusedEdit(const QKeyEvent& event) const {
    if (editorEnabled_) return false;
    // Keys that change the text without typing a character.
    static constexpr QKeySequence::StandardKey kEdits[] = {QKeySequence::Delete,
                                                           QKeySequence::DeleteEndOfWord,
                                                           QKeySequence::DeleteStartOfWord,
                                                           QKeySequence::DeleteEndOfLine,
                                                           QKeySequence::DeleteCompleteLine,
                                                           QKeySequence::Backspace,
                                                           QKeySequence::Undo,
                                                           QKeySequence::Redo};
    return event.key() == Qt::Key_Delete || event.key() == Qt::Key_Backspace ||
           std::any_of(std::begin(kEdits), std::end(kEdits),
                       [&event](QKeySequence::StandardKey key) { return event.matches(key); });
}

void TDecimalSpinEdit::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Up:
        UpClick();
        break;
    case Qt::Key_Down:
        DownClick();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A dialog's default button acts on this key while the focus stays here.
        ExitField();
        QLineEdit::keyPressEvent(event);
        return;
    default:
        break;
    }
    if (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Paste)) {
        if (CanCutOrPaste())
            QLineEdit::keyPressEvent(event);
        else
            event->accept();
        return;
    }
    const QString typed = event->text();
    const QChar separator = SystemDecimalSeparator();
    const bool refused = IsRefusedEdit(*event) ||
                         std::any_of(typed.begin(), typed.end(), [this, separator](QChar c) {
                             return !IsAcceptedKeyChar(c, editorEnabled_, separator);
                         });
    if (refused) {
        Beep();
        // The field never shows what it does not hold: "1,5" with its comma refused would
        // read "15" over a value of 2.
        // Selected, so that the next digit typed starts the number afresh.
        ShowValue();
        selectAll();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TDecimalSpinEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Coming back from a menu or another window is not entering the field.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    // QLineEdit has already selected everything on entry by Tab, so without AutoSelect that is
    // undone. A pressed mouse button means a click is placing the cursor, which selecting all
    // would override.
    if (autoSelect_ && QGuiApplication::mouseButtons() == Qt::NoButton)
        selectAll();
    else if (!autoSelect_)
        deselect();
}

void TDecimalSpinEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    // Opening a menu or switching to another window is not leaving the field.
    if (event->reason() == Qt::PopupFocusReason || event->reason() == Qt::ActiveWindowFocusReason)
        return;
    // QLineEdit emits editingFinished before this, so a handler of that signal still reads the old
    // value; textChanged comes after the new one is stored.
    ExitField();
}

void TDecimalSpinEdit::mouseReleaseEvent(QMouseEvent* event) {
    // The middle button pastes the selection on X11.
    if (event->button() == Qt::MiddleButton && !CanCutOrPaste()) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit OnClick();
}

void TDecimalSpinEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = createStandardContextMenu();
    // Menu commands bypass keyPressEvent, so its rules are applied again here. Actions are only
    // ever disabled, never enabled against Qt's own choice.
    for (QAction* action : menu->actions()) {
        const QString name = action->objectName();
        if ((name == u"edit-cut" || name == u"edit-paste") && !CanCutOrPaste())
            action->setEnabled(false);
        if ((name == u"edit-delete" || name == u"edit-undo" || name == u"edit-redo") &&
            !editorEnabled_)
            action->setEnabled(false);
    }
    // popup returns at once, so the menu has to delete itself when it closes.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

int TDecimalSpinEdit::FrameWidth() const {
    if (!hasFrame()) return 0;
    QStyleOptionFrame option;
    initStyleOption(&option);
    return style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
}

void TDecimalSpinEdit::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    // No layout places the arrows. A control of 100 by 24 with a frame of 2 puts them at x 83, y
    // 2, 15 wide and 20 high.
    button_->setGeometry(SpinButtonRect(size(), FrameWidth()));
}

void TDecimalSpinEdit::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange) UpdateMinimumHeight();
}

void TDecimalSpinEdit::UpdateMinimumHeight() {
    // Font heights of 16 here and 20 for the system give 16 + 4 + 4 + 2 = 26.
    const int fontHeight = QFontMetrics(font()).height();
    const int systemHeight = QFontMetrics(QApplication::font()).height();
    setMinimumHeight(DecimalSpinMinHeight(fontHeight, systemHeight, kBorderHeight));
}

} // namespace vellix
