#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "app/CUSBDlg.h"
#include "platform/HidAccess.h"
#include "platform/posix/SystemLocalClock.h"
#include "protocol/firmware/FirmwareImages.h"
#include "tests/bench/EventQueue.h"
#include "tests/fakes/FakeControls.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/FakeTimer.h"

namespace lc::bench {

using Clock = std::chrono::steady_clock;

// The configuration window's logic on headless controls and the given HID access, with its tick
// fired in real time, as the window's event loop fires it: each tick when its timer is due, 50 ms
// (100 ms during a firmware transfer) after the end of the tick before, and the worker's hand-overs
// as soon as they are posted.
class BenchWindow {
  public:
    BenchWindow(platform::HidAccess& hid, FirmwareImages images);
    ~BenchWindow();
    BenchWindow(const BenchWindow&) = delete;
    BenchWindow& operator=(const BenchWindow&) = delete;

    // Runs the event loop until done() holds after a tick or a hand-over, or the limit has passed
    // (false then).
    // action, if given, runs once at the time given for it.
    bool runUntil(const std::function<bool()>& done, Clock::duration limit,
                  Clock::time_point actionAt = Clock::time_point::max(),
                  const std::function<void()>& action = {});
    // Runs the event loop for the time given.
    void runFor(Clock::duration duration);

    std::string button() const;

    Clock::time_point lastTickStart() const { return lastTickStart_; }
    Clock::time_point lastTickEnd() const { return lastTickEnd_; }
    // When runUntil last found its condition holding.
    Clock::time_point doneAt() const { return doneAt_; }

    fakes::FakeControls controls;
    fakes::FakeMessageBox messages;
    fakes::FakeTimer timer;
    EventQueue uiDispatch;
    platform::SystemLocalClock clock;
    CUSBDlg window;

  private:
    Clock::time_point nextTick_;
    Clock::time_point lastTickStart_{};
    Clock::time_point lastTickEnd_{};
    Clock::time_point doneAt_{};
};

}  // namespace lc::bench
