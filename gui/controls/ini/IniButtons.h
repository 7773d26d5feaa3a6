#pragma once
// The settings-bound buttons that store one Boolean each: a check box, a radio button and a
// speed button. Each is its Qt button in every other respect.
//
// The check box and the radio button have a click handler, OnClick, that runs whenever the
// program changes them as well as when the user does, since the dialogs keep their controls
// consistent through it and rely on it while a form loads: the check box's runs on every
// change of state, the radio button's when it becomes checked (never when it becomes
// unchecked). Qt's own `clicked` runs for the user's clicks alone. The buttons own nothing but
// their captions.

#include "gui/controls/ini/IniBinding.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QToolButton>

namespace vellix {

class TINICheckBox : public QCheckBox, public TINIBinding {
    Q_OBJECT

public:
    explicit TINICheckBox(QWidget* parent = nullptr);
    TINICheckBox(const QString& text, QWidget* parent = nullptr);

    // Only a fully checked box is checked; a grayed one is not.
    bool Checked() const { return checkState() == Qt::Checked; }
    // Checked or unchecked, never grayed.
    void SetChecked(bool checked);

signals:
    void OnClick();
};

// Radio buttons of one parent exclude each other. A group's buttons have no common key:
// each stores its own Boolean.
class TINIRadioButton : public QRadioButton, public TINIBinding {
    Q_OBJECT

public:
    explicit TINIRadioButton(QWidget* parent = nullptr);
    TINIRadioButton(const QString& text, QWidget* parent = nullptr);

    bool Checked() const { return isChecked(); }
    // Checking unchecks the other buttons of the group. Unchecking works on the group's
    // checked button too, which Qt alone refuses, so a group can end with none checked.
    void SetChecked(bool checked);

signals:
    void OnClick();
};

// A flat tool button that stays down when clicked and up when clicked again; a bound button
// that could not stay down would have nothing to store.
class TINISpeedButton : public QToolButton, public TINIBinding {
    Q_OBJECT

public:
    explicit TINISpeedButton(QWidget* parent = nullptr);

    bool Down() const { return isChecked(); }
    void SetDown(bool down) { setChecked(down); }
};

} // namespace vellix
