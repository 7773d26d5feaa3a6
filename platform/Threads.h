#pragma once
// How many threads a job may work on: `$VELLIX_THREADS` when it holds a whole number of at
// least 1, otherwise the cores this process may run on (taskset and cpusets count), so a
// one-core measurement is one thread. With 1 everything runs on the calling thread.

namespace vellix {

int WorkThreads();

} // namespace vellix
