#pragma once

#include <string>
#include <string_view>
#include <variant>

#include "settings/LoggerSettings.h"
#include "settings/SettingsLanguage.h"

namespace lc::settings {

// The settings file's format version; a file of another version is refused.
inline constexpr int SettingsFileVersion = 1;

// Why a file was refused: the key at fault (empty for the file as a whole) and the message, which
// names the key. Range refusals carry the form's own message for the field, with the form's limits.
struct SettingsRefusal {
    std::string key;
    std::string message;  // UTF-8
};

using SettingsReading = std::variant<LoggerSettings, SettingsRefusal>;

// A settings file's text (JSON) checked key by key: unknown keys, wrong types and values the form
// would refuse are refused, naming the key. Temperature thresholds are checked against the widest
// range any logger offers; the write checks them again against the logger's own.
SettingsReading ReadSettingsFile(std::string_view json, SettingsLanguage language);

// The settings as a file's text: the version, then each setting present, in the form's order.
std::string WriteSettingsFile(const LoggerSettings& settings);

}  // namespace lc::settings
