/*
 * Keeps posted tasks in a deque under one mutex and wakes a sleeping loop through a condition
 * variable. runPending takes one task at a time and runs it with the lock released, so a task can
 * post more work, and the same call runs that too.
 */
#include "tests/bench/EventQueue.h"

#include <utility>

namespace lc::bench {

void EventQueue::post(std::function<void()> task) {
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    posted_.notify_one();
}

void EventQueue::runPending() {
    for (;;) {
        std::function<void()> task;
        {
            std::lock_guard lock(mutex_);
            if (tasks_.empty()) {
                return;
            }
            task = std::move(tasks_.front());
            tasks_.pop_front();
        }
        task();
    }
}

void EventQueue::waitUntil(std::chrono::steady_clock::time_point until) {
    std::unique_lock lock(mutex_);
    // The predicate makes the call return at once if work is already queued, and keeps spurious
    // wakeups from ending the sleep early.
    posted_.wait_until(lock, until, [this] { return !tasks_.empty(); });
}

}  // namespace lc::bench
