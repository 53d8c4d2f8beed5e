#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/HidAccess.h"

namespace lc::platform {

class OverlappedDevice;

// HidAccess on SetupAPI, hid.dll and overlapped file I/O. Each handle is a CreateFileW of its own
// (GENERIC_READ or GENERIC_WRITE, shared, FILE_FLAG_OVERLAPPED). A transfer keeps its device alive
// while it runs, so close() from another thread ends what runs on the handle and lets go of it, and
// the file is closed when the last transfer on it returns and a write left under way has ended.
// A logger that is pulled out ends the read under way with a failure, and the presence probe on its
// path fails from then on.
class Win32HidAccess final : public HidAccess {
  public:
    Win32HidAccess();
    ~Win32HidAccess() override;
    Win32HidAccess(const Win32HidAccess&) = delete;
    Win32HidAccess& operator=(const Win32HidAccess&) = delete;

    std::vector<HidInterfaceInfo> enumerate() override;
    HidHandle openForReading(const std::string& path) override;
    HidHandle openForWriting(const std::string& path) override;
    void close(HidHandle handle) override;
    HidTransfer read(HidHandle handle, HidReport& report, int timeoutMs) override;
    HidTransfer write(HidHandle handle, const HidReport& report, int timeoutMs) override;
    bool exists(const std::string& path) override;

  private:
    HidHandle open(const std::string& path, unsigned long access);
    std::shared_ptr<OverlappedDevice> deviceAt(HidHandle handle);

    std::mutex handlesMutex_;
    std::map<HidHandle, std::shared_ptr<OverlappedDevice>> handles_;
    HidHandle nextHandle_ = 1;
};

}  // namespace lc::platform
