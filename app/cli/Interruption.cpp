/*
 * Gates every call into the loggers on the technician's stop. LoggersUntilStop forwards each call
 * to the wrapped HID access until gone() finds a stop due, then answers as an empty bus would: no
 * interfaces, invalid handles, empty transfers, nothing present. StopDue holds the stop back only
 * while the watched session reports a firmware transfer. Before watch is called there is no
 * session, so any stop is met at once.
 */
#include "app/cli/Interruption.h"

namespace lc::cli {

bool StopDue(const std::atomic<bool>& stop, const DeviceSession& session) {
    // Example: a stop set while updateState is Transferring gives false; the same stop, once the
    // state has moved on, gives true.
    return stop.load() && session.updateState.load() != UpdateState::Transferring;
}

bool LoggersUntilStop::gone() {
    if (gone_.load()) {
        return true;
    }
    if (!stop_.load()) {
        return false;
    }
    const DeviceSession* session = session_.load();
    if (session != nullptr && !StopDue(stop_, *session)) {
        return false;
    }
    // Latched, so once the loggers are gone they stay gone, whatever the stop flag or the
    // session's state reads afterwards.
    gone_.store(true);
    return true;
}

std::vector<platform::HidInterfaceInfo> LoggersUntilStop::enumerate() {
    return gone() ? std::vector<platform::HidInterfaceInfo>{} : ForwardingHid::enumerate();
}

platform::HidHandle LoggersUntilStop::openForReading(const std::string& path) {
    return gone() ? platform::InvalidHidHandle : ForwardingHid::openForReading(path);
}

platform::HidHandle LoggersUntilStop::openForWriting(const std::string& path) {
    return gone() ? platform::InvalidHidHandle : ForwardingHid::openForWriting(path);
}

platform::HidTransfer LoggersUntilStop::read(platform::HidHandle handle, platform::HidReport& report,
                                             int timeoutMs) {
    return gone() ? platform::HidTransfer{} : ForwardingHid::read(handle, report, timeoutMs);
}

platform::HidTransfer LoggersUntilStop::write(platform::HidHandle handle, const platform::HidReport& report,
                                              int timeoutMs) {
    return gone() ? platform::HidTransfer{} : ForwardingHid::write(handle, report, timeoutMs);
}

bool LoggersUntilStop::exists(const std::string& path) {
    return !gone() && ForwardingHid::exists(path);
}

}  // namespace lc::cli
