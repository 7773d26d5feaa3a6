/*
 * Lets assistive tools read a TVariablePanel as a button and press it: the factory wraps the
 * panel, and the wrapper's press action emits the panel's own Chosen signal.
 */
#include "gui/dialogs/AccessibleVariablePanel.h"

#include "gui/dialogs/TemplateEdit.h"

namespace vellix {

TAccessibleVariablePanel::TAccessibleVariablePanel(TVariablePanel* panel)
    : QAccessibleWidget(panel, QAccessible::Button) {}

TVariablePanel* TAccessibleVariablePanel::Panel() const {
    return static_cast<TVariablePanel*>(widget());
}

QString TAccessibleVariablePanel::text(QAccessible::Text t) const {
    // The caption is plain text: "Date & Time" keeps its ampersand.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) return Panel()->text();
    return QAccessibleWidget::text(t);
}

QStringList TAccessibleVariablePanel::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (Panel()->isEnabled()) names.prepend(pressAction());
    return names;
}

void TAccessibleVariablePanel::doAction(const QString& action) {
    if (action == pressAction()) {
        // A client may ask for the press without consulting actionNames, so the enabled state is
        // tested again; on a disabled panel the request is dropped.
        if (Panel()->isEnabled()) emit Panel()->Chosen();
        return;
    }
    QAccessibleWidget::doAction(action);
}

QAccessibleInterface* DialogsAccessibleFactory(const QString&, QObject* object) {
    if (auto* panel = qobject_cast<TVariablePanel*>(object))
        return new TAccessibleVariablePanel(panel);
    // Null for objects of other classes lets Qt go on to its other factories.
    return nullptr;
}

} // namespace vellix
