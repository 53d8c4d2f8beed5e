#include "platform/WordWait.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <climits>
#include <ctime>

namespace lc::platform {

namespace {

static_assert(sizeof(std::atomic<std::int32_t>) == sizeof(std::int32_t) &&
                  std::atomic<std::int32_t>::is_always_lock_free,
              "the kernel waits on the atomic word itself");

long Futex(const std::atomic<std::int32_t>& word, int operation, std::int32_t value, const timespec* limit) {
    // Private: the word is shared by threads of this process only.
    return syscall(SYS_futex, const_cast<std::atomic<std::int32_t>*>(&word), operation | FUTEX_PRIVATE_FLAG,
                   value, limit, nullptr, 0);
}

}  // namespace

void WaitWhileWordIs(const std::atomic<std::int32_t>& word, std::int32_t seen,
                     std::chrono::microseconds limit) {
    if (limit <= std::chrono::microseconds::zero() || word.load(std::memory_order_acquire) != seen) {
        return;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(limit);
    const timespec relative{static_cast<time_t>(seconds.count()),
                            static_cast<long>(std::chrono::nanoseconds(limit - seconds).count())};
    // Returns at once when the word no longer holds seen; an interruption or the limit ends it too.
    Futex(word, FUTEX_WAIT, seen, &relative);
}

void WakeWordWaiters(std::atomic<std::int32_t>& word) {
    Futex(word, FUTEX_WAKE, INT_MAX, nullptr);
}

}  // namespace lc::platform
