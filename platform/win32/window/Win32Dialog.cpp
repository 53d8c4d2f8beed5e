#include "platform/win32/window/Win32Dialog.h"

#include <utility>

#include "platform/win32/WideChars.h"

namespace lc::platform {
namespace {

// The system menu's own commands keep the low four bits clear; ours are 0x10, 0x20 and so on.
constexpr WPARAM FirstMenuCommand = 0x10;
constexpr WPARAM SystemCommandMask = 0xFFF0;
// Lists open as far as the desktop's own drop-down lists do.
constexpr int ComboVisibleItems = 30;
constexpr COLORREF EditTextColour = RGB(255, 0, 0);

void FillCombo(HWND combo, std::span<const std::u16string_view> items) {
    for (std::u16string_view item : items) {
        const std::u16string terminated(item);
        SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(WideChars(terminated)));
    }
    SendMessageW(combo, CB_SETMINVISIBLE, ComboVisibleItems, 0);
}

}  // namespace

Win32Dialog::Win32Dialog(const resources::DialogTemplate& dialog, const Win32DialogArt& art, DialogRole role,
                         HWND owner)
    : template_(dialog),
      art_(art),
      role_(role),
      owner_(owner),
      background_(art.background),
      editBrush_(GetSysColorBrush(COLOR_WINDOW)) {
    const std::vector<WORD> bytes = BuildDialogTemplate(dialog, art.font, role);
    CreateDialogIndirectParamW(GetModuleHandleW(nullptr), reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
                               owner, &Win32Dialog::Procedure, reinterpret_cast<LPARAM>(this));
}

Win32Dialog::~Win32Dialog() {
    if (window_ != nullptr) {
        SetWindowLongPtrW(window_, DWLP_USER, 0);
        DestroyWindow(window_);
    }
}

HWND Win32Dialog::control(ControlId id) const {
    const resources::DialogControl* entry = templateControl(id);
    return entry != nullptr ? GetDlgItem(window_, id) : nullptr;
}

const resources::DialogControl* Win32Dialog::templateControl(ControlId id) const {
    for (const resources::DialogControl& control : template_.controls) {
        if (control.id == id) {
            return &control;
        }
    }
    return nullptr;
}

void Win32Dialog::setMessageHandler(UINT message, std::function<void(WPARAM, LPARAM)> handler) {
    if (handler) {
        handlers_[message] = std::move(handler);
    } else {
        handlers_.erase(message);
    }
}

void Win32Dialog::addSystemMenuItem(std::u16string_view text, std::function<void()> action) {
    HMENU menu = GetSystemMenu(window_, FALSE);
    if (menu == nullptr) {
        return;
    }
    if (menuActions_.empty()) {
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    }
    menuActions_.push_back(std::move(action));
    const std::u16string terminated(text);
    AppendMenuW(menu, MF_STRING, FirstMenuCommand * menuActions_.size(), WideChars(terminated));
}

void Win32Dialog::run() {
    ended_ = false;
    if (owner_ != nullptr) {
        EnableWindow(owner_, FALSE);
    }
    ShowWindow(window_, SW_SHOW);
    MSG message{};
    while (!ended_) {
        const BOOL got = GetMessageW(&message, nullptr, 0, 0);
        if (got <= 0) {
            // The thread is asked to end: the dialog ends and the request goes on to the outer loop.
            PostQuitMessage(got == 0 ? static_cast<int>(message.wParam) : 1);
            break;
        }
        if (!IsDialogMessageW(window_, &message)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    // The owner takes the activation back before the box disappears.
    if (owner_ != nullptr) {
        EnableWindow(owner_, TRUE);
    }
    ShowWindow(window_, SW_HIDE);
}

INT_PTR CALLBACK Win32Dialog::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        auto* dialog = reinterpret_cast<Win32Dialog*>(lParam);
        SetWindowLongPtrW(window, DWLP_USER, lParam);
        dialog->initialise(window);
        return TRUE;  // the dialog manager gives the focus to the first control in tab order
    }
    auto* dialog = reinterpret_cast<Win32Dialog*>(GetWindowLongPtrW(window, DWLP_USER));
    return dialog != nullptr ? dialog->handleMessage(message, wParam, lParam) : FALSE;
}

void Win32Dialog::initialise(HWND window) {
    window_ = window;
    for (const resources::DialogControl& control : template_.controls) {
        HWND item = GetDlgItem(window, control.id);
        if (control.kind == resources::ControlKind::Combo) {
            FillCombo(item, template_.comboItems(control.id));
        }
    }
    // Icon controls have no id to be found by: they take the icon in template order.
    HWND item = GetWindow(window, GW_CHILD);
    for (const resources::DialogControl& control : template_.controls) {
        if (control.kind == resources::ControlKind::Icon && art_.icon != nullptr) {
            SendMessageW(item, STM_SETICON, reinterpret_cast<WPARAM>(art_.icon), 0);
        }
        item = GetWindow(item, GW_HWNDNEXT);
    }
    if (role_ == DialogRole::MainWindow) {
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(art_.icon));
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(art_.smallIcon));
    }
    background_.fit(window);
}

INT_PTR Win32Dialog::handleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_COMMAND:
            if (onCommand(wParam)) {
                return TRUE;
            }
            break;
        case WM_SYSCOMMAND:
            if (onSystemCommand(wParam)) {
                return TRUE;
            }
            return FALSE;
        case WM_SIZE:
            background_.fit(window_);
            return FALSE;
        case WM_ERASEBKGND:
            if (eraseBackground(reinterpret_cast<HDC>(wParam))) {
                SetWindowLongPtrW(window_, DWLP_MSGRESULT, TRUE);
                return TRUE;
            }
            return FALSE;
        case WM_CTLCOLORSTATIC:
        case WM_CTLCOLOREDIT:
            return colourFor(message, reinterpret_cast<HDC>(wParam));
        default:
            break;
    }
    if (const auto handler = handlers_.find(message); handler != handlers_.end()) {
        // A copy: the handler may replace itself while it runs.
        const std::function<void(WPARAM, LPARAM)> run = handler->second;
        run(wParam, lParam);
        return TRUE;
    }
    return FALSE;
}

bool Win32Dialog::onCommand(WPARAM wParam) {
    const int id = LOWORD(wParam);
    const bool fromKeyboardOrButton = HIWORD(wParam) == BN_CLICKED;
    if ((id == IDOK || id == IDCANCEL) && fromKeyboardOrButton) {
        ended_ = true;
        return true;
    }
    return false;
}

bool Win32Dialog::onSystemCommand(WPARAM wParam) {
    const WPARAM command = wParam & SystemCommandMask;
    if (command == 0 || command % FirstMenuCommand != 0 || command / FirstMenuCommand > menuActions_.size()) {
        return false;
    }
    // A copy: the action may open a box whose messages reach this window again.
    const std::function<void()> action = menuActions_[command / FirstMenuCommand - 1];
    action();
    return true;
}

bool Win32Dialog::eraseBackground(HDC context) {
    if (!background_.hasPicture()) {
        return false;
    }
    // A check box asks the window to paint what lies behind it into its own rectangle: it gets
    // nothing, since it lies over the picture already painted and over its caption, a label that
    // must stay readable whichever of the two paints last.
    const HWND painted = WindowFromDC(context);
    return painted != nullptr && painted != window_ ? true : background_.erase(window_, context);
}

INT_PTR Win32Dialog::colourFor(UINT message, HDC context) {
    if (message == WM_CTLCOLOREDIT) {
        SetTextColor(context, EditTextColour);
        return reinterpret_cast<INT_PTR>(editBrush_);
    }
    if (!background_.hasPicture()) {
        return FALSE;
    }
    // Labels, check boxes, group boxes and disabled edits draw only their text and lines over the
    // picture the window has erased to, and over the neighbours they overlap.
    SetBkMode(context, TRANSPARENT);
    return reinterpret_cast<INT_PTR>(GetStockObject(NULL_BRUSH));
}

}  // namespace lc::platform
