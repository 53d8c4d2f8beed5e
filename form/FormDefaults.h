#pragma once

#include "form/AlertThresholds.h"
#include "platform/Controls.h"

namespace lc {

// The settings a fresh window offers, and what a logger that keeps no settings of its own is shown
// with, so that it never shows those of an earlier logger: the settings' combos, edits and the
// push-delete box, and the held temperature thresholds. The window-language combo, the auto-start and
// lock boxes, the alert box and which controls are enabled are left alone.
void ShowFormDefaults(platform::Controls& controls, AlertThresholds& thresholds);

// The default humidity thresholds alone, for a logger that keeps settings but measures no humidity.
void ShowDefaultHumidity(platform::Controls& controls);

}  // namespace lc
