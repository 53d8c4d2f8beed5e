/*
 * Runs each transfer from write() on one worker thread; caller and worker meet through pending_
 * and underWay_ under one mutex and one condition variable, and underWay_ stays set until the
 * transfer returns.
 */
#include "platform/hid/BoundedWriter.h"

#include <utility>

namespace lc::platform {

std::thread StartThread(std::function<void()> body) {
    return std::thread(std::move(body));
}

BoundedWriter::BoundedWriter(const ThreadStarter& startThread) : thread_(startThread([this] { run(); })) {}

BoundedWriter::~BoundedWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

std::optional<int> BoundedWriter::write(std::function<int()> transfer, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    std::unique_lock lock(mutex_);
    // Waits for the previous write to end; if it is still under way at the deadline, nothing is
    // queued.
    if (!changed_.wait_until(lock, deadline, [&] { return !underWay_; })) {
        return std::nullopt;
    }
    const auto result = std::make_shared<std::optional<int>>();
    pending_ = Job{std::move(transfer), result};
    underWay_ = true;
    changed_.notify_all();
    // Same deadline as above, so time spent waiting for the previous write shortens this one's
    // wait.
    changed_.wait_until(lock, deadline, [&] { return result->has_value(); });
    return *result;
}

void BoundedWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [&] { return pending_ || stopping_; });
        if (!pending_) {
            return;
        }
        const Job job = std::move(*std::exchange(pending_, std::nullopt));
        // Unlocked during the transfer so that callers can give up at their deadlines meanwhile.
        lock.unlock();
        const int result = job.transfer();
        lock.lock();
        *job.result = result;
        underWay_ = false;
        changed_.notify_all();
    }
}

}  // namespace lc::platform
