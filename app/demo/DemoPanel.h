#pragma once

#include <QTimer>
#include <QWidget>

#include "app/demo/PanelLoggers.h"
#include "sim/VirtualHidBus.h"

class QComboBox;
class QPlainTextEdit;
class QPushButton;

namespace lc::demo {

// The demonstration's own window beside the configuration window: which virtual logger to plug into
// the bus, plugging it in and out, and a log of every frame the loggers receive.
class DemoPanel : public QWidget {
  public:
    // Takes the bus's lines for its log; every line also goes to echo, on the thread that reports it
    // (the link worker's, for frames). With an owner the panel is a window of the owner's, so that
    // the owner's modal run leaves it usable.
    DemoPanel(sim::VirtualHidBus& bus, sim::VirtualHidBus::FrameObserver echo, QWidget* owner = nullptr);
    // Hands the bus's lines back to echo alone.
    ~DemoPanel() override = default;
    DemoPanel(const DemoPanel&) = delete;
    DemoPanel& operator=(const DemoPanel&) = delete;

    // The chosen preset's logger: plugged in when first chosen, plugged back in afterwards, so that a
    // logger keeps what was written to it.
    void plugIn();
    void unplug();
    // Shows the panel wholly on the screen, as tall as the shown window: at its right where both fit,
    // otherwise over its right part (see PlacePanel). The screen is the window's unless given.
    void showBeside(QWidget& window);
    void showBeside(QWidget& window, const QRect& screen);

  private:
    void showPendingLines();
    void showWhetherPlugged();

    PanelLoggers loggers_;
    QComboBox* presets_;
    QPushButton* plugInButton_;
    QPushButton* unplugButton_;
    QPlainTextEdit* frameLog_;
    QTimer logRefresh_;
};

}  // namespace lc::demo
