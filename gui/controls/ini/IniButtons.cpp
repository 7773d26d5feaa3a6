/*
 * Turns Qt's state signals into OnClick for the check box and the radio button, so program changes
 * reach the same handler as clicks, and lets a radio button be unchecked.
 */
#include "gui/controls/ini/IniButtons.h"

#include <QButtonGroup>

namespace vellix {

TINICheckBox::TINICheckBox(QWidget* parent) : TINICheckBox(QString(), parent) {}

TINICheckBox::TINICheckBox(const QString& text, QWidget* parent) : QCheckBox(text, parent) {
    connect(this, &QCheckBox::stateChanged, this, &TINICheckBox::OnClick);
}

void TINICheckBox::SetChecked(bool checked) {
    setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

TINIRadioButton::TINIRadioButton(QWidget* parent) : TINIRadioButton(QString(), parent) {}

TINIRadioButton::TINIRadioButton(const QString& text, QWidget* parent)
    : QRadioButton(text, parent) {
    connect(this, &QRadioButton::toggled, this, [this](bool on) {
        // A choice in a group toggles two buttons; only the one turned on reports, so one choice
        // runs one handler.
        if (on) emit OnClick();
    });
}

void TINIRadioButton::SetChecked(bool checked) {
    if (checked || !isChecked()) {
        setChecked(checked);
        return;
    }
    // Qt keeps the checked button of an exclusive group checked; lift the exclusion for the
    // moment it takes to uncheck it.
    QButtonGroup* buttons = group();
    const bool groupExclusive = buttons && buttons->exclusive();
    const bool autoExclusive = this->autoExclusive();
    if (buttons) buttons->setExclusive(false);
    setAutoExclusive(false);
    setChecked(false);
    // Both exclusions return to their former state only after the uncheck, which either of them
    // could block.
    setAutoExclusive(autoExclusive);
    if (buttons) buttons->setExclusive(groupExclusive);
}

TINISpeedButton::TINISpeedButton(QWidget* parent) : QToolButton(parent) {
    setCheckable(true);
    setAutoRaise(true);
}

} // namespace vellix
