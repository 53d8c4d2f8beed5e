#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "platform/Controls.h"
#include "platform/win32/window/InMemoryTemplate.h"
#include "platform/win32/window/ScaledBackground.h"
#include "platform/win32/window/Win32DialogArt.h"
#include "vocabulary/DialogTemplate.h"

namespace lc::platform {

// A fixed-size dialog that the dialog manager builds from a template: every control at its place in
// dialog units of the template's font, each combo filled with its list and nothing selected, the
// background picture under the controls, the edits' texts in red. Labels, check boxes, group boxes
// and disabled edits are transparent: what changes under them is repainted by invalidating the
// window's area under the control. The window exists from
// construction, hidden; run() shows it and returns once it has ended.
// Enter ends it like OK and Esc like Cancel, wherever the focus is, unless a push button has the
// focus, which Enter then presses: the dialog manager's own keyboard rules.
class Win32Dialog {
  public:
    // owner: the window a box is modal over; none for the main window.
    Win32Dialog(const resources::DialogTemplate& dialog, const Win32DialogArt& art, DialogRole role,
                HWND owner = nullptr);
    ~Win32Dialog();
    Win32Dialog(const Win32Dialog&) = delete;
    Win32Dialog& operator=(const Win32Dialog&) = delete;

    HWND handle() const { return window_; }
    // The first control with this id; nullptr when the template has none.
    HWND control(ControlId id) const;
    // The template's entry of that control; nullptr when there is none.
    const resources::DialogControl* templateControl(ControlId id) const;

    // What a message to the window does besides the dialog's own handling (WM_COMMAND, WM_TIMER,
    // a private message); an empty handler removes it.
    void setMessageHandler(UINT message, std::function<void(WPARAM, LPARAM)> handler);
    // An item of the window's system menu, below a separator before the first one.
    void addSystemMenuItem(std::u16string_view text, std::function<void()> action);

    // Shows the dialog, modal over its owner, and runs the thread's messages until it ends.
    void run();

  private:
    static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR handleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void initialise(HWND window);
    bool onCommand(WPARAM wParam);
    bool onSystemCommand(WPARAM wParam);
    bool eraseBackground(HDC context);
    INT_PTR colourFor(UINT message, HDC context);

    const resources::DialogTemplate& template_;
    const Win32DialogArt& art_;
    DialogRole role_;
    HWND owner_;
    HWND window_ = nullptr;
    ScaledBackground background_;
    HBRUSH editBrush_;
    std::map<UINT, std::function<void(WPARAM, LPARAM)>> handlers_;
    std::vector<std::function<void()>> menuActions_;
    bool ended_ = false;
};

}  // namespace lc::platform
