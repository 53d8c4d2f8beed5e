/*
 * Parses the command line and checks that the machine can convert the loggers' texts. It then
 * builds a headless tool over either a virtual bus or the USB loggers, and runs the one command
 * chosen. The stop flag is handed to StopOnRequest before the tool exists. Outside the
 * demonstration, the instance name is claimed before any logger is opened. LoggersUntilStop is
 * told the window's session right after the window is made, so a firmware transfer can hold back a
 * stop. Held-back messages are told once the command returns, and its status becomes the exit
 * code.
 */
#include <CLI/CLI.hpp>
#include <atomic>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/batch/HeadlessWindow.h"
#include "app/cli/Commands.h"
#include "app/cli/Interruption.h"
#include "app/cli/Machine.h"
#include "app/demo/MadeUpFirmware.h"
#include "app/main/FirmwareFolders.h"
#include "app/main/StartUp.h"
#include "platform/CodePage936.h"
#include "platform/Console.h"
#include "platform/headless/StderrMessageBox.h"
#include "sim/BlockFields.h"
#include "sim/LoggerPresets.h"
#include "sim/UsbPacedHid.h"
#include "sim/VirtualHidBus.h"

namespace {

using namespace lc;

// Set by a stop request and, in the demonstration line, once the last demo logger is written; read
// by LoggersUntilStop and the commands.
std::atomic<bool> stopAsked{false};

// The demonstration line's loggers, one after another, each with its own device ID.
constexpr int DemoLineLoggers = 3;

sim::LoggerDescription DemoLoggerNumbered(int number) {
    sim::LoggerDescription logger = sim::DemoLogger();
    // Example: number 1 gives DEMO-1001, number 3 gives DEMO-1003.
    const std::string id = "DEMO-" + std::to_string(1000 + number);
    // The 20-byte ID field is zeroed first, so the preset's own ID leaves nothing behind a shorter
    // one; these IDs are 9 characters.
    std::fill_n(logger.block.begin() + sim::field::DeviceId, 20, 0);
    std::copy(id.begin(), id.end(), logger.block.begin() + sim::field::DeviceId);
    return logger;
}

// The virtual logger the demonstration works on, or the machine's USB loggers.
struct LoggerAccess {
    explicit LoggerAccess(bool demo) {
        if (demo) {
            bus = std::make_unique<sim::VirtualHidBus>();
            // Reports to and from the virtual bus pass through UsbPacedHid, and hid() hands out
            // this paced layer rather than the bare bus.
            paced = std::make_unique<sim::UsbPacedHid>(*bus);
            // The first demo logger is plugged in at once, so info, write and save find one
            // without waiting.
            current = &bus->plugIn(DemoLoggerNumbered(1));
        } else {
            usb = cli::UsbLoggers();
        }
    }
    platform::HidAccess& hid() { return paced ? static_cast<platform::HidAccess&>(*paced) : *usb; }
    FirmwareImages images() const {
        // The demonstration uses made-up firmware images; otherwise the images are loaded from the
        // firmware folders.
        return bus ? demo::MadeUpFirmwareImages() : FirmwareImages::Load(FirmwareFolders());
    }

    // In the demonstration line, a written logger is unplugged and the next one plugged in.
    void nextDemoLogger() {
        if (!bus) {
            return;
        }
        bus->unplug(*current);
        // plugged starts at 1. After the first and second entries, loggers 2 and 3 are plugged in;
        // after the third, plugged reaches 4, which is above DemoLineLoggers, so the line is
        // stopped instead.
        if (++plugged > DemoLineLoggers) {
            stopAsked.store(true);
            return;
        }
        current = &bus->plugIn(DemoLoggerNumbered(plugged));
    }

    std::unique_ptr<sim::VirtualHidBus> bus;
    std::unique_ptr<sim::UsbPacedHid> paced;
    std::unique_ptr<platform::HidAccess> usb;
    const sim::VirtualLogger* current = nullptr;
    int plugged = 1;
};

}  // namespace

int main(int argc, char** argv) {
    cli::LoadLibrariesSafely();
    CLI::App app{
        "Reads, writes and checks USB temperature and humidity loggers with the configuration\n"
        "tool's own logic; see logger-config-cli(1)."};
    app.name("logger-config-cli");
    std::string language = "zh";
    bool demo = false;
    double waitSeconds = 10.0;
    app.add_option("--lang", language, "language of the messages: zh or en")
        ->check(CLI::IsMember({"zh", "en"}));
    app.add_flag("--demo", demo, "work on a virtual logger instead of the USB bus");
    app.add_option("--wait", waitSeconds, "seconds to wait for a logger (info, write, save)")
        ->check(CLI::Range(0.0, 3600.0));
    app.require_subcommand(1);

    bool json = false;
    std::string path;
    CLI::App* info = app.add_subcommand("info", "the plugged logger's identity and settings");
    info->add_flag("--json", json, "as JSON");
    CLI::App* write = app.add_subcommand("write", "write a settings file to the plugged logger and check it");
    write->add_option("SETTINGS", path, "settings file (JSON)")->required();
    CLI::App* save = app.add_subcommand("save", "save the plugged logger's settings into a file");
    save->add_option("SETTINGS", path, "settings file (JSON)")->required();
    CLI::App* line = app.add_subcommand("line", "production line: write and check every logger plugged in");
    line->add_option("SETTINGS", path, "settings file (JSON)")->required();

    // CLI11 is given pointers into this UTF-8 copy of the arguments, so the vector must outlive
    // the parse.
    std::vector<std::string> arguments = platform::Utf8Arguments(argc, argv);
    std::vector<char*> argumentPointers;
    for (std::string& argument : arguments) {
        argumentPointers.push_back(argument.data());
    }
    platform::ShowUtf8Output();
    try {
        app.parse(static_cast<int>(argumentPointers.size()), argumentPointers.data());
    } catch (const CLI::ParseError& error) {
        // app.exit prints the help or the error and returns 0 for help, so help ends with Success
        // and any other parse error with UsageOrFile.
        const int shown = app.exit(error);
        return shown == 0 ? cli::Success : cli::UsageOrFile;
    }

    // Every command shows or writes a logger's texts, which it keeps in code page 936.
    if (!platform::CodePage936Available()) {
        std::cerr
            << "the loggers' texts cannot be converted: this system's C library has no converter for code "
               "page 936 (its gconv modules are missing)\n";
        return cli::MissingCodePage;
    }
    platform::StopOnRequest(stopAsked);

    const bool english = language == "en";
    const UiLanguage uiLanguage = english ? UiLanguage::English : UiLanguage::Chinese;
    platform::StderrMessageBox stderrMessages;
    // On the USB bus, as the window: never beside another copy of the tool or a calibration tool.
    const std::unique_ptr<platform::NamedObjects> names = cli::SystemNames();
    std::unique_ptr<platform::HeldName> instance;
    if (!demo) {
        // The demonstration touches no USB bus and skips the claim; a null result ends the program
        // with UsageOrFile before any logger is opened.
        instance = ClaimToolInstance(*names, stderrMessages, uiLanguage);
        if (!instance) {
            return cli::UsageOrFile;
        }
    }
    LoggerAccess loggers(demo);
    cli::LoggersUntilStop loggersUntilStop(loggers.hid(), stopAsked);
    const std::unique_ptr<platform::LocalClock> clock = cli::PcClock();
    // The window reaches the loggers only through loggersUntilStop, so to the window a due stop
    // looks like a removal.
    HeadlessWindow tool(loggersUntilStop, stderrMessages, *clock, loggers.images(), uiLanguage);
    // This must follow the window's construction, since the session lives in the window's state.
    loggersUntilStop.watch(tool.window.state().session);
    const cli::CommandContext context{
        tool,
        std::cout,
        std::cerr,
        std::chrono::milliseconds(static_cast<long long>(waitSeconds * 1000.0)),
        english ? settings::SettingsLanguage::English : settings::SettingsLanguage::Chinese,
        stopAsked};
    const cli::ExitStatus status = [&] {
        if (*info) {
            return cli::RunInfo(context, json);
        }
        if (*write) {
            return cli::RunWrite(context, path);
        }
        if (*save) {
            return cli::RunSave(context, path);
        }
        // Reached only for line, because require_subcommand(1) leaves exactly one subcommand set;
        // afterEntry swaps demo loggers and does nothing on USB.
        return cli::RunLine(context, path, *clock, [&](const LineEntry&) { loggers.nextDemoLogger(); });
    }();
    // Told once, after whichever command ran, before its status is returned.
    cli::TellMessagesNotShown(context);
    return status;
}
