#pragma once

#include <functional>

#include "platform/Timer.h"
#include "platform/win32/window/Win32Dialog.h"

namespace lc::platform {

// The window's timer 1 (SetTimer, WM_TIMER). Its messages reach the window in every loop of the
// thread, message boxes' and the About box's included. Once stopped, no tick runs, not even one the
// system had already made due.
class Win32Timer : public Timer {
  public:
    explicit Win32Timer(Win32Dialog& dialog);
    ~Win32Timer() override;
    Win32Timer(const Win32Timer&) = delete;
    Win32Timer& operator=(const Win32Timer&) = delete;

    void setHandler(std::function<void()> onTick) override;
    void start(int periodMs) override;
    void stop() override;

  private:
    Win32Dialog& dialog_;
    std::function<void()> handler_;
    bool running_ = false;
};

}  // namespace lc::platform
