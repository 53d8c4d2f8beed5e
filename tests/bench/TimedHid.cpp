/*
 * Passes every read and write through to the wrapped HID access and timestamps them on the way. A
 * completed read stamps the reply and marks it pending, and the next write turns that into one
 * gap, so the gaps cover only the tool's time between a reply and its next request. Each write is
 * also stamped by its command byte, report[1], keeping the first and last time since forgetWrites.
 * takeGaps and the write lookups lock the same mutex that read and write use.
 */
#include "tests/bench/TimedHid.h"

#include <utility>

namespace lc::bench {

std::vector<TimedHid::Clock::duration> TimedHid::takeGaps() {
    std::lock_guard lock(mutex_);
    // Clearing the pending reply keeps a reply read before this call from yielding a gap that
    // spans the caller's own pause.
    replyPending_ = false;
    return std::exchange(gaps_, {});
}

void TimedHid::forgetWrites() {
    std::lock_guard lock(mutex_);
    // A zero time_point means "not written yet"; write checks for it to set the first stamp only
    // once.
    firstWrite_ = {};
    lastWrite_ = {};
}

TimedHid::Clock::time_point TimedHid::firstWriteOf(std::uint8_t command) {
    std::lock_guard lock(mutex_);
    return firstWrite_[command];
}

TimedHid::Clock::time_point TimedHid::lastWriteOf(std::uint8_t command) {
    std::lock_guard lock(mutex_);
    return lastWrite_[command];
}

platform::HidTransfer TimedHid::read(platform::HidHandle handle, platform::HidReport& report, int timeoutMs) {
    const platform::HidTransfer transfer = ForwardingHid::read(handle, report, timeoutMs);
    if (transfer.outcome == platform::HidIo::Completed) {
        std::lock_guard lock(mutex_);
        replyPending_ = true;
        lastReply_ = Clock::now();
    }
    return transfer;
}

platform::HidTransfer TimedHid::write(platform::HidHandle handle, const platform::HidReport& report,
                                      int timeoutMs) {
    {
        std::lock_guard lock(mutex_);
        const Clock::time_point now = Clock::now();
        // exchange both tests and clears the flag, so only the first write after a reply records a
        // gap; later writes with no reply between them add none.
        if (std::exchange(replyPending_, false)) {
            gaps_.push_back(now - lastReply_);
        }
        if (firstWrite_[report[1]] == Clock::time_point{}) {
            firstWrite_[report[1]] = now;
        }
        lastWrite_[report[1]] = now;
    }
    // The stamps are taken before forwarding, so a gap ends when the request is handed on and
    // excludes the wrapped write's own transfer time.
    return ForwardingHid::write(handle, report, timeoutMs);
}

}  // namespace lc::bench
