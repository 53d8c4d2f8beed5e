#pragma once

#include <chrono>
#include <functional>

#include "app/CUSBDlg.h"
#include "app/batch/DrivenWindow.h"
#include "app/batch/MessageLog.h"
#include "app/resources/WindowTexts.h"
#include "platform/HidAccess.h"
#include "platform/LocalClock.h"
#include "platform/headless/HeadlessControls.h"
#include "platform/headless/ManualTimer.h"
#include "platform/headless/QueuedUiDispatch.h"
#include "protocol/firmware/FirmwareImages.h"

namespace lc {

// The configuration window without a display, for the command line: the window's logic on headless
// controls, its own link worker on hid, its messages passed to messagesTo (standard error) in the
// window language chosen, its tick at the window's own pace. The thread that builds it is its UI
// thread and must be the one that pumps it.
class HeadlessWindow {
  public:
    HeadlessWindow(platform::HidAccess& hid, platform::MessageBox& messagesTo, platform::LocalClock& clock,
                   FirmwareImages images, UiLanguage language);
    ~HeadlessWindow();
    HeadlessWindow(const HeadlessWindow&) = delete;
    HeadlessWindow& operator=(const HeadlessWindow&) = delete;

    // What the window's event loop does in a moment: the link worker's hand-overs, and the tick when
    // its period has passed.
    void pump();
    // Pumps until done() holds (true) or the limit has passed (false).
    bool runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit);

    DrivenWindow driven() { return {window, controls, hid_, messages}; }

    platform::HeadlessControls controls;
    platform::ManualTimer timer;
    platform::QueuedUiDispatch uiDispatch;
    MessageLog messages;

  private:
    platform::HidAccess& hid_;
    std::chrono::steady_clock::time_point nextTick_;

  public:
    // Last: it stops its link worker before everything above goes away.
    CUSBDlg window;
};

}  // namespace lc
