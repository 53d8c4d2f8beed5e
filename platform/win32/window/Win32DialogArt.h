#pragma once

#include <string_view>

#include "platform/win32/window/WindowsApi.h"

namespace lc::platform {

// The font a dialog template names; the dialog units of its rectangles follow from it.
struct DialogFont {
    std::u16string_view face;
    int pointSize = 9;
    int weight = FW_NORMAL;
    int charset = DEFAULT_CHARSET;
};

// What a dialog built from a template draws besides its controls. The handles stay the caller's and
// must outlive the dialog.
struct Win32DialogArt {
    HBITMAP background = nullptr;  // scaled over the whole client area; none: the plain window colour
    HICON icon = nullptr;          // the template's icon controls and the window's large icon
    HICON smallIcon = nullptr;     // the caption's and the task bar's icon
    DialogFont font;
};

}  // namespace lc::platform
