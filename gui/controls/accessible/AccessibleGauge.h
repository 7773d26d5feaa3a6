#pragma once
// What a screen reader is told about the segmented gauge: a progress bar whose value is the
// percentage the boxes show (0 to 100, also when the gauge's own range is empty), read as
// "45%". The gauge has no text of its own, so it is called "Progress" unless it was given an
// accessible name. The interface reads the gauge each time it is asked; the gauge announces
// its changes itself.

#include <QAccessibleWidget>

namespace vellix {

class TcGauge;

class TAccessibleGauge : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit TAccessibleGauge(TcGauge* gauge);

    QString text(QAccessible::Text t) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QVariant currentValue() const override;
    // The position belongs to the work that sets it; a screen reader cannot move it.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return 100; }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }

private:
    TcGauge* Gauge() const;
};

} // namespace vellix
