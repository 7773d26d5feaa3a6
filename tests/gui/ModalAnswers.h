#pragma once
// Answering modal windows from a test: a timer waits inside the window's own event loop for
// the next modal window of the kind asked for and runs the answer on it. Several answers
// may wait at once; each takes only its own kind of window. An answer that finds no such
// window within half a minute fails the test and closes whatever modal window is open, so a
// test that went wrong ends instead of waiting for a person.

#include <functional>
#include <gtest/gtest.h>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTimer>
#include <QWidget>

namespace vellix::test {

template <typename W>
void AnswerNextModal(std::function<void(W*)> answer) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    const QDeadlineTimer deadline(30000);
    QObject::connect(timer, &QTimer::timeout, [timer, answer, deadline] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* wanted = qobject_cast<W*>(modal)) {
            timer->stop();
            timer->deleteLater();
            answer(wanted);
        } else if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the modal window the test waited for did not open";
            if (modal) modal->close();
        }
    });
    timer->start();
}

} // namespace vellix::test
