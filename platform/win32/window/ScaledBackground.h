#pragma once

#include "platform/win32/window/WindowsApi.h"

namespace lc::platform {

// The background picture scaled once to the window's client area, kept as a brush: the window erases
// with it, and a label, check box or group box over the picture fills its own background with the
// same brush shifted to its place, so its text lies on the picture behind it.
class ScaledBackground {
  public:
    explicit ScaledBackground(HBITMAP picture) : picture_(picture) {}
    ~ScaledBackground();
    ScaledBackground(const ScaledBackground&) = delete;
    ScaledBackground& operator=(const ScaledBackground&) = delete;

    // Scales the picture to the window's client area; again whenever that changes.
    void fit(HWND window);
    // Paints the window's client area; false without a picture.
    bool erase(HWND window, HDC context) const;
    // The brush for a control of window drawing on context, aligned to the window; nullptr without
    // a picture.
    HBRUSH brushFor(HWND window, HWND control, HDC context) const;

  private:
    void release();

    HBITMAP picture_;
    HBITMAP scaled_ = nullptr;
    HBRUSH brush_ = nullptr;
};

}  // namespace lc::platform
