#include "tests/win32/window/WindowScript.h"

#include <gtest/gtest.h>

#include "tests/win32/window/MessagePump.h"

namespace lc::win32_test {
namespace {

// A thread timer's procedure learns nothing but the timer: one script runs at a time.
WindowScript* running = nullptr;

}  // namespace

WindowScript::WindowScript(HWND window, std::vector<Step> steps, std::chrono::milliseconds limit)
    : window_(window),
      steps_(std::move(steps)),
      deadline_(std::chrono::steady_clock::now() + limit),
      timer_(SetTimer(nullptr, 0, 20, &WindowScript::OnTimer)) {
    running = this;
}

WindowScript::~WindowScript() {
    KillTimer(nullptr, timer_);
    running = nullptr;
}

void CALLBACK WindowScript::OnTimer(HWND, UINT, UINT_PTR, DWORD) {
    if (running != nullptr) {
        running->tryStep();
    }
}

void WindowScript::tryStep() {
    // A step that opens a box runs the box's loop, which delivers this timer again: the step itself
    // is not tried again meanwhile, but the time limit still holds.
    if (std::chrono::steady_clock::now() >= deadline_) {
        giveUp();
        return;
    }
    if (inStep_ || finished()) {
        return;
    }
    inStep_ = true;
    if (steps_[next_]()) {
        ++next_;
    }
    inStep_ = false;
}

void WindowScript::giveUp() {
    ADD_FAILURE() << "step " << next_ + 1 << " of " << steps_.size() << " was not done in time";
    next_ = steps_.size();
    deadline_ = std::chrono::steady_clock::time_point::max();
    for (HWND box = OpenBoxOver(window_); box != nullptr; box = OpenBoxOver(window_)) {
        EndDialog(box, IDCANCEL);
        SendMessageW(box, WM_COMMAND, IDCANCEL, 0);
        PumpMessagesUntil([] { return false; }, std::chrono::milliseconds(50));
    }
    PostMessageW(window_, WM_COMMAND, IDCANCEL, 0);
}

}  // namespace lc::win32_test
