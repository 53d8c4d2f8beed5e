/*
 * Converts the stored title and each given text to wide strings for MessageBoxW, which returns
 * only once the box is dismissed.
 */
#include "platform/win32/window/Win32MessageBox.h"

#include <utility>

#include "platform/win32/WideChars.h"

namespace lc::platform {

Win32MessageBox::Win32MessageBox(std::u16string title, HWND owner)
    : title_(std::move(title)), owner_(owner) {}

void Win32MessageBox::show(const std::u16string& text) {
    MessageBoxW(owner_, WideChars(text), WideChars(title_), MB_OK | MB_ICONWARNING);
}

}  // namespace lc::platform
