#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <ostream>
#include <string>

#include "app/batch/HeadlessWindow.h"
#include "app/batch/ProductionLine.h"
#include "app/cli/ExitStatus.h"
#include "platform/LocalClock.h"
#include "settings/SettingsLanguage.h"

namespace lc::cli {

// What every command needs: the window without a display, where its lines go, how long to wait for a
// logger, the language of the file's own refusals, and the technician's request to stop (Ctrl-C, or
// the system ending the program), which ends every command within moments (see StopDue).
struct CommandContext {
    HeadlessWindow& tool;
    std::ostream& out;
    std::ostream& err;
    std::chrono::milliseconds loggerWait;
    settings::SettingsLanguage language;
    const std::atomic<bool>& stop;
};

// The plugged logger's identity, the block's fields the form does not show, and its settings as the
// form shows them; as JSON when asked.
ExitStatus RunInfo(const CommandContext& context, bool json);
// Writes the file's settings to the plugged logger and reads them back.
ExitStatus RunWrite(const CommandContext& context, const std::string& settingsPath);
// Saves the plugged logger's settings, as the form shows them, into a settings file.
ExitStatus RunSave(const CommandContext& context, const std::string& settingsPath);

// The link's messages held back as repeats of one already shown (a logger raising the same fault
// without end), told on err as one count; nothing when there were none. Once, as a command ends.
void TellMessagesNotShown(const CommandContext& context);

// The production line: every logger plugged in is written and verified, one line each on out, until
// a stop (Ctrl-C); then the totals. A stop between loggers is the line's own end; one that cuts a
// logger's write short ends it as interrupted. afterEntry runs after each line (the demonstration
// plugs its next virtual logger there).
ExitStatus RunLine(const CommandContext& context, const std::string& settingsPath,
                   platform::LocalClock& clock, const std::function<void(const LineEntry&)>& afterEntry);

}  // namespace lc::cli
