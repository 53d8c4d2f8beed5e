#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace lc::platform {

// One 64-byte HID report, report id in byte 0.
using HidReport = std::array<std::uint8_t, 64>;

// An open HID handle; kept in an atomic word, so it is a plain number.
using HidHandle = std::int64_t;
inline constexpr HidHandle InvalidHidHandle = -1;

struct HidInterfaceInfo {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::uint16_t releaseNumber = 0;
};

enum class HidIo {
    Completed,   // byteCount tells how much was transferred
    TimedOut,    // not done within the time limit (see write() for what a write leaves behind)
    Failed,      // could not be started (handle closed, device gone)
    WaitFailed,  // waiting for the transfer itself failed
    Gone         // the device failed the transfer once it was under way: it has left the bus
};

struct HidTransfer {
    HidIo outcome = HidIo::Failed;
    int byteCount = 0;
};

// What came of a wait for the system's device-change notices.
enum class DeviceChange {
    Changed,     // an interface may have come or gone: time to search
    Quiet,       // nothing within the time limit, or the wait was interrupted
    Unavailable  // this system gives no notices: search at a fixed pace instead
};

// The HID operations the link needs. Each handle carries at most one read and one write at a time;
// a read that returns has nothing left outstanding. close() may be called from another thread
// while a transfer runs on the handle: that transfer then ends (Failed or TimedOut) and the handle
// is gone for every later call.
class HidAccess {
  public:
    virtual ~HidAccess() = default;
    // Enumeration, opening, closing and the presence probe wait for no device: each returns as soon as
    // the system has answered.
    virtual std::vector<HidInterfaceInfo> enumerate() = 0;
    // InvalidHidHandle when the interface cannot be opened.
    [[nodiscard]] virtual HidHandle openForReading(const std::string& path) = 0;
    [[nodiscard]] virtual HidHandle openForWriting(const std::string& path) = 0;
    virtual void close(HidHandle handle) = 0;
    // Waits at most timeoutMs (give or take a scheduling delay) for one input report: Completed with
    // its byte count, or TimedOut when none came; either way no read is left outstanding.
    [[nodiscard]] virtual HidTransfer read(HidHandle handle, HidReport& report, int timeoutMs) = 0;
    // Returns within timeoutMs (give or take a scheduling delay), however long the device or the
    // kernel holds the write. TimedOut may leave the write under way; a later write on the same handle
    // then waits, within its own limit, for it to end, and is never started over it (TimedOut again
    // when it has not ended by then).
    [[nodiscard]] virtual HidTransfer write(HidHandle handle, const HidReport& report, int timeoutMs) = 0;
    // The presence probe: the interface at this path can still be opened.
    [[nodiscard]] virtual bool exists(const std::string& path) = 0;
    // The interface at this path is there, but this user may not open it: on Linux its hidraw node
    // lacks the udev rule that gives it to the logged-in user. Systems without such permissions keep
    // the default.
    [[nodiscard]] virtual bool accessDenied(const std::string& /*path*/) { return false; }
    // Waits up to timeoutMs for an interface to come or go. A change since the last Changed this
    // returned (or since the object was made) is reported at once, so none falls between a search and
    // the wait after it. Unavailable at once where the system offers no notices.
    virtual DeviceChange awaitDeviceChange(int /*timeoutMs*/) { return DeviceChange::Unavailable; }
    // Ends a wait in awaitDeviceChange under way on another thread, or else the next one, with Quiet.
    virtual void interruptDeviceChangeWait() {}
};

}  // namespace lc::platform
