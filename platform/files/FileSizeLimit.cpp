/*
 * Ignores one signal for the whole process, every thread included.
 */
#include "platform/files/FileSizeLimit.h"

#include <csignal>

namespace vellix {

void WritesPastTheSizeLimitFail() {
    // Child programs inherit this, even across exec.
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace vellix
