#pragma once
// A tool button with a glyph, a caption and a hint that stands for a menu item: writing
// SynchEnable switches the button and its item on or off together, so the toolbar and the
// menu never disagree about a command. Writing the button's own enabled state leaves the
// item alone (the main window uses that to disable buttons alone). The button only refers
// to its item; the menu owns it, and an item that goes away is forgotten. Enter presses a
// button that has the keyboard focus, as Space does.

#include <QAction>
#include <QIcon>
#include <QPointer>
#include <QString>
#include <QToolButton>

namespace vellix {

class TMenuBitBtn : public QToolButton {
    Q_OBJECT

public:
    explicit TMenuBitBtn(QWidget* parent = nullptr);
    TMenuBitBtn(const QIcon& glyph, const QString& caption, const QString& hint,
                QWidget* parent = nullptr);

    QAction* CorrespondingMenuItem() const { return item_; }
    void SetCorrespondingMenuItem(QAction* item);

    bool SynchEnable() const { return synchEnable_; }
    // Enables or disables the button and its menu item (when it has one).
    void SetSynchEnable(bool enabled);

    void SetGlyph(const QIcon& glyph) { setIcon(glyph); }
    void SetCaption(const QString& caption) { setText(caption); }
    void SetHint(const QString& hint) { setToolTip(hint); }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QAction> item_;
    bool synchEnable_ = true;
};

} // namespace vellix
