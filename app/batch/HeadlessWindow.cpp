/*
 * Runs the configuration window's logic on headless controls and drives it by hand. pump runs
 * whatever the link worker has queued for the UI thread, then fires the manual timer once its
 * period has passed since the last tick. runUntil repeats pump with a 1 ms sleep until a condition
 * holds or a time limit passes.
 */
#include "app/batch/HeadlessWindow.h"

#include <thread>
#include <utility>

#include "app/resources/DialogTemplate.h"
#include "vocabulary/ControlIds.h"

namespace lc {

HeadlessWindow::HeadlessWindow(platform::HidAccess& hid, platform::MessageBox& messagesTo,
                               platform::LocalClock& clock, FirmwareImages images, UiLanguage language)
    : controls(resources::ConfigDialogTemplate()),
      messages(messagesTo),
      hid_(hid),
      window(WindowServices{controls, messages, timer, uiDispatch, clock, hid}, std::move(images)) {
    // From here on the controls report events to the window, so the language selection below
    // reaches it as a user's choice would.
    controls.setEvents(&window);
    window.OnInitDialog();
    nextTick_ = std::chrono::steady_clock::now();
    // Only a language other than Chinese is selected in the combo.
    if (language != UiLanguage::Chinese) {
        controls.userSelect(ids::WindowLanguageCombo, static_cast<int>(language));
    }
}

HeadlessWindow::~HeadlessWindow() {
    controls.setEvents(nullptr);
}

void HeadlessWindow::pump() {
    uiDispatch.runPending();
    const auto now = std::chrono::steady_clock::now();
    if (timer.running() && now >= nextTick_) {
        timer.fire();
        // The next tick is counted from after fire returns, so a slow tick delays the next one
        // rather than letting ticks pile up.
        nextTick_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(timer.periodMs());
    }
}

bool HeadlessWindow::runUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    for (;;) {
        pump();
        if (done()) {
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace lc
