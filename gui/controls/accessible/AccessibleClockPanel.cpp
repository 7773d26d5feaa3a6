/*
 * Exposes each cell the clock panel draws as an accessible child that has no QObject of its own.
 * The panel's interface makes a child on the first request, registers it with QAccessible and
 * keeps only the id in cells_. A child stores its position, not its content, and asks the panel
 * for Cells() again at each query, so the same child can stand for a lock in one mode and a
 * resource figure in the other. A press action goes through the panel's Click().
 */
#include "gui/controls/accessible/AccessibleClockPanel.h"

#include "gui/controls/PanelClock.h"

#include <QPointer>

namespace vellix {

namespace {

QString CellDescription(const TClockCell& cell) {
    const auto lock = [&](const char* name) {
        return QString::fromLatin1(name) +
               (cell.Text.isEmpty() ? QStringLiteral(" is off") : QStringLiteral(" is on"));
    };
    switch (cell.Kind) {
    case TClockCellKind::Time:
        return QStringLiteral("Time");
    case TClockCellKind::NumLock:
        return lock("Num Lock");
    case TClockCellKind::CapsLock:
        return lock("Caps Lock");
    case TClockCellKind::ScrollLock:
        return lock("Scroll Lock");
    case TClockCellKind::Gdi:
        return QStringLiteral("Free graphics resources");
    case TClockCellKind::System:
        return QStringLiteral("Free system resources");
    case TClockCellKind::User:
        return QStringLiteral("Free user resources");
    }
    return {};
}

// One cell of the panel, by its position among the cells the panel draws now.
class TAccessibleClockCell final : public QAccessibleInterface {
public:
    TAccessibleClockCell(TPanelClock* panel, int index) : panel_(panel), index_(index) {}

    bool isValid() const override { return Cell().has_value(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* up = parent();
        return up ? up->window() : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* parent() const override {
        return panel_ ? QAccessible::queryAccessibleInterface(panel_.data()) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        const auto cell = Cell();
        if (!cell) return {};
        if (t == QAccessible::Name) return cell->Text;
        if (t == QAccessible::Description) return CellDescription(*cell);
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        const auto cell = Cell();
        if (!cell) return {};
        return QRect(panel_->mapToGlobal(cell->Rect.topLeft()), cell->Rect.size());
    }
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State state;
        state.readOnly = true;
        if (!panel_ || !panel_->isVisible()) state.invisible = true;
        return state;
    }

private:
    // The queries about content and place start here. The result is empty when the panel is gone
    // or shows too few cells: a child at index 3, made in clock mode, turns invalid while the
    // three resource figures show and is valid again once a fourth cell is back.
    std::optional<TClockCell> Cell() const {
        if (!panel_) return std::nullopt;
        const std::vector<TClockCell> cells = panel_->Cells();
        if (index_ < 0 || index_ >= static_cast<int>(cells.size())) return std::nullopt;
        return cells[static_cast<size_t>(index_)];
    }

    // Turns null once the panel is destroyed, so a cell queried after that answers as invalid
    // instead of reading freed memory.
    QPointer<TPanelClock> panel_;
    int index_;
};

} // namespace

TAccessibleClockPanel::TAccessibleClockPanel(TPanelClock* panel)
    : QAccessibleWidget(panel, QAccessible::Grouping) {}

// The children sit in QAccessible's registry and belong to no QObject, so they have to be removed
// by id. Zero marks a position that was never asked for.
TAccessibleClockPanel::~TAccessibleClockPanel() {
    for (QAccessible::Id id : cells_)
        if (id) QAccessible::deleteAccessibleInterface(id);
}

TPanelClock* TAccessibleClockPanel::Panel() const {
    return static_cast<TPanelClock*>(widget());
}

QString TAccessibleClockPanel::text(QAccessible::Text t) const {
    // A name given to the widget itself wins over the one taken from the mode.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
        return Panel()->PanelMode() == TPanelMode::pmClock ? QStringLiteral("Clock")
                                                           : QStringLiteral("System resources");
    return QAccessibleWidget::text(t);
}

int TAccessibleClockPanel::childCount() const {
    return static_cast<int>(Panel()->Cells().size());
}

QAccessibleInterface* TAccessibleClockPanel::child(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    // New places are filled with zero ids and the list never shrinks: asking for index 2 first
    // leaves 0 and 1 unmade. The resize must come before `id` is bound, since it can move the
    // elements.
    if (cells_.size() <= static_cast<size_t>(index)) cells_.resize(static_cast<size_t>(index) + 1);
    QAccessible::Id& id = cells_[static_cast<size_t>(index)];
    if (!id)
        id = QAccessible::registerAccessibleInterface(new TAccessibleClockCell(Panel(), index));
    return QAccessible::accessibleInterface(id);
}

// Searches only the children already made, as the others have no interface that could be passed
// in. A child whose position the panel does not fill at present gives -1, though its id is kept
// for when the cell returns.
int TAccessibleClockPanel::indexOfChild(const QAccessibleInterface* child) const {
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i] && QAccessible::accessibleInterface(cells_[i]) == child)
            return static_cast<int>(i) < childCount() ? static_cast<int>(i) : -1;
    return -1;
}

QAccessibleInterface* TAccessibleClockPanel::childAt(int x, int y) const {
    // The point comes in screen pixels, while the cells' rectangles are in panel pixels. A point
    // in a gap between cells gives null.
    const QPoint local = Panel()->mapFromGlobal(QPoint(x, y));
    const std::vector<TClockCell> cells = Panel()->Cells();
    for (size_t i = 0; i < cells.size(); ++i)
        if (cells[i].Rect.contains(local)) return child(static_cast<int>(i));
    return nullptr;
}

QStringList TAccessibleClockPanel::actionNames() const {
    QStringList names = QAccessibleWidget::actionNames();
    if (Panel()->AllowClick() && Panel()->isEnabled()) names.prepend(pressAction());
    return names;
}

void TAccessibleClockPanel::doAction(const QString& action) {
    if (action == pressAction()) {
        // Tested again because the panel may have been disabled since the action names were read.
        // A refused press ends here and does not reach the base class.
        if (Panel()->AllowClick() && Panel()->isEnabled()) Panel()->Click();
        return;
    }
    QAccessibleWidget::doAction(action);
}

} // namespace vellix
