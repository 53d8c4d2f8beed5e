#pragma once

// <windows.h> names MessageBox as a macro, which would rename the platform's own MessageBox class in
// every file that sees this header after it.
#include <windows.h>
#undef MessageBox

#include "app/demo/PanelLoggers.h"
#include "app/demo/PanelPlacement.h"
#include "sim/VirtualHidBus.h"

namespace lc::demo {

// The demonstration's own window beside the configuration window on Windows: which virtual logger to
// plug into the bus, plugging it in and out, and a log of every frame the loggers receive. Lives on
// the thread that runs the configuration window's message loop.
class Win32DemoPanel {
  public:
    // Takes the bus's lines for its log; every line also goes to echo, on the thread that reports it
    // (the link worker's, for frames). With an owner the panel stays above it, and the owner's modal
    // loop serves the panel too.
    Win32DemoPanel(sim::VirtualHidBus& bus, sim::VirtualHidBus::FrameObserver echo, HWND owner = nullptr);
    ~Win32DemoPanel();
    Win32DemoPanel(const Win32DemoPanel&) = delete;
    Win32DemoPanel& operator=(const Win32DemoPanel&) = delete;

    // The chosen preset's logger in, or out, as the panel's buttons do it.
    void plugIn();
    void unplug();
    // Shows the panel wholly on the screen, as tall as the window: at its right where both fit,
    // otherwise over its right part (see PlacePanel). The screen is the window's work area unless
    // given.
    void showBeside(HWND window);
    void showBeside(HWND window, const ScreenRect& screen);
    // The same from the message loop that runs the window, once it has come up.
    void showBesideOnceUp(HWND window);
    // Plugs the chosen preset's logger in after ms, from the message loop, as a technician would.
    void plugInAfter(int ms);

    HWND handle() const { return window_; }

  private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void createControls();
    void layOut();
    void showPendingLines();
    void showWhetherPlugged();
    int scaled(int pixels) const;

    PanelLoggers loggers_;
    HWND window_ = nullptr;
    HWND presets_ = nullptr;
    HWND plugInButton_ = nullptr;
    HWND unplugButton_ = nullptr;
    HWND frameLog_ = nullptr;
    HWND presetsLabel_ = nullptr;
    HWND frameLogLabel_ = nullptr;
    HWND besideWindow_ = nullptr;
    HFONT uiFont_;
    HFONT logFont_;
};

}  // namespace lc::demo
