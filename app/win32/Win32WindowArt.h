#pragma once

#include "platform/win32/window/Win32DialogArt.h"

namespace lc {

// The configuration window's background, the application icon and the templates' fonts, loaded from
// the program's own resources for the life of the window.
class Win32WindowArt {
  public:
    Win32WindowArt();
    ~Win32WindowArt();
    Win32WindowArt(const Win32WindowArt&) = delete;
    Win32WindowArt& operator=(const Win32WindowArt&) = delete;

    const platform::Win32DialogArt& window() const { return window_; }
    // The About box: the same icon on the plain window colour, in the box's own font.
    const platform::Win32DialogArt& aboutBox() const { return aboutBox_; }

  private:
    platform::Win32DialogArt window_;
    platform::Win32DialogArt aboutBox_;
};

}  // namespace lc
