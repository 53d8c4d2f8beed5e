#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

#include "settings/SettingsLanguage.h"

namespace lc::settings {

// A settings file is a page of JSON; a larger file is refused before it is read, whatever it holds.
inline constexpr std::size_t SettingsFileLimit = 1024 * 1024;

struct SettingsFileText {
    enum class Outcome { Read, CannotBeRead, TooLarge };
    Outcome outcome = Outcome::CannotBeRead;
    std::string text;  // when read
};

// The file's text, read up to the limit and never further.
SettingsFileText ReadSettingsFileText(const std::filesystem::path& path);

// Why a file over the limit was not read, naming the limit.
const char* TooLargeMessage(SettingsLanguage language);

}  // namespace lc::settings
