#pragma once

#include <string>

#include "platform/MessageBox.h"
#include "platform/win32/window/WindowsApi.h"

namespace lc::platform {

// A modal warning box with an OK button (MessageBoxW) over the window, or alone before the window
// exists. Its own message loop still delivers the window's timer messages and posted work.
class Win32MessageBox : public MessageBox {
  public:
    Win32MessageBox(std::u16string title, HWND owner);

    void show(const std::u16string& text) override;

  private:
    std::u16string title_;
    HWND owner_;
};

}  // namespace lc::platform
