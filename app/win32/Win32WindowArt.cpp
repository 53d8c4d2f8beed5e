/*
 * Loads the background bitmap and the application icon at the system's large and small icon sizes
 * from the program's resources. It pairs them with each template's font and frees them on
 * destruction.
 */
#include "app/win32/Win32WindowArt.h"

#include "app/win32/ResourceIds.h"

namespace lc {
namespace {

// The configuration window's font: 宋体 at 12 points, in the GB2312 character set.
constexpr platform::DialogFont WindowFont{u"宋体", 12, FW_NORMAL, GB2312_CHARSET};
// The About box's: the system's dialog font at 9 points.
constexpr platform::DialogFont AboutBoxFont{u"MS Shell Dlg", 9, FW_NORMAL, DEFAULT_CHARSET};

HICON LoadIconOfSize(int size) {
    return static_cast<HICON>(
        LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(LOGGER_ICON), IMAGE_ICON, size, size, 0));
}

}  // namespace

Win32WindowArt::Win32WindowArt() {
    window_.background =
        static_cast<HBITMAP>(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(LOGGER_BACKGROUND),
                                        IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    window_.icon = LoadIconOfSize(GetSystemMetrics(SM_CXICON));
    window_.smallIcon = LoadIconOfSize(GetSystemMetrics(SM_CXSMICON));
    window_.font = WindowFont;
    // The About box borrows the window's icon handles, so the destructor frees only window_'s and
    // each icon is destroyed once.
    aboutBox_ = platform::Win32DialogArt{nullptr, window_.icon, window_.smallIcon, AboutBoxFont};
}

Win32WindowArt::~Win32WindowArt() {
    // LoadImageW yields null on failure, so each handle is checked before being freed.
    if (window_.background != nullptr) {
        DeleteObject(window_.background);
    }
    for (HICON icon : {window_.icon, window_.smallIcon}) {
        if (icon != nullptr) {
            DestroyIcon(icon);
        }
    }
}

}  // namespace lc
