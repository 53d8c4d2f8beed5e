#include "app/demo/PanelLoggers.h"

#include <utility>

#include "sim/LoggerPresets.h"

namespace lc::demo {

PanelLoggers::PanelLoggers(sim::VirtualHidBus& bus, sim::VirtualHidBus::FrameObserver echo)
    : bus_(bus), echo_(std::move(echo)), loggers_(sim::PresetCatalogue().size(), nullptr) {
    bus_.setFrameObserver([this](const std::string& line) { takeLine(line); });
}

PanelLoggers::~PanelLoggers() {
    // The bus reports under its lock, so no line is on its way here once this returns.
    bus_.setFrameObserver(echo_);
}

void PanelLoggers::plugIn(std::size_t preset) {
    if (plugged_ != nullptr) {
        return;
    }
    if (loggers_[preset] == nullptr) {
        loggers_[preset] = &bus_.plugIn(sim::PresetCatalogue()[preset].describe());
    } else {
        bus_.plugBackIn(*loggers_[preset]);
    }
    plugged_ = loggers_[preset];
}

void PanelLoggers::unplug() {
    if (plugged_ == nullptr) {
        return;
    }
    bus_.unplug(*plugged_);
    plugged_ = nullptr;
}

void PanelLoggers::takeLine(const std::string& line) {
    if (echo_) {
        echo_(line);
    }
    // The panel belongs to the UI thread; the line may come from the link worker.
    pendingLines_.add(line);
}

}  // namespace lc::demo
