/*
 * Answers a screen reader's questions about a gauge from PercentDone(), which feeds both the
 * spoken text and the numeric value, so the two agree for the same position.
 */
#include "gui/controls/accessible/AccessibleGauge.h"

#include "gui/controls/Gauge.h"

namespace vellix {

TAccessibleGauge::TAccessibleGauge(TcGauge* gauge)
    : QAccessibleWidget(gauge, QAccessible::ProgressBar) {}

TcGauge* TAccessibleGauge::Gauge() const {
    return static_cast<TcGauge*>(widget());
}

QString TAccessibleGauge::text(QAccessible::Text t) const {
    switch (t) {
    case QAccessible::Name: {
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? QStringLiteral("Progress") : name;
    }
    case QAccessible::Value:
        return QStringLiteral("%1%").arg(Gauge()->PercentDone());
    default:
        return QAccessibleWidget::text(t);
    }
}

// The result is a void pointer, so the cast to the value base must be made here: with two base
// classes that part of the object lies at another address than `this`.
void* TAccessibleGauge::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QVariant TAccessibleGauge::currentValue() const {
    return Gauge()->PercentDone();
}

} // namespace vellix
