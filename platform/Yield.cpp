#include "platform/Yield.h"

#include <QCoreApplication>
#include <QThread>
#include <utility>

namespace vellix {

namespace {
std::function<void()>& Handler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void Yield() {
    // Events belong to the application's own thread: a replay on a thread that writes a PDF
    // while the layout goes on must not run them.
    auto& handler = Handler();
    if (!handler) return;
    const QCoreApplication* application = QCoreApplication::instance();
    if (application && QThread::currentThread() != application->thread()) return;
    handler();
}

void SetYieldHandler(std::function<void()> handler) {
    Handler() = std::move(handler);
}

} // namespace vellix
