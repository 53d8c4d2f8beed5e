#pragma once

#include <atomic>
#include <memory>
#include <mutex>

#include "platform/HidAccess.h"

namespace lc::platform {

// One opened HID interface, read and written with overlapped I/O, each transfer waited for on an
// event of its own within the caller's time limit. At most one read and one write at a time. A read
// that returns has nothing left outstanding; a write left under way by its time limit keeps its
// buffer here until it ends, and the next write waits for it first, within its own limit.
class OverlappedDevice {
  public:
    // Takes over file, a handle opened with FILE_FLAG_OVERLAPPED.
    explicit OverlappedDevice(void* file);
    // Ends what is still under way and closes the handle.
    ~OverlappedDevice();
    OverlappedDevice(const OverlappedDevice&) = delete;
    OverlappedDevice& operator=(const OverlappedDevice&) = delete;

    HidTransfer read(HidReport& report, int timeoutMs);
    HidTransfer write(const HidReport& report, int timeoutMs);

    // Ends the transfers under way (Failed) and every later one: the handle is being closed.
    void stop();

  private:
    // One direction's completion record, its event and the bytes of its transfer.
    struct Direction;

    void* file_;
    std::atomic<bool> stopped_{false};
    std::mutex readMutex_;
    std::mutex writeMutex_;
    std::unique_ptr<Direction> reading_;
    std::unique_ptr<Direction> writing_;
};

}  // namespace lc::platform
