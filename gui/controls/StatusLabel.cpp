/*
 * Shows new status text with a direct repaint, needing no event loop.
 */
#include "gui/controls/StatusLabel.h"

namespace vellix {

TStatusLabel::TStatusLabel(QWidget* parent) : QLabel(parent) {}

void TStatusLabel::SetStatus(const QString& text) {
    setText(text);
    repaint();
}

} // namespace vellix
