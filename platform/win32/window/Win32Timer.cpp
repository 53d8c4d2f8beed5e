/*
 * Runs one system timer on the dialog's window. The constructor installs the WM_TIMER handler,
 * start and stop set and kill the timer, and the destructor stops it before removing the handler.
 */
#include "platform/win32/window/Win32Timer.h"

#include <utility>

namespace lc::platform {
namespace {

constexpr UINT_PTR TickTimer = 1;

}  // namespace

Win32Timer::Win32Timer(Win32Dialog& dialog) : dialog_(dialog) {
    dialog_.setMessageHandler(WM_TIMER, [this](WPARAM timer, LPARAM) {
        // Timers other than id 1 are ignored, and a tick with no handler set does nothing.
        if (timer == TickTimer && running_ && handler_) {
            handler_();
        }
    });
}

Win32Timer::~Win32Timer() {
    stop();
    dialog_.setMessageHandler(WM_TIMER, nullptr);
}

void Win32Timer::setHandler(std::function<void()> onTick) {
    handler_ = std::move(onTick);
}

void Win32Timer::start(int periodMs) {
    running_ = true;
    SetTimer(dialog_.handle(), TickTimer, static_cast<UINT>(periodMs), nullptr);
}

void Win32Timer::stop() {
    running_ = false;
    KillTimer(dialog_.handle(), TickTimer);
}

}  // namespace lc::platform
