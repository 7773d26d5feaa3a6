/*
 * Picks the thread count afresh on each call; unset, non-numeric, zero or negative settings fall
 * back to Qt's count.
 */
#include "platform/Threads.h"

#include <algorithm>
#include <QByteArray>
#include <QtGlobal>
#include <QThread>

namespace vellix {

int WorkThreads() {
    bool ok = false;
    const int chosen = qEnvironmentVariableIntValue("VELLIX_THREADS", &ok);
    if (ok && chosen >= 1) return chosen;
    return std::max(QThread::idealThreadCount(), 1);
}

} // namespace vellix
