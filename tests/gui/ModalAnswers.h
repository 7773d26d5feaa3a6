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
#include <QPointer>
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
        if (auto* wanted = qobject_cast<W*>(modal); wanted && wanted->isVisible()) {
            timer->stop();
            timer->deleteLater();
            // Answered from the next turn of the event loop, which is the window's own: a
            // window shown by exec() may be seen here before its loop has begun, and one
            // closed then would leave exec() waiting for ever.
            QTimer::singleShot(0, wanted, [answer, window = QPointer<W>(wanted)] {
                if (window) answer(window.data());
            });
        } else if (deadline.hasExpired()) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "the modal window the test waited for did not open";
            if (modal)
                QTimer::singleShot(0, modal, [window = QPointer<QWidget>(modal)] {
                    if (window) window->close();
                });
        }
    });
    timer->start();
}

} // namespace vellix::test
