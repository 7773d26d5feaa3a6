/*
 * Translates between a list box's selection and one item index, with -1 for no item in both
 * directions.
 */
#include "gui/controls/ini/IniLists.h"

namespace vellix {

TINIComboBox::TINIComboBox(QWidget* parent) : QComboBox(parent) {}

TINIListBox::TINIListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int TINIListBox::ItemIndex() const {
    if (!SingleSelection()) return currentRow();
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void TINIListBox::SetItemIndex(int index) {
    if (index < 0 || index >= count()) {
        // Clearing the selection alone would leave a current row for ItemIndex to report in a
        // multi-selection list.
        clearSelection();
        setCurrentRow(-1);
        return;
    }
    setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
}

} // namespace vellix
