#pragma once

#include <optional>
#include <string>

#include "app/CUSBDlg.h"
#include "platform/Controls.h"
#include "settings/LoggerSettings.h"

namespace lc {

// Fills the form from a settings file as the technician would: each setting through its control,
// with the control's own notification, so that the edits' change rules (the one-decimal cut, the
// threshold pair, the channel and unit rules) apply as if typed. The window runs a tick after the
// report language, whose rule may move the date format, and once more at the end. Settings absent
// from the file keep what the form shows. Writes nothing to the logger. Returns an empty text, or a
// refusal (UTF-8, naming the key) when a setting has no place in the form; the form is then as it was.
std::string LoadSettingsIntoForm(CUSBDlg& window, platform::Controls& controls,
                                 const settings::LoggerSettings& file);

struct FormReading {
    settings::LoggerSettings settings;   // every setting whose control holds a value the form takes
    std::optional<std::string> refusal;  // the first one that does not: the form's message, after its key
};

// What the form holds for a write, as a settings file's settings (never the device ID, and not the
// battery type, which no file holds).
FormReading ReadFormSettings(const platform::Controls& controls);

}  // namespace lc
