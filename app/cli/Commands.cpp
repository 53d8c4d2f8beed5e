#include "app/cli/Commands.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <thread>
#include <variant>

#include "app/SettingsForm.h"
#include "app/batch/WriteAndVerify.h"
#include "platform/Text.h"
#include "protocol/Gates.h"
#include "protocol/InfoBlockLayout.h"
#include "settings/SettingsFile.h"
#include "vocabulary/ControlIds.h"

namespace lc::cli {
namespace {

using settings::LoggerSettings;

// The command line's texts are UTF-8; the system's own encoding of file names may be another.
std::filesystem::path FilePath(const std::string& utf8) {
    return std::u8string(utf8.begin(), utf8.end());
}

std::optional<LoggerSettings> ReadSettings(const CommandContext& context, const std::string& path,
                                           ExitStatus& status) {
    std::ifstream file(FilePath(path), std::ios::binary);
    std::ostringstream text;
    if (!file || !(text << file.rdbuf())) {
        context.err << path << ": cannot be read\n";
        status = UsageOrFile;
        return std::nullopt;
    }
    const settings::SettingsReading reading = settings::ReadSettingsFile(text.str(), context.language);
    if (const auto* refusal = std::get_if<settings::SettingsRefusal>(&reading)) {
        context.err << path << ": " << refusal->message << "\n";
        status = RefusedByCheck;
        return std::nullopt;
    }
    return std::get<LoggerSettings>(reading);
}

// Waits for the window to offer a logger for writing. A logger the window refused has had its
// messages printed already.
ExitStatus AwaitLogger(const CommandContext& context) {
    HeadlessWindow& tool = context.tool;
    const DrivenWindow driven = tool.driven();
    if (tool.runUntil([&] { return LoggerReady(driven); }, context.loggerWait)) {
        return Success;
    }
    const bool refused = tool.window.state().session.loggerCount.load() != 0 && !tool.messages.shown.empty();
    if (!refused) {
        context.err << "no logger\n";
    }
    return refused ? RefusedByCheck : NoLogger;
}

std::string Hex(unsigned value, int digits) {
    return platform::Utf16ToUtf8(platform::FormatText("0x%0*X", digits, value));
}

nlohmann::ordered_json Identity(const HeadlessWindow& tool) {
    const WindowState& state = tool.window.state();
    const DeviceInfo& info = state.deviceInfo;
    const CalendarDate expiry = CalibrationExpiry(state.infoBlock);
    nlohmann::ordered_json identity;
    identity["deviceId"] = platform::Utf16ToUtf8(tool.controls.text(ids::DeviceIdEdit));
    identity["model"] = info.modelCode;
    identity["firmware"] = Hex(info.firmwareVersion, 4);
    identity["deviceType"] = Hex(info.deviceType, 2);
    identity["capacityRecords"] = info.recordCapacity;
    // A logger without stored settings shows what the window offers for its model instead.
    identity["storesSettings"] = CarriesStoredSettings(info);
    identity["calibrationExpiry"] = platform::Utf16ToUtf8(
        platform::FormatText("%04d-%02d-%02d", 2000 + expiry.year, expiry.month, expiry.day));
    return identity;
}

void PrintNotCompared(const CommandContext& context, const WriteReport& report) {
    for (const std::string& note : report.notCompared) {
        context.out << "not compared: " << note << "\n";
    }
}

}  // namespace

ExitStatus StatusOf(WriteResult result) {
    switch (result) {
        case WriteResult::Written:
            return Success;
        case WriteResult::NoLogger:
            return NoLogger;
        case WriteResult::RefusedByCheck:
            return RefusedByCheck;
        case WriteResult::RefusedByLogger:
            return cli::RefusedByLogger;
        case WriteResult::Lost:
            return Lost;
        case WriteResult::Mismatch:
            return Mismatch;
    }
    return UsageOrFile;
}

ExitStatus RunInfo(const CommandContext& context, bool json) {
    if (const ExitStatus waited = AwaitLogger(context); waited != Success) {
        return waited;
    }
    const nlohmann::ordered_json identity = Identity(context.tool);
    const std::string stored = settings::WriteSettingsFile(ReadFormSettings(context.tool.controls).settings);
    if (json) {
        nlohmann::ordered_json whole = identity;
        whole["settings"] = nlohmann::ordered_json::parse(stored);
        context.out << whole.dump(2) << "\n";
        return Success;
    }
    for (const auto& [name, value] : identity.items()) {
        context.out << name << ": " << (value.is_string() ? value.get<std::string>() : value.dump()) << "\n";
    }
    context.out << "settings:\n" << stored;
    return Success;
}

ExitStatus RunSave(const CommandContext& context, const std::string& settingsPath) {
    if (const ExitStatus waited = AwaitLogger(context); waited != Success) {
        return waited;
    }
    const FormReading form = ReadFormSettings(context.tool.controls);
    if (form.refusal) {
        context.err << *form.refusal << "\n";
        return RefusedByCheck;
    }
    std::ofstream file(FilePath(settingsPath), std::ios::binary | std::ios::trunc);
    if (!(file << settings::WriteSettingsFile(form.settings)) || !file.flush()) {
        context.err << settingsPath << ": cannot be written\n";
        return UsageOrFile;
    }
    context.out << "saved " << platform::Utf16ToUtf8(context.tool.controls.text(ids::DeviceIdEdit)) << " to "
                << settingsPath << "\n";
    return Success;
}

ExitStatus RunWrite(const CommandContext& context, const std::string& settingsPath) {
    ExitStatus status = Success;
    const std::optional<LoggerSettings> file = ReadSettings(context, settingsPath, status);
    if (!file) {
        return status;
    }
    if (const ExitStatus waited = AwaitLogger(context); waited != Success) {
        return waited;
    }
    HeadlessWindow& tool = context.tool;
    WriteAndVerify write(tool.driven(), *file);
    std::optional<WriteReport> report = write.start();
    while (!report) {
        tool.pump();
        report = write.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    context.out << ResultWord(report->result) << "\n";
    for (const std::string& detail : report->details) {
        context.out << "  " << detail << "\n";
    }
    PrintNotCompared(context, *report);
    return StatusOf(report->result);
}

void TellMessagesNotShown(const CommandContext& context) {
    const std::uint32_t notShown = context.tool.window.state().session.messagesNotShown.load();
    if (notShown != 0) {
        context.err << "(" << notShown << " more messages like those above not shown)\n";
    }
}

ExitStatus RunLine(const CommandContext& context, const std::string& settingsPath,
                   platform::LocalClock& clock, const std::atomic<bool>& stop,
                   const std::function<void(const LineEntry&)>& afterEntry) {
    ExitStatus status = Success;
    const std::optional<LoggerSettings> file = ReadSettings(context, settingsPath, status);
    if (!file) {
        return status;
    }
    HeadlessWindow& tool = context.tool;
    // The line's own lines say what the window would have told in boxes.
    tool.messages.setPassOn(false);
    ProductionLine line(tool.driven(), *file, clock, [&](const LineEntry& entry) {
        context.out << LineText(entry) << std::endl;
        afterEntry(entry);
    });
    context.err << "waiting for loggers; Ctrl-C ends the line\n";
    // A logger being written is finished before the line stops.
    while (!stop.load() || !line.idle()) {
        tool.pump();
        line.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    context.out << "summary: " << TotalsText(line.totals()) << std::endl;
    return Success;
}

}  // namespace lc::cli
