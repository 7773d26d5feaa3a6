/*
 * Recomputes the spin box's range whenever either bound is set.
 */
#include "gui/controls/ini/IniSpinEdit.h"

#include <limits>

namespace vellix {

TINISpinEdit::TINISpinEdit(QWidget* parent) : QSpinBox(parent) {
    ApplyRange();
}

void TINISpinEdit::SetMinValue(int value) {
    minValue_ = value;
    ApplyRange();
}

void TINISpinEdit::SetMaxValue(int value) {
    maxValue_ = value;
    ApplyRange();
}

// Both bounds start at 0 and are therefore equal, so a new edit takes the full int range.
void TINISpinEdit::ApplyRange() {
    if (minValue_ == maxValue_)
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    else
        setRange(minValue_, maxValue_);
}

} // namespace vellix
