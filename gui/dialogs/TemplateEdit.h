#pragma once
// The header and footer template edits of the page setup dialog and the panels of template
// variables ("%f - File Name", ..., "%n - Number of Pages") that the user drags onto them. A
// drop appends the panel's variable, the first two characters of its caption, to the end of
// the edit's text wherever the caret is; nothing else can be dropped there (text dragged from
// elsewhere is refused). For the keyboard, Space on a focused panel appends its variable to the
// template edit that last had the focus.
//
// The edits are settings-bound edits (IniEdits.h) in every other respect. The panels and the
// edits own nothing but their texts.

#include "gui/controls/ini/IniEdits.h"

#include <QLabel>
#include <QPoint>

class QMimeData;

namespace vellix {

class TVariablePanel : public QLabel {
    Q_OBJECT

public:
    // `caption` as shown, such as "%d - Date & Time".
    TVariablePanel(const QString& caption, QWidget* parent = nullptr);

    // "%f", "%d", "%p", "%s" or "%n": what a drop appends.
    QString Variable() const { return text().left(2); }

    // What a drag from the panel carries.
    static const QString kMimeType;

signals:
    // Space pressed while the panel has the focus.
    void Chosen();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPoint pressedAt_;
    bool pressed_ = false;
};

class TTemplateEdit : public TINIEdit {
    Q_OBJECT

public:
    explicit TTemplateEdit(QWidget* parent = nullptr);

    // Whether a drag from `source` may be dropped here: only a variable panel's.
    static bool DragOver(const QObject* source);
    // Appends the variable of the panel `source`; anything else is ignored.
    void DragDrop(const QObject* source);

signals:
    void FocusEntered();

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};

} // namespace vellix
