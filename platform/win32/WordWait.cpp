#include "platform/WordWait.h"

#include <windows.h>

namespace lc::platform {

void WaitWhileWordIs(const std::atomic<std::int32_t>& word, std::int32_t seen,
                     std::chrono::microseconds limit) {
    if (limit <= std::chrono::microseconds::zero() || word.load(std::memory_order_acquire) != seen) {
        return;
    }
    // Whole milliseconds, never less than one: the system's wait has no finer limit.
    const auto milliseconds = std::chrono::ceil<std::chrono::milliseconds>(limit);
    WaitOnAddress(const_cast<std::atomic<std::int32_t>*>(&word), &seen, sizeof seen,
                  static_cast<DWORD>(milliseconds.count()));
}

void WakeWordWaiters(std::atomic<std::int32_t>& word) {
    WakeByAddressAll(&word);
}

}  // namespace lc::platform
