/*
 * Keeps a copy of the picture stretched to the client size and a pattern brush made from it. fit
 * rebuilds both, erase fills the client area with the brush, and release frees the two GDI objects
 * before each rebuild and in the destructor. The picture handed in is never deleted here.
 */
#include "platform/win32/window/ScaledBackground.h"

namespace lc::platform {

ScaledBackground::~ScaledBackground() {
    release();
}

void ScaledBackground::release() {
    if (brush_ != nullptr) {
        DeleteObject(brush_);
        brush_ = nullptr;
    }
    if (scaled_ != nullptr) {
        DeleteObject(scaled_);
        scaled_ = nullptr;
    }
}

void ScaledBackground::fit(HWND window) {
    // The old objects go first, so a fit that stops early leaves no brush and erase returns false.
    release();
    BITMAP source{};
    RECT client{};
    if (picture_ == nullptr || GetObjectW(picture_, sizeof source, &source) == 0 ||
        !GetClientRect(window, &client) || client.right <= 0 || client.bottom <= 0) {
        return;
    }
    HDC screen = GetDC(window);
    HDC from = CreateCompatibleDC(screen);
    HDC to = CreateCompatibleDC(screen);
    scaled_ = CreateCompatibleBitmap(screen, client.right, client.bottom);
    HGDIOBJ oldFrom = SelectObject(from, picture_);
    HGDIOBJ oldTo = SelectObject(to, scaled_);
    // HALFTONE averages source pixels, so a shrunken picture does not drop rows; it needs the
    // brush origin reset afterwards.
    SetStretchBltMode(to, HALFTONE);
    SetBrushOrgEx(to, 0, 0, nullptr);
    StretchBlt(to, 0, 0, client.right, client.bottom, from, 0, 0, source.bmWidth, source.bmHeight, SRCCOPY);
    // The bitmaps are selected out before their contexts are deleted, and before the scaled copy
    // becomes a brush.
    SelectObject(to, oldTo);
    SelectObject(from, oldFrom);
    DeleteDC(to);
    DeleteDC(from);
    ReleaseDC(window, screen);
    brush_ = CreatePatternBrush(scaled_);
}

bool ScaledBackground::erase(HWND window, HDC context) const {
    if (brush_ == nullptr) {
        return false;
    }
    RECT client{};
    GetClientRect(window, &client);
    // The pattern's origin sits at the client corner, so the brush lines up with the picture it
    // was cut from.
    SetBrushOrgEx(context, 0, 0, nullptr);
    FillRect(context, &client, brush_);
    return true;
}

}  // namespace lc::platform
