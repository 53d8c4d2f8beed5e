#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include "platform/UiDispatch.h"

namespace lc::bench {

// The UI thread's queue of work handed over by the link worker, as an event loop has it: work posted
// wakes the loop at once.
class EventQueue final : public platform::UiDispatch {
  public:
    void post(std::function<void()> task) override;
    // Runs what is queued now, and what those tasks queue.
    void runPending();
    // Sleeps until work is posted or the time has come.
    void waitUntil(std::chrono::steady_clock::time_point until);

  private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace lc::bench
