/*
 * Runs the command-line commands on a headless window. Info prints the offered logger's identity
 * and stored settings, save writes those settings to a file, write loads a file into one logger
 * and verifies it, and line writes every logger plugged in until stopped. Where a settings file is
 * given, it is read and checked before any logger is awaited, and each outcome maps to an exit
 * status. A stop request ends a command only once Stopping finds it due, which can be held off
 * while a firmware transfer runs. A write the stop cuts short ends as interrupted.
 */
#include "app/cli/Commands.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <thread>
#include <variant>

#include "app/SettingsForm.h"
#include "app/batch/WriteAndVerify.h"
#include "app/cli/Interruption.h"
#include "platform/Text.h"
#include "platform/WholeFile.h"
#include "protocol/Gates.h"
#include "protocol/InfoBlockLayout.h"
#include "settings/JsonText.h"
#include "settings/SettingsFile.h"
#include "settings/SettingsFileText.h"
#include "vocabulary/ControlIds.h"

namespace lc::cli {
namespace {

using settings::LoggerSettings;

// The command line's texts are UTF-8; the system's own encoding of file names may be another.
std::filesystem::path FilePath(const std::string& utf8) {
    // Taking the UTF-8 bytes as char8_t makes filesystem convert them to the system's file-name
    // encoding instead of reading them in the narrow encoding.
    return std::u8string(utf8.begin(), utf8.end());
}

std::optional<LoggerSettings> ReadSettings(const CommandContext& context, const std::string& path,
                                           ExitStatus& status) {
    const settings::SettingsFileText file = settings::ReadSettingsFileText(FilePath(path));
    // A file that is too large is named as such in the chosen language, and any other failure says
    // only that it cannot be read; both exit with UsageOrFile.
    if (file.outcome != settings::SettingsFileText::Outcome::Read) {
        context.err << path << ": "
                    << (file.outcome == settings::SettingsFileText::Outcome::TooLarge
                            ? settings::TooLargeMessage(context.language)
                            : "cannot be read")
                    << "\n";
        status = UsageOrFile;
        return std::nullopt;
    }
    const settings::SettingsReading reading = settings::ReadSettingsFile(file.text, context.language);
    // A file that reads but whose settings fail the check is a refusal, not a file error.
    if (const auto* refusal = std::get_if<settings::SettingsRefusal>(&reading)) {
        context.err << path << ": " << refusal->message << "\n";
        status = RefusedByCheck;
        return std::nullopt;
    }
    return std::get<LoggerSettings>(reading);
}

// True once a stop asked for is due. Asked during a firmware transfer, says once that the transfer
// is finished first.
bool Stopping(const CommandContext& context, bool& toldTransfer) {
    if (!context.stop.load()) {
        return false;
    }
    // With a stop asked, StopDue weighs it against the session's state; until it agrees, the
    // command keeps running.
    if (StopDue(context.stop, context.tool.window.state().session)) {
        return true;
    }
    // toldTransfer belongs to the caller, so the notice prints once per command however often this
    // is polled.
    if (!toldTransfer) {
        context.err << "stopping once the firmware transfer under way has ended, so that the logger is not "
                       "left half-flashed"
                    << std::endl;
        toldTransfer = true;
    }
    return false;
}

ExitStatus EndInterrupted(const CommandContext& context) {
    context.err << "interrupted" << std::endl;
    return Interrupted;
}

// Waits for the window to offer a logger for writing. A logger the window refused has had its
// messages printed already.
ExitStatus AwaitLogger(const CommandContext& context) {
    HeadlessWindow& tool = context.tool;
    const DrivenWindow driven = tool.driven();
    bool toldTransfer = false;
    // Stopping comes first, so a stop ends the wait even with a logger ready; the wait is bounded
    // by loggerWait.
    const bool ready = tool.runUntil([&] { return Stopping(context, toldTransfer) || LoggerReady(driven); },
                                     context.loggerWait);
    // Asked again after the wait, so a stop that came just as the logger became ready still wins
    // over success.
    if (Stopping(context, toldTransfer)) {
        return EndInterrupted(context);
    }
    if (ready) {
        return Success;
    }
    // A logger counted with messages already shown is taken as refused by the window's checks, and
    // its messages were printed already. Any other timeout prints "no logger".
    const bool refused = tool.window.state().session.loggerCount.load() != 0 && !tool.messages.shown.empty();
    if (!refused) {
        context.err << "no logger\n";
    }
    return refused ? RefusedByCheck : NoLogger;
}

std::string Hex(unsigned value, int digits) {
    // %0*X takes its width from digits, so 0x12 with four digits prints 0x0012.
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

ExitStatus StatusOf(const WriteReport& report) {
    switch (report.result) {
        case WriteResult::Written:
            // A verified write whose firmware update did not take gets a status of its own, even
            // though the settings were written.
            return report.firmwareNotUpdated ? FirmwareNotUpdated : Success;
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
    // Reached only for a value outside the enum.
    return UsageOrFile;
}

ExitStatus RunInfo(const CommandContext& context, bool json) {
    if (const ExitStatus waited = AwaitLogger(context); waited != Success) {
        return waited;
    }
    const nlohmann::ordered_json identity = Identity(context.tool);
    // The settings come from the form the window filled when the logger arrived, written out as
    // settings-file text.
    const std::string stored = settings::WriteSettingsFile(ReadFormSettings(context.tool.controls).settings);
    if (json) {
        nlohmann::ordered_json whole = identity;
        // The settings text is parsed back into JSON so that it nests as an object rather than as
        // a quoted string.
        whole["settings"] = nlohmann::ordered_json::parse(stored);
        context.out << settings::JsonText(whole) << "\n";
        return Success;
    }
    // The device ID is the logger's own text: its controls are shown, not obeyed.
    for (const auto& [name, value] : identity.items()) {
        // Strings print bare, with their controls made visible; other values print as JSON, so
        // storesSettings prints as true or false.
        context.out << name << ": "
                    << (value.is_string() ? platform::WithVisibleControls(value.get<std::string>())
                                          : value.dump())
                    << "\n";
    }
    context.out << "settings:\n" << stored;
    return Success;
}

ExitStatus RunSave(const CommandContext& context, const std::string& settingsPath) {
    if (const ExitStatus waited = AwaitLogger(context); waited != Success) {
        return waited;
    }
    const FormReading form = ReadFormSettings(context.tool.controls);
    // A form whose values cannot be expressed as settings refuses the save before any file is
    // touched.
    if (form.refusal) {
        context.err << *form.refusal << "\n";
        return RefusedByCheck;
    }
    // Written beside the old file and renamed over it: a save that fails leaves the old file whole.
    if (!platform::SaveWholeFile(FilePath(settingsPath), settings::WriteSettingsFile(form.settings))) {
        context.err << settingsPath << ": cannot be written\n";
        return UsageOrFile;
    }
    context.out << "saved "
                << platform::WithVisibleControls(
                       platform::Utf16ToUtf8(context.tool.controls.text(ids::DeviceIdEdit)))
                << " to " << settingsPath << "\n";
    return Success;
}

ExitStatus RunWrite(const CommandContext& context, const std::string& settingsPath) {
    ExitStatus status = Success;
    // The file is read and checked before waiting, so a bad file fails at once, without a logger.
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
    bool toldTransfer = false;
    // Each round pumps the window once and then steps the write; a report or a due stop ends the
    // loop.
    while (!report && !Stopping(context, toldTransfer)) {
        tool.pump();
        report = write.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // A write cut short by the stop ends as such, not as the lost logger the window saw.
    if (Stopping(context, toldTransfer)) {
        return EndInterrupted(context);
    }
    context.out << ReportWord(*report) << "\n";
    // Each detail, whether a window message or a differing setting, goes on its own indented line.
    for (const std::string& detail : report->details) {
        context.out << "  " << detail << "\n";
    }
    PrintNotCompared(context, *report);
    return StatusOf(*report);
}

void TellMessagesNotShown(const CommandContext& context) {
    const std::uint32_t notShown = context.tool.window.state().session.messagesNotShown.load();
    // The count of messages the session held back is told in one line, and only when there were
    // any.
    if (notShown != 0) {
        context.err << "(" << notShown << " more messages like those above not shown)\n";
    }
}

ExitStatus RunLine(const CommandContext& context, const std::string& settingsPath,
                   platform::LocalClock& clock, const std::function<void(const LineEntry&)>& afterEntry) {
    ExitStatus status = Success;
    const std::optional<LoggerSettings> file = ReadSettings(context, settingsPath, status);
    if (!file) {
        return status;
    }
    HeadlessWindow& tool = context.tool;
    // The line's own lines say what the window would have told in boxes.
    tool.messages.setPassOn(false);
    // Each entry goes out at once as one flushed line, then to the caller's afterEntry.
    ProductionLine line(tool.driven(), *file, clock, [&](const LineEntry& entry) {
        context.out << LineText(entry) << std::endl;
        afterEntry(entry);
    });
    context.err << "waiting for loggers; Ctrl-C ends the line\n";
    // Between loggers a stop is the line's own end; a logger's write it cuts short is never recorded as
    // the lost logger the window then sees.
    bool toldTransfer = false;
    const auto ended = [&] {
        // With a stop asked, the line ends at once between loggers, but during a write only when
        // Stopping finds the stop due.
        return context.stop.load() && (line.idle() || Stopping(context, toldTransfer));
    };
    while (!ended()) {
        tool.pump();
        // Checked again after pumping, so a stop that arrives during the pump does not let a new
        // write begin.
        if (!ended()) {
            line.step();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    context.out << "summary: " << TotalsText(line.totals()) << std::endl;
    // Idle at the end means the stop came between loggers, which is a normal end; otherwise a
    // write was cut short and the exit is Interrupted.
    return line.idle() ? Success : EndInterrupted(context);
}

}  // namespace lc::cli
