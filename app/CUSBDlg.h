#pragma once

#include <memory>
#include <optional>

#include "app/WindowServices.h"
#include "app/WindowState.h"
#include "link/Link.h"
#include "link/LinkTiming.h"
#include "link/LinkWorker.h"
#include "platform/Controls.h"
#include "platform/Ui.h"
#include "protocol/ApplyInfoBlock.h"
#include "protocol/firmware/FirmwareImages.h"
#include "protocol/firmware/FirmwareUpdate.h"
#include "protocol/firmware/RestartWait.h"
#include "vocabulary/WindowLanguage.h"

namespace lc {

// Told when the logger leaves while its settings are written.
inline constexpr Bilingual SettingInterrupted{
    u"配置中断,请确保设备连接良好!", u"Setting interrupted, please make sure the device keeping connection!"};

// The configuration window's logic: its defaults, the tick that does all of its work, and the control
// handlers that only record what changed for the next tick. The tick timer is connected to OnTimer
// here; the window routes its controls' notifications to this object's ControlEvents.
class CUSBDlg : public platform::ControlEvents {
  public:
    // With the firmware images the tool may send; without one for a model, its loggers are not updated.
    // The link's time bounds are the tool's own unless a test scales them down.
    CUSBDlg(const WindowServices& services, FirmwareImages images, LinkTiming timing = {});
    // Stops the tick and the link worker, and waits for the worker to end.
    ~CUSBDlg() override;
    CUSBDlg(const CUSBDlg&) = delete;
    CUSBDlg& operator=(const CUSBDlg&) = delete;

    // Starts the link worker, sets the form's defaults and starts the tick; once, after the window's
    // controls exist.
    void OnInitDialog();
    // The handler of the tick timer.
    void OnTimer();
    // One pass over the change flags; called by the tick.
    void ProcessChangeFlags();
    // The window as it is without a logger; called by the tick.
    void ResetToNoLogger();

    void onClicked(platform::ControlId id) override;
    void onSelectionChanged(platform::ControlId id) override;
    void onEditChanged(platform::ControlId id) override;

    WindowState& state() { return *state_; }
    const WindowState& state() const { return *state_; }

  private:
    // The window's routines above keep their given names; its helpers are named in lower camel case.
    // The tick's work between stopping and re-arming the timer; returns the next period.
    int runTick();
    void takeLinkNotice();
    void tickForArrival();
    void takeOpenedLogger();
    void takeRestartedLogger();
    void endRestartWait();
    InfoBlockTargets infoBlockTargets();
    void handleWriteRequest();
    std::optional<HeldWrite> collectWrite();
    Link loggerLink();

    WindowServices services_;
    platform::Ui ui_;
    // On the heap: the information block alone is a quarter of a megabyte.
    std::unique_ptr<WindowState> state_;
    FirmwareImages images_;
    LinkTiming timing_;
    FirmwareUpdate firmwareUpdate_;
    RestartWait restartWait_;
    // Set while a tick runs: a message box's own event loop may run posted work, but never a tick.
    bool inTick_ = false;
    // Work posted to the UI thread may run after the window has gone; it looks here first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Last, so that it is stopped before anything it uses goes away.
    std::unique_ptr<LinkWorker> linkWorker_;
};

}  // namespace lc
