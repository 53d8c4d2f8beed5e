/*
 * A separate top-level window beside the demonstration's main window, from which virtual loggers
 * from the preset catalogue are plugged in and out, and in which the reports they exchange are
 * shown. Plugging and unplugging go through loggers_, after which showWhetherPlugged sets the
 * controls to match. A timer moves the lines gathered by loggers_ into the log every LogRefreshMs.
 * showBeside moves the main window and places the panel from PlacePanel's result, reading the main
 * window's frame, which must already be drawn.
 */
#include "app/demo/DemoPanel.h"

#include <QComboBox>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "app/demo/PanelLook.h"
#include "app/demo/PanelPlacement.h"
#include "sim/LoggerPresets.h"

namespace lc::demo {
namespace {

// Long preset names must not make the panel too wide for the pictures' column.
constexpr int PresetNameShownLength = 12;

ScreenRect ToScreenRect(const QRect& rect) {
    return {rect.left(), rect.top(), rect.width(), rect.height()};
}

QRect ToQRect(const ScreenRect& rect) {
    return QRect(rect.left, rect.top, rect.width, rect.height);
}

}  // namespace

DemoPanel::DemoPanel(sim::VirtualHidBus& bus, sim::VirtualHidBus::FrameObserver echo, QWidget* owner)
    : QWidget(owner, Qt::Window),
      loggers_(bus, std::move(echo)),
      presets_(new QComboBox),
      plugInButton_(new QPushButton(QString::fromUtf8(PlugInCaption))),
      unplugButton_(new QPushButton(QString::fromUtf8(UnplugCaption))),
      frameLog_(new QPlainTextEdit) {
    setWindowTitle(QString::fromUtf8(PanelTitle));
    // The combo is sized to PresetNameShownLength characters rather than to the longest preset
    // name.
    presets_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    presets_->setMinimumContentsLength(PresetNameShownLength);
    for (const sim::LoggerPreset& preset : sim::PresetCatalogue()) {
        presets_->addItem(QString::fromUtf8(preset.name));
    }
    frameLog_->setReadOnly(true);
    // The log keeps at most FrameLogLines lines and drops the oldest first, so a long run cannot
    // grow it without bound.
    frameLog_->setMaximumBlockCount(FrameLogLines);
    frameLog_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    frameLog_->setLineWrapMode(QPlainTextEdit::NoWrap);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(plugInButton_);
    buttons->addWidget(unplugButton_);
    buttons->addStretch();
    // The widgets made with new become the panel's children through this layout, and the panel
    // deletes them with itself.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromUtf8(PresetsLabel)));
    layout->addWidget(presets_);
    layout->addLayout(buttons);
    layout->addWidget(new QLabel(QString::fromUtf8(FrameLogLabel)));
    layout->addWidget(frameLog_, 1);

    connect(plugInButton_, &QPushButton::clicked, this, [this] { plugIn(); });
    connect(unplugButton_, &QPushButton::clicked, this, [this] { unplug(); });
    // Called before any click, so the controls start out matching whether a logger is already
    // plugged in.
    showWhetherPlugged();
    connect(&logRefresh_, &QTimer::timeout, this, [this] { showPendingLines(); });
    // Lines reach the log in batches on each tick rather than as each report passes.
    logRefresh_.start(LogRefreshMs);
}

void DemoPanel::plugIn() {
    // The combo's rows were added in PresetCatalogue's order, so its index picks the same preset.
    loggers_.plugIn(static_cast<std::size_t>(presets_->currentIndex()));
    showWhetherPlugged();
}

void DemoPanel::unplug() {
    loggers_.unplug();
    showWhetherPlugged();
}

void DemoPanel::showBeside(QWidget& window) {
    showBeside(window, window.screen()->availableGeometry());
}

void DemoPanel::showBeside(QWidget& window, const QRect& screen) {
    // The panel's frame is taken to be as thick as the window's, which the desktop has drawn by now.
    const QMargins frameMargins(window.geometry().left() - window.frameGeometry().left(),
                                window.geometry().top() - window.frameGeometry().top(),
                                window.frameGeometry().right() - window.geometry().right(),
                                window.frameGeometry().bottom() - window.geometry().bottom());
    // The rightmost edge of the window's visible direct children, in window coordinates; the panel
    // may begin one pixel past it, mapped to a screen x.
    int controlsRight = 0;
    for (const QWidget* control : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->isVisible()) {
            controlsRight = std::max(controlsRight, control->geometry().right());
        }
    }
    // The narrowest panel PlacePanel may choose includes the frame, since it works in frame
    // rectangles.
    const int minimum = minimumSizeHint().width() + frameMargins.left() + frameMargins.right();
    const PanelPlacement placement = PlacePanel(ToScreenRect(screen), ToScreenRect(window.frameGeometry()),
                                                window.mapToGlobal(QPoint(controlsRight + 1, 0)).x(),
                                                {PanelWidth, NarrowestPanelWidth, minimum});
    window.move(placement.window.left, placement.window.top);
    // placement.panel is a frame rectangle while setGeometry sets the client area, so the margins
    // are taken off first.
    setGeometry(ToQRect(placement.panel).marginsRemoved(frameMargins));
    show();
}

void DemoPanel::showPendingLines() {
    for (const std::string& line : loggers_.takeLines()) {
        frameLog_->appendPlainText(QString::fromStdString(line));
    }
}

void DemoPanel::showWhetherPlugged() {
    const bool plugged = loggers_.plugged();
    presets_->setEnabled(!plugged);  // the combo names the logger that is in
    plugInButton_->setEnabled(!plugged);
    unplugButton_->setEnabled(plugged);
}

}  // namespace lc::demo
