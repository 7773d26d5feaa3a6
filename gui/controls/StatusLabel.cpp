/*
 * Paints one plain text cut to the label's present width. Only the drawing is cut: text() keeps
 * the whole string, and the fit and the cut are worked out again from the font and contentsRect()
 * at each paint or tooltip request, so a resize needs no bookkeeping.
 */
#include "gui/controls/StatusLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace vellix {

TStatusLabel::TStatusLabel(QWidget* parent) : QLabel(parent) {
    // A screen reader reads the text as the label's name and says what the text is.
    setAccessibleDescription(QStringLiteral("Status"));
    // Text such as "<b>" must appear as written; with automatic detection QLabel could take it for
    // rich text, while ShownText measures and cuts plain characters.
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
}

void TStatusLabel::SetStatus(const QString& text) {
    setText(text);
    repaint();
}

bool TStatusLabel::IsWhole() const {
    return fontMetrics().horizontalAdvance(text()) <= contentsRect().width();
}

QString TStatusLabel::ShownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

QSize TStatusLabel::sizeHint() const {
    return {0, QLabel::sizeHint().height()};
}

QSize TStatusLabel::minimumSizeHint() const {
    return {0, QLabel::minimumSizeHint().height()};
}

bool TStatusLabel::event(QEvent* event) {
    // A tooltip set on the label wins and is left to QLabel.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        // The whole text, when only part of it shows.
        if (!IsWhole())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QLabel::event(event);
}

void TStatusLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), ShownText(), foregroundRole());
}

} // namespace vellix
