#pragma once
// What a screen reader is told about the clock panel: a panel named after what it shows
// ("Clock" or "System resources"), described by its hint, whose press action switches the
// mode as a click does; its children are the cells it draws, each a static text whose name
// is the cell's text as drawn ("10:42:07", "CAPS", "GDI:85%") and whose description says
// what the cell is, with the lock's state for a lock cell (an empty cell means the lock is
// off). Cells are read from the panel whenever they are asked for, so they never go stale.
// The panel's interface owns its cells' interfaces and deletes them with itself.

#include <QAccessibleWidget>
#include <vector>

namespace vellix {

class TPanelClock;

class TAccessibleClockPanel : public QAccessibleWidget {
public:
    explicit TAccessibleClockPanel(TPanelClock* panel);
    ~TAccessibleClockPanel() override;

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;

    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    TPanelClock* Panel() const;

    // The cells' interfaces by position, made when first asked for.
    mutable std::vector<QAccessible::Id> cells_;
};

} // namespace vellix
