#pragma once

namespace lc::demo {

// The demonstration panel's texts and measures, the same whichever toolkit draws it.
inline constexpr const char* PanelTitle = "Virtual logger";
inline constexpr const char* PresetsLabel = "Logger on the virtual USB bus:";
inline constexpr const char* PlugInCaption = "Plug in";
inline constexpr const char* UnplugCaption = "Unplug";
inline constexpr const char* FrameLogLabel = "Reports the logger received:";

// Every firmware update sends over a thousand frames; in a long demonstration the oldest lines go.
inline constexpr int FrameLogLines = 20000;
inline constexpr int LogRefreshMs = 50;
inline constexpr int PanelWidth = 480;
inline constexpr int NarrowestPanelWidth = 320;

}  // namespace lc::demo
