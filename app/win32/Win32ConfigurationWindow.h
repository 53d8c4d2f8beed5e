#pragma once

#include <memory>

#include "app/CUSBDlg.h"
#include "app/main/MessageOutputChoice.h"
#include "app/win32/Win32WindowArt.h"
#include "platform/HidAccess.h"
#include "platform/win32/ZoneLocalClock.h"
#include "platform/win32/window/Win32Controls.h"
#include "platform/win32/window/Win32Dialog.h"
#include "platform/win32/window/Win32Timer.h"
#include "platform/win32/window/Win32UiDispatch.h"
#include "protocol/firmware/FirmwareImages.h"

namespace lc {

// The configuration window on the Windows API: the dialog built from its template and its controls,
// the window's logic on them, its tick timer, its messages (boxes unless told otherwise), the zone's
// clock and the About item of its system menu. Loggers are reached through hid.
class Win32ConfigurationWindow : private platform::ControlEvents {
  public:
    Win32ConfigurationWindow(platform::HidAccess& hid, FirmwareImages images,
                             MessageOutput output = MessageOutput::Boxes);
    ~Win32ConfigurationWindow() override;
    Win32ConfigurationWindow(const Win32ConfigurationWindow&) = delete;
    Win32ConfigurationWindow& operator=(const Win32ConfigurationWindow&) = delete;

    // The window, hidden until run().
    HWND handle() const { return dialog_.handle(); }
    // Initialises the window and runs it modally until the technician closes it.
    void run();

    platform::Win32Dialog& dialog() { return dialog_; }
    platform::Win32Controls& controls() { return controls_; }
    CUSBDlg& logic() { return logic_; }

  private:
    // The controls' notifications go to the logic; the title follows the window language besides.
    void onClicked(platform::ControlId id) override;
    void onSelectionChanged(platform::ControlId id) override;
    void onEditChanged(platform::ControlId id) override;
    void openAboutBox();

    Win32WindowArt art_;
    platform::Win32Dialog dialog_;
    platform::Win32Controls controls_;
    std::unique_ptr<platform::MessageBox> messages_;
    platform::Win32Timer timer_;
    platform::Win32UiDispatch uiDispatch_;
    platform::ZoneLocalClock clock_;
    // Last: it stops its timer and its link worker before the services above go away.
    CUSBDlg logic_;
};

}  // namespace lc
