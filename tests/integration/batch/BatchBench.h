#pragma once

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "app/batch/HeadlessWindow.h"
#include "app/cli/Commands.h"
#include "app/cli/Interruption.h"
#include "platform/HidAccess.h"
#include "sim/BlockFields.h"
#include "sim/ForwardingHid.h"
#include "sim/LoggerPresets.h"
#include "sim/VirtualHidBus.h"
#include "tests/fakes/FakeLocalClock.h"
#include "tests/fakes/FakeMessageBox.h"

namespace lc::testing {

// A logger with a device ID of its own.
inline sim::LoggerDescription WithDeviceId(sim::LoggerDescription logger, const std::string& id) {
    std::fill_n(logger.block.begin() + sim::field::DeviceId, 20, 0);
    std::copy(id.begin(), id.end(), logger.block.begin() + sim::field::DeviceId);
    return logger;
}

// A text that, printed raw, retitles the terminal ("owned") and hides all that follows it; and how
// the tool shows it.
inline constexpr std::string_view TerminalForgery = "\x1b]0;owned\x07\x1b[8m";
inline constexpr std::string_view TerminalForgeryShown = "\\x1b]0;owned\\x07\\x1b[8m";

// True when text holds a control character other than the line end: a C0 control, DEL, or a C1
// control in UTF-8.
inline bool HoldsControls(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const bool c1 =
            byte == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        if ((byte < 0x20 && byte != '\n') || byte == 0x7F || c1) {
            return true;
        }
    }
    return false;
}

// The device ID a virtual logger holds now.
inline std::string HeldDeviceId(const sim::VirtualLogger& logger) {
    const sim::LoggerBlock block = logger.block();
    const auto begin = block.begin() + sim::field::DeviceId;
    return std::string(begin, std::find(begin, begin + 20, 0));
}

// The cable between the tool and the bus, which may change one byte on its way: the first value byte
// of every output report with that command. Used for a logger that keeps something other than it
// was sent. It may also press the technician's Ctrl-C the moment a report with a given command has
// gone out, at that very point of a write.
class AlteringCable final : public sim::ForwardingHid {
  public:
    using ForwardingHid::ForwardingHid;
    void alterFirstByteOf(std::uint8_t command, std::uint8_t byte) {
        command_.store(command);
        byte_.store(byte);
    }
    void stopOnceSent(std::uint8_t command, std::atomic<bool>& stop) {
        stop_ = &stop;
        stopCommand_.store(command);
    }
    // When the stop was pressed.
    std::chrono::steady_clock::time_point stoppedAt() const {
        return std::chrono::steady_clock::time_point(std::chrono::steady_clock::duration(stoppedAt_.load()));
    }

    platform::HidTransfer write(platform::HidHandle handle, const platform::HidReport& report,
                                int timeoutMs) override {
        platform::HidReport sent = report;
        if (command_.load() != 0 && sent[1] == command_.load()) {
            sent[6] = byte_.load();
        }
        const platform::HidTransfer written = ForwardingHid::write(handle, sent, timeoutMs);
        if (stopCommand_.load() != 0 && sent[1] == stopCommand_.load() && !stop_->load()) {
            stoppedAt_.store(std::chrono::steady_clock::now().time_since_epoch().count());
            stop_->store(true);
        }
        return written;
    }

  private:
    std::atomic<std::uint8_t> command_{0};
    std::atomic<std::uint8_t> byte_{0};
    std::atomic<bool>* stop_ = nullptr;  // set before stopCommand_, read after it
    std::atomic<std::uint8_t> stopCommand_{0};
    std::atomic<std::chrono::steady_clock::rep> stoppedAt_{0};
};

// The command line's window on the virtual bus, with the real link worker, as logger-config-cli
// builds it; its messages are recorded where the program prints them to standard error.
struct CommandLineBench {
    explicit CommandLineBench(std::chrono::milliseconds wait = std::chrono::seconds(10),
                              FirmwareImages images = FirmwareImages::Load({}))
        : tool(loggers, stderrBox, clock, std::move(images), UiLanguage::English), loggerWait(wait) {
        loggers.watch(tool.window.state().session);
    }

    cli::CommandContext context() {
        return {tool, out, err, loggerWait, settings::SettingsLanguage::English, stop};
    }

    // A settings file in a folder of the test's own.
    std::string file(const std::string& name, const std::string& json = "") {
        const std::filesystem::path folder =
            std::filesystem::temp_directory_path() / ("logger-settings-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        const std::filesystem::path path = folder / name;
        if (!json.empty()) {
            std::ofstream(path) << json;
        }
        return path.string();
    }
    static std::string contents(const std::string& path) {
        std::ifstream file(path);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    sim::VirtualHidBus bus;
    AlteringCable cable{bus};
    // The technician's Ctrl-C, and the loggers as the commands reach them until then.
    std::atomic<bool> stop{false};
    cli::LoggersUntilStop loggers{cable, stop};
    fakes::FakeMessageBox stderrBox;
    fakes::FakeLocalClock clock;
    HeadlessWindow tool;
    std::chrono::milliseconds loggerWait;
    std::ostringstream out;
    std::ostringstream err;
};

}  // namespace lc::testing
