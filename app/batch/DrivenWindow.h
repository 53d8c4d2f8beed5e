#pragma once

#include <string>
#include <vector>

#include "app/CUSBDlg.h"
#include "platform/Controls.h"
#include "platform/HidAccess.h"
#include "platform/MessageBox.h"

namespace lc {

// A running configuration window as a procedure drives it from its UI thread between ticks: its
// logic, its controls, the HID access its link uses, the box its messages go to and every message it
// has shown so far.
struct DrivenWindow {
    CUSBDlg& window;
    platform::Controls& controls;
    platform::HidAccess& hid;
    platform::MessageBox& messages;
    const std::vector<std::u16string>& shown;
};

}  // namespace lc
