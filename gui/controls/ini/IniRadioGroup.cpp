/*
 * Keeps a set of radio buttons and one chosen index in step. The index is the authority: the
 * program's changes go from it to the buttons through ShowIndex, and the user's clicks come back
 * through ButtonToggled. The updating_ flag is raised while the code itself changes the buttons,
 * so that their toggles are not taken for clicks.
 */
#include "gui/controls/ini/IniRadioGroup.h"

#include <algorithm>
#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace vellix {

TINIRadioGroup::TINIRadioGroup(QWidget* parent) : TINIRadioGroup(QString(), parent) {}

TINIRadioGroup::TINIRadioGroup(const QString& title, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)), grid_(new QGridLayout(this)) {
    connect(group_, &QButtonGroup::idToggled, this, &TINIRadioGroup::ButtonToggled);
}

void TINIRadioGroup::SetItems(const QStringList& items) {
    items_ = items;
    Rebuild();
    if (itemIndex_ >= items_.size()) itemIndex_ = static_cast<int>(items_.size()) - 1;
    ShowIndex();
}

void TINIRadioGroup::SetColumns(int columns) {
    columns_ = std::max(1, columns);
    Arrange();
}

void TINIRadioGroup::SetItemIndex(int index) {
    // With four items 9 becomes 3; with no items both bounds are -1.
    index = std::clamp(index, -1, static_cast<int>(items_.size()) - 1);
    if (index == itemIndex_) return;
    itemIndex_ = index;
    ShowIndex();
    emit OnClick();
}

QRadioButton* TINIRadioGroup::Button(int index) const {
    if (index < 0 || index >= static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

// New buttons start unchecked, so the caller must follow with ShowIndex.
void TINIRadioGroup::Rebuild() {
    updating_ = true;
    for (QRadioButton* button : buttons_)
        delete button;
    buttons_.clear();
    for (int i = 0; i < items_.size(); ++i) {
        auto* button = new QRadioButton(items_[i], this);
        group_->addButton(button, i);
        buttons_.push_back(button);
    }
    updating_ = false;
    Arrange();
}

void TINIRadioGroup::Arrange() {
    for (QRadioButton* button : buttons_)
        grid_->removeWidget(button);
    const int count = static_cast<int>(buttons_.size());
    // Rows per column, rounded up: 7 items in 3 columns give (7 + 3 - 1) / 3 = 3, and index 5
    // lands in row 2, column 1.
    const int perColumn = std::max(1, (count + columns_ - 1) / columns_);
    for (int i = 0; i < count; ++i)
        grid_->addWidget(buttons_[static_cast<std::size_t>(i)], i % perColumn, i / perColumn);
}

// Shows itemIndex_ on the buttons without reporting it as a click.
void TINIRadioGroup::ShowIndex() {
    updating_ = true;
    // An exclusive group refuses to uncheck its checked button, so -1 could not be shown.
    group_->setExclusive(false);
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i)
        buttons_[static_cast<std::size_t>(i)]->setChecked(i == itemIndex_);
    group_->setExclusive(true);
    updating_ = false;
}

void TINIRadioGroup::ButtonToggled(int index, bool checked) {
    // Choosing another button toggles two, the old one off and the new one on; only the second
    // counts.
    if (updating_ || !checked || index == itemIndex_) return;
    itemIndex_ = index;
    emit OnClick();
}

} // namespace vellix
