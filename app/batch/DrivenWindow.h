#pragma once

#include "app/CUSBDlg.h"
#include "app/batch/MessageLog.h"
#include "platform/Controls.h"
#include "platform/HidAccess.h"

namespace lc {

// A running configuration window as a procedure drives it from its UI thread between ticks: its
// logic, its controls, the HID access its link uses, and the log its messages go to.
struct DrivenWindow {
    CUSBDlg& window;
    platform::Controls& controls;
    platform::HidAccess& hid;
    MessageLog& messages;
};

}  // namespace lc
