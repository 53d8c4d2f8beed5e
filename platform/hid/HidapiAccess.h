#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/HidAccess.h"
#include "platform/hid/BoundedWriter.h"
#include "platform/hid/HidrawChanges.h"

namespace lc::platform {

// HidAccess on hidapi's hidraw backend. Each handle is one hid_open_path of its own, with a thread of
// its own for writes. A transfer keeps its device alive while it runs, so close() from another thread
// only lets go of the handle and the device is closed when the last transfer on it returns and a
// write left under way in the kernel has ended. hidapi keeps a process-wide error text that
// enumeration, opening and closing all write, so those calls are made one at a time.
class HidapiAccess final : public HidAccess {
  public:
    // Each handle's writer thread is started by startThread; an interface whose thread cannot be
    // started is not opened, and the link tries it again as any interface that failed to open.
    explicit HidapiAccess(ThreadStarter startThread = StartThread);
    ~HidapiAccess() override;
    HidapiAccess(const HidapiAccess&) = delete;
    HidapiAccess& operator=(const HidapiAccess&) = delete;

    std::vector<HidInterfaceInfo> enumerate() override;
    [[nodiscard]] HidHandle openForReading(const std::string& path) override;
    [[nodiscard]] HidHandle openForWriting(const std::string& path) override;
    void close(HidHandle handle) override;
    [[nodiscard]] HidTransfer read(HidHandle handle, HidReport& report, int timeoutMs) override;
    [[nodiscard]] HidTransfer write(HidHandle handle, const HidReport& report, int timeoutMs) override;
    [[nodiscard]] bool exists(const std::string& path) override;
    [[nodiscard]] bool accessDenied(const std::string& path) override;
    DeviceChange awaitDeviceChange(int timeoutMs) override { return changes_.await(timeoutMs); }
    void interruptDeviceChangeWait() override { changes_.interrupt(); }

  private:
    class Device;

    HidHandle open(const std::string& path);
    std::shared_ptr<Device> deviceAt(HidHandle handle);

    std::shared_ptr<std::mutex> libraryMutex_ = std::make_shared<std::mutex>();
    std::mutex handlesMutex_;
    std::map<HidHandle, std::shared_ptr<Device>> handles_;
    HidHandle nextHandle_ = 1;
    HidrawChanges changes_;
    ThreadStarter startThread_;
};

}  // namespace lc::platform
