#pragma once
// A pair of arrow buttons, up above down, each repeating while it is held down. The buttons
// never take the focus, so the field beside them keeps it while they are clicked. The pair
// owns its two buttons; whoever places it decides its size, and each button takes half of
// the height.

#include <QWidget>

class QToolButton;

namespace vellix {

class TSpinButton : public QWidget {
    Q_OBJECT

public:
    explicit TSpinButton(QWidget* parent = nullptr);

    QToolButton* UpButton() const { return up_; }
    QToolButton* DownButton() const { return down_; }

signals:
    void UpClick();
    void DownClick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QToolButton* up_;
    QToolButton* down_;
};

} // namespace vellix
