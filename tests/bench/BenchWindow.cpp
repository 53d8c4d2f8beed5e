/*
 * Runs the configuration window's logic in real time on fake controls, message box and timer,
 * against the HID access given. The constructor hooks the controls' events to the window, runs
 * OnInitDialog and schedules the first tick one timer period ahead. runUntil loops: it fires a due
 * action, the posted hand-overs, then a due tick, then tests done, and sleeps until the earliest
 * of next tick, deadline and pending action.
 */
#include "tests/bench/BenchWindow.h"

#include <algorithm>
#include <utility>

#include "platform/Text.h"
#include "vocabulary/ControlIds.h"

namespace lc::bench {

BenchWindow::BenchWindow(platform::HidAccess& hid, FirmwareImages images)
    : window{WindowServices{controls, messages, timer, uiDispatch, clock, hid}, std::move(images)} {
    controls.setEvents(&window);
    window.OnInitDialog();
    nextTick_ = Clock::now() + std::chrono::milliseconds(timer.periodMs());
}

BenchWindow::~BenchWindow() {
    // window, declared last, is destroyed before controls, so the pointer is cleared here and
    // controls never hold a destroyed window.
    controls.setEvents(nullptr);
}

std::string BenchWindow::button() const {
    return platform::Utf16ToUtf8(controls.text(ids::WriteButton));
}

bool BenchWindow::runUntil(const std::function<bool()>& done, Clock::duration limit,
                           Clock::time_point actionAt, const std::function<void()>& action) {
    const Clock::time_point deadline = Clock::now() + limit;
    bool actionDue = static_cast<bool>(action);
    for (;;) {
        if (actionDue && Clock::now() >= actionAt) {
            actionDue = false;
            action();
        }
        uiDispatch.runPending();
        if (timer.running() && Clock::now() >= nextTick_) {
            lastTickStart_ = Clock::now();
            timer.fire();
            lastTickEnd_ = Clock::now();
            // The next tick is timed from this tick's end, and the period is read after the tick,
            // so a switch to 100 ms during a transfer applies at once.
            nextTick_ = lastTickEnd_ + std::chrono::milliseconds(timer.periodMs());
        }
        if (done()) {
            doneAt_ = Clock::now();
            return true;
        }
        if (Clock::now() >= deadline) {
            return false;
        }
        // With no action pending, the deadline takes the action's place in the minimum.
        uiDispatch.waitUntil(std::min({nextTick_, deadline, actionDue ? actionAt : deadline}));
    }
}

void BenchWindow::runFor(Clock::duration duration) {
    // done never holds, so the loop always runs until the limit.
    runUntil([] { return false; }, duration);
}

}  // namespace lc::bench
