/*
 * Every override calls the same method on the wrapped access with the same arguments and returns
 * its result untouched. A derived class that overrides one call can still reach the inner bus
 * through the base version, as the paced link does for read and write.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/HidAccess.h"

namespace lc::sim {

// A HID access in front of another that passes every operation on; a derived class takes over the
// ones it changes or watches.
class ForwardingHid : public platform::HidAccess {
  public:
    // Only a reference is kept: the wrapper owns nothing, and the inner access must outlive it.
    explicit ForwardingHid(platform::HidAccess& inner) : inner_(inner) {}

    std::vector<platform::HidInterfaceInfo> enumerate() override { return inner_.enumerate(); }
    platform::HidHandle openForReading(const std::string& path) override {
        return inner_.openForReading(path);
    }
    platform::HidHandle openForWriting(const std::string& path) override {
        return inner_.openForWriting(path);
    }
    void close(platform::HidHandle handle) override { inner_.close(handle); }
    platform::HidTransfer read(platform::HidHandle handle, platform::HidReport& report,
                               int timeoutMs) override {
        return inner_.read(handle, report, timeoutMs);
    }
    platform::HidTransfer write(platform::HidHandle handle, const platform::HidReport& report,
                                int timeoutMs) override {
        return inner_.write(handle, report, timeoutMs);
    }
    bool exists(const std::string& path) override { return inner_.exists(path); }
    bool accessDenied(const std::string& path) override { return inner_.accessDenied(path); }
    platform::DeviceChange awaitDeviceChange(int timeoutMs) override {
        return inner_.awaitDeviceChange(timeoutMs);
    }
    void interruptDeviceChangeWait() override { inner_.interruptDeviceChangeWait(); }

  private:
    // Bound once in the constructor; a reference member also leaves the class without copy or move
    // assignment.
    platform::HidAccess& inner_;
};

}  // namespace lc::sim
