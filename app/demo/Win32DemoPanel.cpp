/*
 * Draws the demonstration panel with the Win32 API and routes its buttons, timers and bus lines to
 * PanelLoggers. The constructor creates the window with the object as creation data. Procedure
 * binds handle and object at WM_NCCREATE, forwards later messages to onMessage and unbinds them at
 * WM_NCDESTROY. WM_CREATE builds the controls and starts a timer that moves queued lines into the
 * list box on this thread. Placement feeds PlacePanel the monitor's work area, the window's frame
 * and its rightmost visible control, with measures scaled from 96 dots per inch.
 */
#include "app/demo/Win32DemoPanel.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/demo/PanelLook.h"
#include "platform/Text.h"
#include "sim/LoggerPresets.h"

namespace lc::demo {
namespace {

constexpr const wchar_t* ClassName = L"LoggerConfigDemoPanel";
// WS_THICKFRAME lets the panel be resized, and showBeside uses this same style to turn a client
// width into a frame width.
constexpr DWORD Style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_CLIPCHILDREN;
// Both timers are on the panel's own window, so onMessage tells them apart by wParam.
constexpr UINT_PTR LogRefreshTimer = 1;
constexpr UINT_PTR PlugInTimer = 2;
constexpr UINT ShowBesideMessage = WM_APP + 1;

enum ControlId : int { PresetsId = 101, PlugInId, UnplugId, FrameLogId };

// Measures at 96 dots per inch, scaled to the screen's.
constexpr int Margin = 8;
constexpr int Gap = 6;
constexpr int LabelHeight = 16;
constexpr int ComboHeight = 24;
constexpr int ComboListHeight = 200;
constexpr int ButtonWidth = 88;
constexpr int ButtonHeight = 26;
constexpr int FrameLogExtent = 1600;  // room for a full frame's payload in hex
// Room for both buttons side by side between the margins: 2·8 + 2·88 + 6 = 198 pixels at 96 dots
// per inch.
constexpr int LeastClientWidth = 2 * Margin + 2 * ButtonWidth + Gap;

// On Windows wchar_t is 16 bits wide, so each UTF-16 code unit copies into one wchar_t.
std::wstring Wide(std::string_view utf8) {
    const std::u16string text = platform::Utf8ToUtf16(utf8);
    return std::wstring(text.begin(), text.end());
}

// RECT's right and bottom are exclusive, as ScreenRect's are, so {10, 20, 110, 70} becomes width
// 100 and height 50.
ScreenRect ToScreenRect(const RECT& rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

void RegisterPanelClass(WNDPROC procedure) {
    // A function-local static is initialised once, so only the first panel registers the class and
    // later calls do nothing.
    static const ATOM registered = [procedure] {
        WNDCLASSEXW panelClass{};
        panelClass.cbSize = sizeof panelClass;
        panelClass.lpfnWndProc = procedure;
        panelClass.hInstance = GetModuleHandleW(nullptr);
        panelClass.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        panelClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        panelClass.lpszClassName = ClassName;
        return RegisterClassExW(&panelClass);
    }();
    static_cast<void>(registered);
}

// The font the system shows its messages in, at the screen's scale.
LOGFONTW SystemMessageFont() {
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    return metrics.lfMessageFont;
}

HFONT MessageFont() {
    const LOGFONTW font = SystemMessageFont();
    return CreateFontIndirectW(&font);
}

// A fixed-pitch font of the message font's height, so that the frames' columns line up.
HFONT FixedFont() {
    LOGFONTW font{};
    font.lfHeight = SystemMessageFont().lfHeight;
    font.lfWeight = FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    font.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    wcscpy_s(font.lfFaceName, L"Consolas");
    return CreateFontIndirectW(&font);
}

}  // namespace

Win32DemoPanel::Win32DemoPanel(sim::VirtualHidBus& bus, sim::VirtualHidBus::FrameObserver echo, HWND owner)
    : loggers_(bus, std::move(echo)), uiFont_(MessageFont()), logFont_(FixedFont()) {
    RegisterPanelClass(&Win32DemoPanel::Procedure);
    const int width = scaled(PanelWidth);
    // The window starts as a square of the panel's width until showBeside sizes it, and stays
    // hidden without WS_VISIBLE. This call sends WM_NCCREATE and WM_CREATE before returning, so
    // the fonts, initialised earlier, already exist for createControls.
    CreateWindowExW(0, ClassName, Wide(PanelTitle).c_str(), Style, CW_USEDEFAULT, CW_USEDEFAULT, width, width,
                    owner, nullptr, GetModuleHandleW(nullptr), this);
}

Win32DemoPanel::~Win32DemoPanel() {
    // window_ is null when the owner's destruction already took the panel with it.
    if (window_ != nullptr) {
        DestroyWindow(window_);
    }
    // The fonts go only after the window and the controls that use them.
    DeleteObject(uiFont_);
    DeleteObject(logFont_);
}

void Win32DemoPanel::plugIn() {
    const LRESULT preset = SendMessageW(presets_, CB_GETCURSEL, 0, 0);
    // CB_GETCURSEL returns the negative CB_ERR when nothing is selected; that case falls back to
    // the first preset.
    loggers_.plugIn(static_cast<std::size_t>(std::max<LRESULT>(preset, 0)));
    showWhetherPlugged();
}

void Win32DemoPanel::unplug() {
    loggers_.unplug();
    showWhetherPlugged();
}

void Win32DemoPanel::showBeside(HWND window) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    showBeside(window, ToScreenRect(monitor.rcWork));
}

void Win32DemoPanel::showBeside(HWND window, const ScreenRect& screen) {
    RECT frame{};
    GetWindowRect(window, &frame);
    POINT clientOrigin{0, 0};
    ClientToScreen(window, &clientOrigin);
    // Starts at the client area's left edge in screen coordinates, so a window with no visible
    // control leaves its whole client width free.
    LONG controlsRight = clientOrigin.x;
    for (HWND control = GetWindow(window, GW_CHILD); control != nullptr;
         control = GetWindow(control, GW_HWNDNEXT)) {
        RECT place{};
        // The control's own visibility: the window may not be shown yet.
        const bool shown = (GetWindowLongW(control, GWL_STYLE) & WS_VISIBLE) != 0;
        if (shown && GetWindowRect(control, &place)) {
            controlsRight = std::max(controlsRight, place.right);
        }
    }
    RECT least{0, 0, scaled(LeastClientWidth), 0};
    // Grows the scaled least client width by the panel's borders and caption into the least frame
    // width.
    AdjustWindowRectEx(&least, Style, FALSE, 0);
    const PanelPlacement placement =
        PlacePanel(screen, ToScreenRect(frame), controlsRight,
                   {scaled(PanelWidth), scaled(NarrowestPanelWidth), least.right - least.left});
    // Only moves the configuration window; when the panel goes over it, placement.window is the
    // unchanged frame.
    SetWindowPos(window, nullptr, placement.window.left, placement.window.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowPos(window_, nullptr, placement.panel.left, placement.panel.top, placement.panel.width,
                 placement.panel.height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

void Win32DemoPanel::showBesideOnceUp(HWND window) {
    besideWindow_ = window;
    // A posted message is handled only once a message loop dispatches this thread's queue, so
    // placement waits for the configuration window's loop.
    PostMessageW(window_, ShowBesideMessage, 0, 0);
}

void Win32DemoPanel::plugInAfter(int ms) {
    SetTimer(window_, PlugInTimer, static_cast<UINT>(ms), nullptr);
}

LRESULT CALLBACK Win32DemoPanel::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* panel = static_cast<Win32DemoPanel*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        panel->window_ = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(panel));
    }
    auto* panel = reinterpret_cast<Win32DemoPanel*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    // Messages that arrive before WM_NCCREATE, such as WM_GETMINMAXINFO, find no panel and get the
    // default handling.
    if (panel == nullptr) {
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if (message == WM_NCDESTROY) {
        // Gone with its owner or by the destructor: nothing is left to destroy.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        panel->window_ = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return panel->onMessage(message, wParam, lParam);
}

LRESULT Win32DemoPanel::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_CREATE:
            createControls();
            // Every 50 ms the lines PanelLoggers queued from any thread reach the list on this
            // one.
            SetTimer(window_, LogRefreshTimer, LogRefreshMs, nullptr);
            return 0;
        case WM_SIZE:
            layOut();
            return 0;
        case WM_TIMER:
            if (wParam == LogRefreshTimer) {
                showPendingLines();
            } else if (wParam == PlugInTimer) {
                // Window timers repeat, so killing it first makes the delayed plug-in happen once.
                KillTimer(window_, PlugInTimer);
                plugIn();
            }
            return 0;
        case ShowBesideMessage:
            showBeside(besideWindow_);
            return 0;
        case WM_COMMAND:
            if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == PlugInId) {
                plugIn();
            } else if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == UnplugId) {
                unplug();
            }
            return 0;
        case WM_CLOSE:
            // The demonstration ends with the configuration window; the panel only steps aside.
            ShowWindow(window_, SW_HIDE);
            // Passing WM_CLOSE to DefWindowProcW would destroy the window; returning here keeps
            // it.
            return 0;
        case WM_DESTROY:
            KillTimer(window_, LogRefreshTimer);
            KillTimer(window_, PlugInTimer);
            return 0;
        default:
            return DefWindowProcW(window_, message, wParam, lParam);
    }
}

void Win32DemoPanel::createControls() {
    const HINSTANCE instance = GetModuleHandleW(nullptr);
    const auto control = [&](const wchar_t* kind, const std::wstring& text, DWORD style, DWORD extended,
                             int id) {
        const HWND made =
            CreateWindowExW(extended, kind, text.c_str(), WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0, window_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), instance, nullptr);
        SendMessageW(made, WM_SETFONT, reinterpret_cast<WPARAM>(uiFont_), FALSE);
        return made;
    };
    presetsLabel_ = control(L"STATIC", Wide(PresetsLabel), SS_LEFT, 0, 0);
    presets_ = control(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 0, PresetsId);
    plugInButton_ = control(L"BUTTON", Wide(PlugInCaption), BS_PUSHBUTTON | WS_TABSTOP, 0, PlugInId);
    unplugButton_ = control(L"BUTTON", Wide(UnplugCaption), BS_PUSHBUTTON | WS_TABSTOP, 0, UnplugId);
    frameLogLabel_ = control(L"STATIC", Wide(FrameLogLabel), SS_LEFT, 0, 0);
    frameLog_ = control(L"LISTBOX", L"", WS_VSCROLL | WS_HSCROLL | LBS_NOINTEGRALHEIGHT | LBS_NOSEL,
                        WS_EX_CLIENTEDGE, FrameLogId);
    SendMessageW(frameLog_, WM_SETFONT, reinterpret_cast<WPARAM>(logFont_), FALSE);
    // Without a horizontal extent the list box's horizontal scroll bar has nothing to scroll to.
    SendMessageW(frameLog_, LB_SETHORIZONTALEXTENT, scaled(FrameLogExtent), 0);
    for (const sim::LoggerPreset& preset : sim::PresetCatalogue()) {
        SendMessageW(presets_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(preset.name).c_str()));
    }
    SendMessageW(presets_, CB_SETCURSEL, 0, 0);
    showWhetherPlugged();
}

void Win32DemoPanel::layOut() {
    RECT client{};
    GetClientRect(window_, &client);
    const int margin = scaled(Margin);
    const int gap = scaled(Gap);
    const int width = std::max(0, static_cast<int>(client.right) - 2 * margin);
    int top = margin;
    MoveWindow(presetsLabel_, margin, top, width, scaled(LabelHeight), TRUE);
    top += scaled(LabelHeight) + gap / 2;
    // A drop-down list's height includes its open list.
    MoveWindow(presets_, margin, top, width, scaled(ComboListHeight), TRUE);
    // Advances by the closed combo's height. At 96 dots per inch the label sits at 8, the combo at
    // 27, the buttons at 57, the log's label at 89 and the log at 108.
    top += scaled(ComboHeight) + gap;
    MoveWindow(plugInButton_, margin, top, scaled(ButtonWidth), scaled(ButtonHeight), TRUE);
    MoveWindow(unplugButton_, margin + scaled(ButtonWidth) + gap, top, scaled(ButtonWidth),
               scaled(ButtonHeight), TRUE);
    top += scaled(ButtonHeight) + gap;
    MoveWindow(frameLogLabel_, margin, top, width, scaled(LabelHeight), TRUE);
    top += scaled(LabelHeight) + gap / 2;
    MoveWindow(frameLog_, margin, top, width, std::max(0, static_cast<int>(client.bottom) - top - margin),
               TRUE);
}

void Win32DemoPanel::showPendingLines() {
    const std::vector<std::string> lines = loggers_.takeLines();
    if (lines.empty()) {
        return;
    }
    // With redrawing off, adding many lines costs one repaint instead of one each.
    SendMessageW(frameLog_, WM_SETREDRAW, FALSE, 0);
    for (const std::string& line : lines) {
        SendMessageW(frameLog_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(line).c_str()));
    }
    LRESULT count = SendMessageW(frameLog_, LB_GETCOUNT, 0, 0);
    // Index 0 is the oldest line, so a list of 20005 lines loses its first five.
    for (; count > FrameLogLines; --count) {
        SendMessageW(frameLog_, LB_DELETESTRING, 0, 0);
    }
    // The newest line in sight, as a log scrolls.
    SendMessageW(frameLog_, LB_SETTOPINDEX, static_cast<WPARAM>(count - 1), 0);
    SendMessageW(frameLog_, WM_SETREDRAW, TRUE, 0);
    // Turning redrawing back on does not repaint by itself, so the list is invalidated.
    InvalidateRect(frameLog_, nullptr, TRUE);
}

void Win32DemoPanel::showWhetherPlugged() {
    const bool plugged = loggers_.plugged();
    EnableWindow(presets_, !plugged);  // the combo names the logger that is in
    EnableWindow(plugInButton_, !plugged);
    EnableWindow(unplugButton_, plugged);
}

int Win32DemoPanel::scaled(int pixels) const {
    const HDC screen = GetDC(nullptr);
    const int dotsPerInch = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // MulDiv rounds the product over 96: at 120 dots per inch scaled(8) gives 10 and scaled(480)
    // gives 600.
    return MulDiv(pixels, dotsPerInch, 96);
}

}  // namespace lc::demo
