#pragma once

#include <string>
#include <vector>

#include "platform/HidAccess.h"

namespace lc::fakes {

// The bus as the tool sees it through something in between: every operation passed on as it is,
// for a test to override the one it watches or changes.
class ForwardingHid : public platform::HidAccess {
  public:
    explicit ForwardingHid(platform::HidAccess& bus) : bus_(bus) {}

    std::vector<platform::HidInterfaceInfo> enumerate() override { return bus_.enumerate(); }
    platform::HidHandle openForReading(const std::string& path) override { return bus_.openForReading(path); }
    platform::HidHandle openForWriting(const std::string& path) override { return bus_.openForWriting(path); }
    void close(platform::HidHandle handle) override { bus_.close(handle); }
    platform::HidTransfer read(platform::HidHandle handle, platform::HidReport& report,
                               int timeoutMs) override {
        return bus_.read(handle, report, timeoutMs);
    }
    platform::HidTransfer write(platform::HidHandle handle, const platform::HidReport& report,
                                int timeoutMs) override {
        return bus_.write(handle, report, timeoutMs);
    }
    bool exists(const std::string& path) override { return bus_.exists(path); }

  private:
    platform::HidAccess& bus_;
};

}  // namespace lc::fakes
