#include <QCoreApplication>
#include <QDialog>
#include <QTimer>
#include <csignal>
#include <optional>
#include <string>
#include <vector>

#include "app/demo/DemoOptions.h"
#include "app/demo/DemoPanel.h"
#include "app/demo/DemoRun.h"
#include "app/demo/MadeUpFirmware.h"
#include "app/main/ConfigurationTool.h"
#include "app/main/ConfigurationWindow.h"
#include "sim/UsbPacedHid.h"
#include "sim/VirtualHidBus.h"

int main(int argc, char** argv) {
    using namespace lc;
    // A reader that stops reading the frame lines (`| head`) must not end the demonstration.
    std::signal(SIGPIPE, SIG_IGN);

    // Declared first, so that the window's link worker has ended before the bus goes.
    sim::VirtualHidBus bus;
    sim::UsbPacedHid usb(bus);
    const MessageOutput messages =
        demo::MessagesOnStandardError() ? MessageOutput::StandardError : MessageOutput::Boxes;
    demo::DemoOptions options;
    const auto readOptions = [&options]() -> std::optional<int> {
        std::vector<std::string> arguments;
        for (const QString& argument : QCoreApplication::arguments()) {
            arguments.push_back(argument.toStdString());
        }
        options = demo::ParseDemoOptions(arguments, "Qt's own options are taken too.");
        return demo::ExitForOptions(options);
    };
    return RunConfigurationTool(argc, argv, messages, readOptions, [&] {
        platform::HidAccess& link = options.instantLogger ? static_cast<platform::HidAccess&>(bus) : usb;
        // Made only once the tool may run: a refused second copy writes no image files.
        ConfigurationWindow window(link, demo::MadeUpFirmwareImages(), messages);
        // After the window: a child of its dialog, it must go first.
        demo::DemoPanel panel(bus, demo::EchoLine, &window.dialog());
        QDialog& dialog = window.dialog();
        // Once the window is up, the panel can go beside it.
        QTimer::singleShot(0, &panel, [&] { panel.showBeside(dialog); });
        QTimer::singleShot(demo::PlugInDelayMs, &panel, [&] { panel.plugIn(); });
        if (options.quitAfterMs) {
            QTimer::singleShot(*options.quitAfterMs, &dialog, &QDialog::reject);
        }
        window.run();
    });
}
