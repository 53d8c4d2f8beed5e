/*
 * Computes PlacePanel's frames: the panel goes beside the window, the pair shifted left to fit,
 * when the room there holds its narrowest and minimum widths; otherwise it goes over the window
 * from freeColumnLeft rightwards.
 */
#include "app/demo/PanelPlacement.h"

#include <algorithm>

namespace lc::demo {
namespace {

constexpr int GapToWindow = 8;

// The top of a frame of this height within the screen, as near to top as it can be.
int TopOnScreen(const ScreenRect& screen, int top, int height) {
    // Example: screen top 0 and height 864 with frame top 700 and height 400 give min(700, 464),
    // so 464.
    return std::max(screen.top, std::min(top, screen.bottom() - height));
}

}  // namespace

PanelPlacement PlacePanel(const ScreenRect& screen, const ScreenRect& windowFrame, int freeColumnLeft,
                          const PanelWidths& widths) {
    const int height = std::min(windowFrame.height, screen.height);
    const int top = TopOnScreen(screen, windowFrame.top, height);
    const int besideWidth = std::min(widths.wanted, screen.width - windowFrame.width - GapToWindow);
    if (besideWidth >= std::max(widths.narrowest, widths.minimum)) {
        const int pairWidth = windowFrame.width + GapToWindow + besideWidth;
        // Example: a 1536-wide screen, a 1000-wide window at left 200 and 480 wanted give a
        // 1488-wide pair moved left to 48, with the panel starting at 1056.
        const int pairLeft = std::max(screen.left, std::min(windowFrame.left, screen.right() - pairWidth));
        const ScreenRect window{pairLeft, TopOnScreen(screen, windowFrame.top, windowFrame.height),
                                windowFrame.width, windowFrame.height};
        const ScreenRect panel{pairLeft + windowFrame.width + GapToWindow, window.top, besideWidth,
                               std::min(window.height, screen.bottom() - window.top)};
        return {window, panel, true};
    }
    const int right = std::min(windowFrame.right(), screen.right());
    const int width = std::min(screen.width, std::max(right - freeColumnLeft, widths.minimum));
    const int left = std::max(screen.left, right - width);
    return {windowFrame, ScreenRect{left, top, width, height}, false};
}

}  // namespace lc::demo
