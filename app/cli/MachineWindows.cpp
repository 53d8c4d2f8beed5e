/*
 * Gives the command line its Windows ground: libraries loaded from the system folder only, Win32
 * HID access for the USB loggers, mutexes for the system-wide names, and a ZoneLocalClock as the
 * PC's clock.
 */
#include "app/cli/Machine.h"
#include "platform/win32/MutexNames.h"
#include "platform/win32/SystemFolderLibraries.h"
#include "platform/win32/Win32HidAccess.h"
#include "platform/win32/ZoneLocalClock.h"

namespace lc::cli {

void LoadLibrariesSafely() {
    platform::LoadLibrariesFromTheSystemFolderOnly();
}

std::unique_ptr<platform::HidAccess> UsbLoggers() {
    return std::make_unique<platform::Win32HidAccess>();
}

std::unique_ptr<platform::NamedObjects> SystemNames() {
    return std::make_unique<platform::MutexNames>();
}

std::unique_ptr<platform::LocalClock> PcClock() {
    return std::make_unique<platform::ZoneLocalClock>();
}

}  // namespace lc::cli
