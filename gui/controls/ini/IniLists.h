#pragma once
// The settings-bound lists: a combo box and a list box. With INISaveIndex the chosen item's
// index is stored (-1 for none); without it the combo box stores its text and the list box
// nothing. Each is its Qt widget in every other respect, and owns its items as that widget does.

#include "gui/controls/ini/IniBinding.h"

#include <QComboBox>
#include <QListWidget>

namespace vellix {

class TINIComboBox : public QComboBox, public TINIBinding {
    Q_OBJECT

public:
    explicit TINIComboBox(QWidget* parent = nullptr);

    bool INISaveIndex() const { return saveIndex_; }
    void SetINISaveIndex(bool save) { saveIndex_ = save; }

    // An index that names no item leaves no item chosen.
    int ItemIndex() const { return currentIndex(); }
    void SetItemIndex(int index) { setCurrentIndex(index); }
    // The edit text of an editable box; otherwise the chosen item's, and setting it chooses
    // the item of that text when there is one.
    QString Text() const { return currentText(); }
    void SetText(const QString& text) { setCurrentText(text); }

private:
    bool saveIndex_ = false;
};

class TINIListBox : public QListWidget, public TINIBinding {
    Q_OBJECT

public:
    explicit TINIListBox(QWidget* parent = nullptr);

    bool INISaveIndex() const { return saveIndex_; }
    void SetINISaveIndex(bool save) { saveIndex_ = save; }

    bool SingleSelection() const { return selectionMode() == QAbstractItemView::SingleSelection; }
    // The selected item in a single-selection list, the current one in any other; -1 for none.
    int ItemIndex() const;
    // Selects the item alone; an index that names no item leaves none selected.
    void SetItemIndex(int index);

private:
    bool saveIndex_ = false;
};

} // namespace vellix
