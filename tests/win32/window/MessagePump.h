#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "platform/win32/window/WindowsApi.h"

namespace lc::win32_test {

// Runs the thread's messages until done() holds or the time is up; says whether done() held.
inline bool PumpMessagesUntil(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) {
            return false;
        }
        MSG message{};
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
        Sleep(5);
    }
    return true;
}

inline std::u16string TextOf(HWND window) {
    wchar_t text[512] = {};
    GetWindowTextW(window, text, 512);
    return std::u16string(reinterpret_cast<const char16_t*>(text));
}

// The visible dialog box of this thread that owner owns (a message box, the About box); nullptr
// while there is none.
inline HWND OpenBoxOver(HWND owner) {
    struct Search {
        HWND owner;
        HWND box;
    } search{owner, nullptr};
    EnumThreadWindows(
        GetCurrentThreadId(),
        [](HWND window, LPARAM found) -> BOOL {
            auto& wanted = *reinterpret_cast<Search*>(found);
            wchar_t kind[16] = {};
            GetClassNameW(window, kind, 16);
            if (std::wstring(kind) == L"#32770" && IsWindowVisible(window) &&
                GetWindow(window, GW_OWNER) == wanted.owner) {
                wanted.box = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.box;
}

// A key pressed on a control, as the keyboard would deliver it through the thread's loop.
inline void PressKey(HWND control, WPARAM key) {
    PostMessageW(control, WM_KEYDOWN, key, 1);
    PostMessageW(control, WM_KEYUP, key, 0xC0000001);
}

// Characters typed into a control, each through the thread's loop.
inline void Type(HWND control, std::u16string_view text) {
    for (char16_t character : text) {
        PostMessageW(control, WM_CHAR, character, 1);
    }
}

}  // namespace lc::win32_test
