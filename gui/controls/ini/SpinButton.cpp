/*
 * Makes two auto-repeating arrow buttons and passes each click on as the pair's own signal, so an
 * arrow held down sends UpClick or DownClick again and again.
 */
#include "gui/controls/ini/SpinButton.h"

#include <QToolButton>

namespace vellix {

namespace {
QToolButton* MakeArrow(Qt::ArrowType arrow, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    // A screen reader's list of buttons says what an arrow does (the field has the keys).
    button->setAccessibleName(arrow == Qt::UpArrow ? QStringLiteral("Increase")
                                                   : QStringLiteral("Decrease"));
    button->setAutoRepeat(true);
    button->setFocusPolicy(Qt::NoFocus);
    button->setIconSize(QSize(7, 4));
    return button;
}
} // namespace

TSpinButton::TSpinButton(QWidget* parent)
    : QWidget(parent), up_(MakeArrow(Qt::UpArrow, this)), down_(MakeArrow(Qt::DownArrow, this)) {
    setFocusPolicy(Qt::NoFocus);
    connect(up_, &QToolButton::clicked, this, &TSpinButton::UpClick);
    connect(down_, &QToolButton::clicked, this, &TSpinButton::DownClick);
}

void TSpinButton::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The down button gets what the halving leaves over, so an odd height leaves no gap: 21
    // becomes 10 for up and 11 for down.
    const int upHeight = height() / 2;
    up_->setGeometry(0, 0, width(), upHeight);
    down_->setGeometry(0, upHeight, width(), height() - upHeight);
}

} // namespace vellix
