#pragma once

#include <functional>

#include "app/main/MessageOutputChoice.h"

namespace lc {

// The configuration tool's start on Windows around a run of its window: prepares the common
// controls, refuses to run beside another copy or a calibration tool (telling the technician so,
// in the system's language, through output), and otherwise calls runWindow, which returns once the
// window is closed. Returns the process's exit status.
int RunWindowsTool(MessageOutput output, const std::function<void()>& runWindow);

}  // namespace lc
