#pragma once
// Streams compressed on worker threads and handed back in the order they were pushed, so
// that whatever is written from them is the same however many threads there are and
// whichever finishes first. One thread owns the queue: it alone pushes and pops.
//
// Waking a sleeping thread costs about what compressing a page does, so a worker is woken
// only for a few streams at a time, and the one that slept least (its caches still warm):
// a second one when the first falls behind, and so on.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vellix {

class TDeflateQueue {
public:
    // Starts up to that many worker threads; Workers says how many the system gave.
    explicit TDeflateQueue(int workers);
    // Stops the workers; streams not popped yet are dropped.
    ~TDeflateQueue();
    TDeflateQueue(const TDeflateQueue&) = delete;
    TDeflateQueue& operator=(const TDeflateQueue&) = delete;

    int Workers() const { return static_cast<int>(workers_.size()); }
    // Streams worth having in the queue at once: with fewer, not every worker is woken.
    std::size_t Capacity() const;
    // Streams pushed and not popped yet.
    std::size_t Size() const;

    void Push(std::string data);
    // The oldest stream, compressed, when it is ready; empty when its compression failed.
    std::optional<std::string> TryPop();
    // Waits for the oldest stream (there must be one); rather than sit idle meanwhile, this
    // thread compresses streams no worker has taken yet.
    std::string Pop();

private:
    struct TJob {
        std::string Data;
        std::string Packed;
        bool Done = false;
    };
    struct TWorker {
        std::condition_variable Wake;
        bool Woken = false;
        std::thread Thread;
    };

    void Work(TWorker& self);
    // Compresses the job with the lock released; the lock is held again on return.
    void Run(TJob& job, std::unique_lock<std::mutex>& lock);
    std::string TakeFront();

    mutable std::mutex mutex_;
    std::condition_variable done_; // for the owner: a job finished
    // In the order pushed. Jobs are taken in that order too, so those before next_ have
    // been taken and those from next_ on wait. Pushing at the back and popping the front
    // leave the others where they are, so a worker keeps its job without the lock.
    std::deque<TJob> jobs_;
    std::size_t next_ = 0;
    bool stopping_ = false;
    std::vector<std::unique_ptr<TWorker>> workers_;
    // Workers asleep, the one that fell asleep last at the back; the others are awake.
    std::vector<TWorker*> asleep_;
    std::size_t awake_ = 0;
};

} // namespace vellix
