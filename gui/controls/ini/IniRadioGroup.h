#pragma once
// A settings-bound radio group: a framed box with one radio button per item, of which at
// most one is chosen, stored as the chosen item's index (-1 for none). Items are laid out in
// `Columns` columns, filling each column from top to bottom before the next. The group owns
// its buttons; they are plain radio buttons, not bound controls of their own.
//
// OnClick runs whenever the chosen item changes, whether the user clicked or the program set
// the index.

#include "gui/controls/ini/IniBinding.h"

#include <QGroupBox>
#include <QStringList>
#include <vector>

class QButtonGroup;
class QGridLayout;
class QRadioButton;

namespace vellix {

class TINIRadioGroup : public QGroupBox, public TINIBinding {
    Q_OBJECT

public:
    explicit TINIRadioGroup(QWidget* parent = nullptr);
    TINIRadioGroup(const QString& title, QWidget* parent = nullptr);

    const QStringList& Items() const { return items_; }
    // Makes one button per item; a chosen index past the new last item moves to it.
    void SetItems(const QStringList& items);
    int Columns() const { return columns_; }
    void SetColumns(int columns);

    int ItemIndex() const { return itemIndex_; }
    // An index past the last item chooses the last one; one below -1 chooses none.
    void SetItemIndex(int index);

    // The button of an item, for tests and for focus; null past the items.
    QRadioButton* Button(int index) const;

signals:
    void OnClick();

private:
    void Rebuild();
    void Arrange();
    void ShowIndex();
    void ButtonToggled(int index, bool checked);

    QStringList items_;
    int columns_ = 1;
    int itemIndex_ = -1;
    bool updating_ = false;
    std::vector<QRadioButton*> buttons_;
    QButtonGroup* group_;
    QGridLayout* grid_;
};

} // namespace vellix
