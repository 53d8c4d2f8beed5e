/*
 * Gives HID access through numbered handles drawn from an increasing counter, each mapped to a
 * shared OverlappedDevice. Reads and writes copy the device's shared_ptr under the mutex and run
 * the transfer outside it, so close can erase the entry while a transfer is running; the device,
 * whose destructor closes the file, ends with its last copy.
 */
#include "platform/win32/Win32HidAccess.h"

#include <windows.h>

#include <utility>

#include "platform/Text.h"
#include "platform/win32/HidInterfaces.h"
#include "platform/win32/OverlappedDevice.h"
#include "platform/win32/WideChars.h"

namespace lc::platform {
namespace {

HANDLE OpenShared(const std::string& path, DWORD access, DWORD flags) {
    const std::u16string wide = Utf8ToUtf16(path);
    return CreateFileW(WideChars(wide), access, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                       flags, nullptr);
}

}  // namespace

Win32HidAccess::Win32HidAccess() = default;

Win32HidAccess::~Win32HidAccess() {
    const std::lock_guard lock(handlesMutex_);
    // Clearing drops the map's references; a device still in a transfer on another thread is
    // destroyed when that transfer returns.
    handles_.clear();
}

std::vector<HidInterfaceInfo> Win32HidAccess::enumerate() {
    return PresentHidInterfaces();
}

HidHandle Win32HidAccess::openForReading(const std::string& path) {
    return open(path, GENERIC_READ);
}

HidHandle Win32HidAccess::openForWriting(const std::string& path) {
    return open(path, GENERIC_WRITE);
}

HidHandle Win32HidAccess::open(const std::string& path, unsigned long access) {
    // Opened shared for reading and writing, so a reading handle and a writing handle to the same
    // interface can both be open.
    HANDLE file = OpenShared(path, access, FILE_FLAG_OVERLAPPED);
    if (file == INVALID_HANDLE_VALUE) {
        return InvalidHidHandle;
    }
    auto opened = std::make_shared<OverlappedDevice>(file);
    const std::lock_guard lock(handlesMutex_);
    const HidHandle handle = nextHandle_++;
    handles_.emplace(handle, std::move(opened));
    return handle;
}

void Win32HidAccess::close(HidHandle handle) {
    std::shared_ptr<OverlappedDevice> released;
    {
        const std::lock_guard lock(handlesMutex_);
        const auto open = handles_.find(handle);
        if (open == handles_.end()) {
            return;
        }
        // Moved out so that stop is called after the lock is released, since every other handle's
        // lookup takes that lock.
        released = std::move(open->second);
        handles_.erase(open);
    }
    // The file closes here, or when the transfer still running on it returns.
    released->stop();
}

std::shared_ptr<OverlappedDevice> Win32HidAccess::deviceAt(HidHandle handle) {
    const std::lock_guard lock(handlesMutex_);
    const auto open = handles_.find(handle);
    return open == handles_.end() ? nullptr : open->second;
}

HidTransfer Win32HidAccess::read(HidHandle handle, HidReport& report, int timeoutMs) {
    const std::shared_ptr<OverlappedDevice> device = deviceAt(handle);
    // An unknown or already closed handle gives Failed without touching any device.
    return device ? device->read(report, timeoutMs) : HidTransfer{HidIo::Failed, 0};
}

HidTransfer Win32HidAccess::write(HidHandle handle, const HidReport& report, int timeoutMs) {
    const std::shared_ptr<OverlappedDevice> device = deviceAt(handle);
    return device ? device->write(report, timeoutMs) : HidTransfer{HidIo::Failed, 0};
}

bool Win32HidAccess::exists(const std::string& path) {
    // With no access rights, the open only tests whether the path names an interface that is
    // present.
    HANDLE probe = OpenShared(path, 0, FILE_ATTRIBUTE_NORMAL);
    if (probe == INVALID_HANDLE_VALUE) {
        return false;
    }
    CloseHandle(probe);
    return true;
}

}  // namespace lc::platform
