/*
 * Moves a template variable from a panel to an edit by mouse drag, and announces the keyboard
 * route through signals. A left press arms the panel, and a long enough move starts the drag. The
 * edit judges a drag by its source object and takes the text from that panel, not from the dragged
 * data. Qt reports a null source for drags from other applications, so those fail the cast and are
 * refused.
 */
#include "gui/dialogs/TemplateEdit.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace vellix {

const QString TVariablePanel::kMimeType = QStringLiteral("application/x-vellix-template-variable");

TVariablePanel::TVariablePanel(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    setTextFormat(Qt::PlainText);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    setMargin(3);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setToolTip(QStringLiteral("Drag onto the header or footer (or press Space)"));
}

void TVariablePanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        pressedAt_ = event->position().toPoint();
    }
    QLabel::mousePressEvent(event);
}

void TVariablePanel::mouseMoveEvent(QMouseEvent* event) {
    // Nothing clears pressed_ on release, so the held button is tested too. With a start distance
    // of 10, moving 6 across and 3 down (9) is no drag yet, while 6 and 4 is.
    if (!pressed_ || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressedAt_).manhattanLength() <
            QApplication::startDragDistance()) {
        QLabel::mouseMoveEvent(event);
        return;
    }
    // Disarmed before exec(), which blocks until the drop, so another drag needs a new press.
    pressed_ = false;
    auto* drag = new QDrag(this);
    auto* data = new QMimeData;
    data->setData(kMimeType, Variable().toUtf8());
    drag->setMimeData(data);
    drag->setPixmap(grab());
    // The pixmap shows the whole panel, so the press position keeps it under the cursor where it
    // was gripped.
    drag->setHotSpot(pressedAt_);
    drag->exec(Qt::CopyAction);
}

void TVariablePanel::keyPressEvent(QKeyEvent* event) {
    // Space with a modifier goes to the base class.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier) {
        emit Chosen();
        return;
    }
    QLabel::keyPressEvent(event);
}

void TVariablePanel::paintEvent(QPaintEvent* event) {
    // The label paints first so that the focus rectangle lies on top.
    QLabel::paintEvent(event);
    if (!hasFocus()) return;
    QStylePainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = contentsRect().adjusted(1, 1, -1, -1);
    painter.drawPrimitive(QStyle::PE_FrameFocusRect, option);
}

TTemplateEdit::TTemplateEdit(QWidget* parent) : TINIEdit(parent) {
    setAcceptDrops(true);
}

bool TTemplateEdit::DragOver(const QObject* source) {
    return qobject_cast<const TVariablePanel*>(source) != nullptr;
}

void TTemplateEdit::DragDrop(const QObject* source) {
    // "Page " and a panel captioned "%p - ..." give "Page %p".
    if (const auto* panel = qobject_cast<const TVariablePanel*>(source))
        setText(text() + panel->Variable());
}

void TTemplateEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (DragOver(event->source()) && event->mimeData()->hasFormat(TVariablePanel::kMimeType))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TTemplateEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (DragOver(event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void TTemplateEdit::dropEvent(QDropEvent* event) {
    if (!DragOver(event->source())) {
        event->ignore();
        return;
    }
    DragDrop(event->source());
    event->acceptProposedAction();
    // Taking the focus leads to FocusEntered through focusInEvent, just as clicking into the edit
    // does.
    setFocus(Qt::OtherFocusReason);
}

void TTemplateEdit::focusInEvent(QFocusEvent* event) {
    TINIEdit::focusInEvent(event);
    emit FocusEntered();
}

} // namespace vellix
