#pragma once

#include <chrono>
#include <functional>
#include <vector>

#include "platform/win32/window/WindowsApi.h"

namespace lc::win32_test {

// Steps run on the UI thread while a window's own loop runs (or a box's loop inside it): each step
// is tried every 20 ms until it says it is done, then the next. The last step should end the window.
// A step still not done at the time limit fails the test, and the script closes every box and the
// window so that the loop returns.
class WindowScript {
  public:
    using Step = std::function<bool()>;

    WindowScript(HWND window, std::vector<Step> steps,
                 std::chrono::milliseconds limit = std::chrono::seconds(20));
    ~WindowScript();
    WindowScript(const WindowScript&) = delete;
    WindowScript& operator=(const WindowScript&) = delete;

    bool finished() const { return next_ == steps_.size(); }

  private:
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD);
    void tryStep();
    void giveUp();

    HWND window_;
    std::vector<Step> steps_;
    std::size_t next_ = 0;
    std::chrono::steady_clock::time_point deadline_;
    bool inStep_ = false;
    UINT_PTR timer_;
};

}  // namespace lc::win32_test
