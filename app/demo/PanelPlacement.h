#pragma once

namespace lc::demo {

// A rectangle of the screen in its logical pixels, by its top left corner and size.
struct ScreenRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width; }   // the first column past it
    int bottom() const { return top + height; }  // the first row below it
    bool operator==(const ScreenRect&) const = default;
};

// Where the demonstration's panel goes for a window on a screen, all in the screen's logical pixels
// (at 125 % scaling a 1920 × 1080 screen is 1536 × 864 of them).
struct PanelPlacement {
    ScreenRect window;  // the window's frame, moved left (or up) where that lets the pair fit
    ScreenRect panel;   // the panel's frame, always wholly within the screen's available area
    bool beside;        // beside the window; otherwise over the window's right part
};

struct PanelWidths {
    int wanted;     // the panel's width where there is room
    int narrowest;  // the narrowest it may be beside the window
    int minimum;    // the least its contents take
};

// Beside the window where both fit (the window moved left as far as it must); otherwise over the
// window's empty right part, from freeColumnLeft (the pictures' column right of the controls) to the
// window's or the screen's right edge, and wider leftwards only as far as the panel's contents need.
PanelPlacement PlacePanel(const ScreenRect& screen, const ScreenRect& windowFrame, int freeColumnLeft,
                          const PanelWidths& widths);

}  // namespace lc::demo
