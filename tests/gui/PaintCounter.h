#pragma once
// Counts the paints a widget receives, for tests that a change repaints at once.

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace vellix::test {

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++count;
        return false;
    }
};

} // namespace vellix::test
