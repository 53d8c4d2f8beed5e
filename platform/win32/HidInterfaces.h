#pragma once

#include <vector>

#include "platform/HidAccess.h"

namespace lc::platform {

// The present interfaces of the HID class (SetupAPI), each with the vendor, product and version the
// HID driver reports for it (HidD_GetAttributes). An interface that cannot be opened for that query
// is left out.
std::vector<HidInterfaceInfo> PresentHidInterfaces();

}  // namespace lc::platform
