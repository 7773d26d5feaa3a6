/*
 * Picks an accessible interface by the object's real type and passes value changes on to assistive
 * tools. The class name Qt hands over is ignored: qobject_cast also accepts subclasses, so a class
 * derived from QTabWidget is covered without being listed.
 */
#include "gui/controls/accessible/AccessibleControls.h"

#include "gui/controls/accessible/AccessibleClockPanel.h"
#include "gui/controls/accessible/AccessibleGauge.h"
#include "gui/controls/accessible/AccessibleNotebook.h"
#include "gui/controls/Gauge.h"
#include "gui/controls/PanelClock.h"

#include <QAccessible>
#include <QTabWidget>

namespace vellix {

QAccessibleInterface* ControlsAccessibleFactory(const QString&, QObject* object) {
    if (auto* gauge = qobject_cast<TcGauge*>(object)) return new TAccessibleGauge(gauge);
    if (auto* panel = qobject_cast<TPanelClock*>(object)) return new TAccessibleClockPanel(panel);
    if (auto* notebook = qobject_cast<QTabWidget*>(object))
        return new TAccessibleNotebook(notebook);
    // Null lets Qt go on to its other factories and its own interfaces.
    return nullptr;
}

void AnnounceValueChanged(QObject* object, int value) {
    // Cheap when no assistive tool listens: the toolkit drops the event at once.
    if (!QAccessible::isActive()) return;
    QAccessibleValueChangeEvent event(object, value);
    QAccessible::updateAccessibility(&event);
}

} // namespace vellix
