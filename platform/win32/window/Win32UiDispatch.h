#pragma once

#include <deque>
#include <functional>
#include <mutex>

#include "platform/UiDispatch.h"
#include "platform/win32/window/Win32Dialog.h"

namespace lc::platform {

// Work handed to the UI thread through the window: queued under a lock and announced by a private
// message posted to the window, run from whichever loop of the UI thread delivers it. Nothing runs
// once the window is gone: the message goes nowhere, and work still queued when this object is
// destroyed is dropped. It must outlive every thread that posts to it.
class Win32UiDispatch : public UiDispatch {
  public:
    explicit Win32UiDispatch(Win32Dialog& dialog);
    ~Win32UiDispatch() override;
    Win32UiDispatch(const Win32UiDispatch&) = delete;
    Win32UiDispatch& operator=(const Win32UiDispatch&) = delete;

    void post(std::function<void()> task) override;

  private:
    void runPending();

    Win32Dialog& dialog_;
    HWND window_;
    std::mutex mutex_;
    std::deque<std::function<void()>> tasks_;
};

}  // namespace lc::platform
