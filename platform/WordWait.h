#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>

namespace lc::platform {

// Waiting on a shared 32-bit word with a time limit, as the system offers it (a futex, WaitOnAddress):
// a waiter sleeps until the word may have changed from the value it saw, or the limit has passed,
// whichever comes first, and is woken as soon as a writer calls WakeWordWaiters. Spurious returns
// are allowed: callers look at the word again. std::atomic's own wait has no time limit.
void WaitWhileWordIs(const std::atomic<std::int32_t>& word, std::int32_t seen,
                     std::chrono::microseconds limit);
// Wakes every thread waiting on the word; called after each store a waiter may be waiting for.
void WakeWordWaiters(std::atomic<std::int32_t>& word);

}  // namespace lc::platform
