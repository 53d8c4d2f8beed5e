#pragma once

#include "form/AlertThresholds.h"
#include "platform/Controls.h"

namespace lc {

// The form as a freshly opened window shows it: the combos' selections (all but the window
// language's), the edits' texts, the auto-start box, and the held thresholds the temperature edits
// show.
void ShowFormDefaults(platform::Controls& controls, AlertThresholds& thresholds);

}  // namespace lc
