#pragma once
// Answering modal windows from a test: a timer waits inside the window's own event loop for
// the next modal window of the kind asked for and runs the answer on it. Several answers
// may wait at once; each takes only its own kind of window.

#include <functional>
#include <QApplication>
#include <QTimer>

namespace vellix::test {

template <typename W> void AnswerNextModal(std::function<void(W*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        if (auto* modal = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            answer(modal);
        }
    });
    timer->start();
}

} // namespace vellix::test
