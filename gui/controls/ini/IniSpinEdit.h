#pragma once
// The settings-bound integer spin edit, stored as its value. It is Qt's spin box with the
// range rules of the program's spin edits: the value stays within MinValue and MaxValue
// unless the two are equal, in which case any value is kept; the arrow that would leave the
// range is disabled at or past its bound (Qt's spin box does that by itself). Its change
// handlers are valueChanged and textChanged, which fire for a load's changes too. Values are
// plain integers in whatever unit the dialog gives them (page units, lines, blanks).

#include "gui/controls/ini/IniBinding.h"

#include <QSpinBox>

namespace vellix {

class TINISpinEdit : public QSpinBox, public TINIBinding {
    Q_OBJECT

public:
    explicit TINISpinEdit(QWidget* parent = nullptr);

    int MinValue() const { return minValue_; }
    void SetMinValue(int value);
    int MaxValue() const { return maxValue_; }
    void SetMaxValue(int value);

    int Value() const { return value(); }
    void SetValue(int value) { setValue(value); }

private:
    void ApplyRange();

    int minValue_ = 0;
    int maxValue_ = 0;
};

} // namespace vellix
