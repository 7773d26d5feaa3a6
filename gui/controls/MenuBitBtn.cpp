/*
 * Keeps a tool button and the menu action it refers to in the same enabled state, and lets a plain
 * Enter click the button.
 */
#include "gui/controls/MenuBitBtn.h"

#include <QKeyEvent>

namespace vellix {

TMenuBitBtn::TMenuBitBtn(QWidget* parent) : QToolButton(parent) {
    // A large button of the tool panel: the glyph above its caption.
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
}

TMenuBitBtn::TMenuBitBtn(const QIcon& glyph, const QString& caption, const QString& hint,
                         QWidget* parent)
    : TMenuBitBtn(parent) {
    SetGlyph(glyph);
    SetCaption(caption);
    SetHint(hint);
}

void TMenuBitBtn::SetCorrespondingMenuItem(QAction* item) {
    item_ = item;
}

void TMenuBitBtn::SetSynchEnable(bool enabled) {
    setEnabled(enabled);
    if (item_) item_->setEnabled(enabled);
    synchEnable_ = enabled;
}

void TMenuBitBtn::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // The Enter key of the number pad carries KeypadModifier, which must not count as a modifier
    // here. Auto-repeat is swallowed, so holding the key clicks once; Enter with Shift, Ctrl or
    // Alt goes to the base class.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (enter && mods == Qt::NoModifier) {
        if (!event->isAutoRepeat()) animateClick();
        event->accept();
        return;
    }
    QToolButton::keyPressEvent(event);
}

} // namespace vellix
