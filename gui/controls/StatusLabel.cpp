#include "gui/controls/StatusLabel.h"

namespace vellix {

TStatusLabel::TStatusLabel(QWidget* parent) : QLabel(parent) {
    // A screen reader reads the text as the label's name and says what the text is.
    setAccessibleDescription(QStringLiteral("Status"));
}

void TStatusLabel::SetStatus(const QString& text) {
    setText(text);
    repaint();
}

} // namespace vellix
