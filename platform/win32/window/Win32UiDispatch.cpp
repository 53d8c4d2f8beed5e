#include "platform/win32/window/Win32UiDispatch.h"

#include <utility>

namespace lc::platform {
namespace {

constexpr UINT WorkPosted = WM_APP + 1;

}  // namespace

Win32UiDispatch::Win32UiDispatch(Win32Dialog& dialog) : dialog_(dialog), window_(dialog.handle()) {
    dialog_.setMessageHandler(WorkPosted, [this](WPARAM, LPARAM) { runPending(); });
}

Win32UiDispatch::~Win32UiDispatch() {
    dialog_.setMessageHandler(WorkPosted, nullptr);
}

void Win32UiDispatch::post(std::function<void()> task) {
    {
        const std::lock_guard lock(mutex_);
        tasks_.push_back(std::move(task));
    }
    PostMessageW(window_, WorkPosted, 0, 0);
}

void Win32UiDispatch::runPending() {
    // One task per message, in the order posted: a task that opens a message box lets the next
    // message's task run in the box's loop, as work queued on the thread does.
    std::function<void()> task;
    {
        const std::lock_guard lock(mutex_);
        if (tasks_.empty()) {
            return;
        }
        task = std::move(tasks_.front());
        tasks_.pop_front();
    }
    task();
}

}  // namespace lc::platform
