#pragma once

#include <memory>

#include "platform/HidAccess.h"
#include "platform/LocalClock.h"
#include "platform/NamedObjects.h"

namespace lc::cli {

// The machine's own ground under the command line: where its libraries come from, its USB loggers,
// the system-wide names the tool and a calibration tool hold, and the PC's clock.

// Called first thing: on Windows every library is then loaded from the system folder only.
void LoadLibrariesSafely();
std::unique_ptr<platform::HidAccess> UsbLoggers();
std::unique_ptr<platform::NamedObjects> SystemNames();
std::unique_ptr<platform::LocalClock> PcClock();

}  // namespace lc::cli
