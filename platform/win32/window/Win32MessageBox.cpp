#include "platform/win32/window/Win32MessageBox.h"

#include <utility>

namespace lc::platform {

Win32MessageBox::Win32MessageBox(std::u16string title, HWND owner)
    : title_(std::move(title)), owner_(owner) {}

void Win32MessageBox::show(const std::u16string& text) {
    MessageBoxW(owner_, reinterpret_cast<const wchar_t*>(text.c_str()),
                reinterpret_cast<const wchar_t*>(title_.c_str()), MB_OK | MB_ICONWARNING);
}

}  // namespace lc::platform
