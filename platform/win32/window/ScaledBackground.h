#pragma once

#include "platform/win32/window/WindowsApi.h"

namespace lc::platform {

// The background picture scaled once to the window's client area, kept as a brush the window erases
// with.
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
    bool hasPicture() const { return brush_ != nullptr; }

  private:
    void release();

    HBITMAP picture_;
    HBITMAP scaled_ = nullptr;
    HBRUSH brush_ = nullptr;
};

}  // namespace lc::platform
