#pragma once

#include <atomic>
#include <string>

#include "link/DeviceSession.h"
#include "platform/HidAccess.h"
#include "sim/ForwardingHid.h"

namespace lc::cli {

// Whether a stop asked for (Ctrl-C, or the system ending the program) is met now: at once, except
// while a firmware transfer is under way, which is let finish (a few seconds at USB speed) so that no
// logger is left half-flashed.
bool StopDue(const std::atomic<bool>& stop, const DeviceSession& session);

// The loggers as a command reaches them: once a stop is due they are gone, as if pulled out, so that
// whatever the window is waiting on a logger for ends as it does for a removal, within moments, and
// a logger coming back from its restart after a transfer is not taken up again. Thread-safe, as the
// link worker and the UI thread both use it.
class LoggersUntilStop final : public sim::ForwardingHid {
  public:
    LoggersUntilStop(platform::HidAccess& loggers, const std::atomic<bool>& stop)
        : ForwardingHid(loggers), stop_(stop) {}

    // The window's session, whose firmware transfer holds the stop back; once the window is made.
    void watch(const DeviceSession& session) { session_.store(&session); }

    std::vector<platform::HidInterfaceInfo> enumerate() override;
    platform::HidHandle openForReading(const std::string& path) override;
    platform::HidHandle openForWriting(const std::string& path) override;
    platform::HidTransfer read(platform::HidHandle handle, platform::HidReport& report,
                               int timeoutMs) override;
    platform::HidTransfer write(platform::HidHandle handle, const platform::HidReport& report,
                                int timeoutMs) override;
    bool exists(const std::string& path) override;

  private:
    // Once gone, the loggers stay gone.
    bool gone();

    const std::atomic<bool>& stop_;
    std::atomic<const DeviceSession*> session_{nullptr};
    std::atomic<bool> gone_{false};
};

}  // namespace lc::cli
