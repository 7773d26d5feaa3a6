#include "platform/pdf/DeflateQueue.h"

#include "platform/pdf/PdfFile.h"

#include <system_error>
#include <utility>

namespace vellix {

namespace {
// Streams waiting for each worker awake before one more is woken.
constexpr std::size_t kStreamsPerWake = 4;
} // namespace

TDeflateQueue::TDeflateQueue(int workers) {
    for (int i = 0; i < workers; ++i) {
        auto worker = std::make_unique<TWorker>();
        {
            const std::lock_guard lock(mutex_);
            ++awake_;
        }
        try {
            worker->Thread = std::thread(&TDeflateQueue::Work, this, std::ref(*worker));
        } catch (const std::system_error&) {
            // A system out of threads gets fewer workers, or none, and the owner
            // compresses the rest itself.
            const std::lock_guard lock(mutex_);
            --awake_;
            break;
        }
        workers_.push_back(std::move(worker));
    }
}

TDeflateQueue::~TDeflateQueue() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
        for (const auto& worker : workers_)
            worker->Woken = true;
    }
    for (const auto& worker : workers_)
        worker->Wake.notify_one();
    for (const auto& worker : workers_)
        worker->Thread.join();
}

std::size_t TDeflateQueue::Capacity() const {
    return kStreamsPerWake * (workers_.size() + 1);
}

std::size_t TDeflateQueue::Size() const {
    const std::lock_guard lock(mutex_);
    return jobs_.size();
}

void TDeflateQueue::Push(std::string data) {
    TWorker* wake = nullptr;
    {
        const std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(data), {}, false});
        if (!asleep_.empty() && jobs_.size() - next_ >= kStreamsPerWake * (awake_ + 1)) {
            wake = asleep_.back();
            asleep_.pop_back();
            ++awake_;
            wake->Woken = true;
        }
    }
    if (wake) wake->Wake.notify_one();
}

std::optional<std::string> TDeflateQueue::TryPop() {
    const std::lock_guard lock(mutex_);
    if (jobs_.empty() || !jobs_.front().Done) return std::nullopt;
    return TakeFront();
}

std::string TDeflateQueue::Pop() {
    std::unique_lock lock(mutex_);
    while (!jobs_.front().Done) {
        if (next_ < jobs_.size())
            Run(jobs_[next_++], lock);
        else
            done_.wait(lock); // a worker has the front
    }
    return TakeFront();
}

std::string TDeflateQueue::TakeFront() {
    std::string packed = std::move(jobs_.front().Packed);
    jobs_.pop_front();
    --next_;
    return packed;
}

void TDeflateQueue::Run(TJob& job, std::unique_lock<std::mutex>& lock) {
    lock.unlock();
    std::string packed = Deflate(job.Data);
    // The input goes as soon as it is packed: only the packed bytes wait to be written.
    std::string().swap(job.Data);
    lock.lock();
    job.Packed = std::move(packed);
    job.Done = true;
    done_.notify_one();
}

void TDeflateQueue::Work(TWorker& self) {
    std::unique_lock lock(mutex_);
    for (;;) {
        while (!stopping_ && next_ < jobs_.size())
            Run(jobs_[next_++], lock);
        if (stopping_) return;
        --awake_;
        self.Woken = false;
        asleep_.push_back(&self);
        // Whoever wakes it takes it off asleep_ and counts it awake.
        self.Wake.wait(lock, [&self] { return self.Woken; });
    }
}

} // namespace vellix
