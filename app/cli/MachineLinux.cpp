#include "app/cli/Machine.h"
#include "platform/hid/HidapiAccess.h"
#include "platform/posix/LockFileNames.h"
#include "platform/posix/SystemLocalClock.h"

namespace lc::cli {

// The dynamic loader takes only the folders the system and the program were built with.
void LoadLibrariesSafely() {}

std::unique_ptr<platform::HidAccess> UsbLoggers() {
    return std::make_unique<platform::HidapiAccess>();
}

std::unique_ptr<platform::NamedObjects> SystemNames() {
    return std::make_unique<platform::LockFileNames>(platform::DefaultLockDirectory());
}

std::unique_ptr<platform::LocalClock> PcClock() {
    return std::make_unique<platform::SystemLocalClock>();
}

}  // namespace lc::cli
