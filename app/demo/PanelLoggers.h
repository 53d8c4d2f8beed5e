#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "app/demo/PendingLines.h"
#include "sim/VirtualHidBus.h"

namespace lc::demo {

// What the demonstration's panel does on the virtual bus, whatever toolkit draws it: plugs the chosen
// preset's logger in and out, and takes the bus's lines for the panel's log.
class PanelLoggers {
  public:
    // Takes the bus's lines; every line also goes to echo, on the thread that reports it (the link
    // worker's, for frames).
    PanelLoggers(sim::VirtualHidBus& bus, sim::VirtualHidBus::FrameObserver echo);
    // Hands the bus's lines back to echo alone.
    ~PanelLoggers();
    PanelLoggers(const PanelLoggers&) = delete;
    PanelLoggers& operator=(const PanelLoggers&) = delete;

    // The preset's logger: plugged in when first chosen, plugged back in afterwards, so that a logger
    // keeps what was written to it. Nothing happens while a logger is in.
    void plugIn(std::size_t preset);
    void unplug();
    bool plugged() const { return plugged_ != nullptr; }

    // The lines reported since the last call, oldest first, for the UI thread to show.
    std::vector<std::string> takeLines() { return pendingLines_.takeAll(); }

  private:
    void takeLine(const std::string& line);

    sim::VirtualHidBus& bus_;
    sim::VirtualHidBus::FrameObserver echo_;
    PendingLines pendingLines_;
    // Per preset, its logger once it was first plugged in; the bus owns them.
    std::vector<sim::VirtualLogger*> loggers_;
    sim::VirtualLogger* plugged_ = nullptr;
};

}  // namespace lc::demo
