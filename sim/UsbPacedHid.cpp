/*
 * Paces each direction on its own 1 ms frame clock: a write waits for its frame and then goes
 * through, while a read goes through first and waits for a frame only once it has completed.
 */
#include "sim/UsbPacedHid.h"

#include <algorithm>
#include <thread>

namespace lc::sim {

namespace {

constexpr std::chrono::milliseconds FrameInterval{1};

}  // namespace

void UsbPacedHid::Frames::awaitNext() {
    std::chrono::steady_clock::time_point frame;
    {
        std::lock_guard lock(mutex_);
        const auto now = std::chrono::steady_clock::now();
        // Now is rounded up to a whole millisecond: a first report at 5.2 ms gets 6 ms, and a
        // second asked at 5.3 ms gets 7 ms through the max below.
        const auto frameStart = std::chrono::steady_clock::time_point(
            std::chrono::ceil<std::chrono::milliseconds>(now.time_since_epoch()));
        frame = std::max(frameStart, last_ + FrameInterval);
        last_ = frame;
    }
    // A sleep may end before its moment where the system's timer counts whole milliseconds (Windows);
    // a frame must never start early.
    std::this_thread::sleep_until(frame);
    while (std::chrono::steady_clock::now() < frame) {
        std::this_thread::yield();
    }
}

platform::HidTransfer UsbPacedHid::read(platform::HidHandle handle, platform::HidReport& report,
                                        int timeoutMs) {
    const platform::HidTransfer transfer = ForwardingHid::read(handle, report, timeoutMs);
    if (transfer.outcome == platform::HidIo::Completed) {
        // A timeout or failure returns at once and takes no frame.
        in_.awaitNext();
    }
    return transfer;
}

platform::HidTransfer UsbPacedHid::write(platform::HidHandle handle, const platform::HidReport& report,
                                         int timeoutMs) {
    out_.awaitNext();
    return ForwardingHid::write(handle, report, timeoutMs);
}

}  // namespace lc::sim
