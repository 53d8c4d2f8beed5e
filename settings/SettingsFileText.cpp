/*
 * Reads a settings file's bytes with a hard cap. A size query refuses a file known to be too big
 * before it is opened; a failed query is no refusal, and the bounded read decides instead.
 */
#include "settings/SettingsFileText.h"

#include <fstream>

namespace lc::settings {

static_assert(SettingsFileLimit == 1024 * 1024, "TooLargeMessage names the limit");

SettingsFileText ReadSettingsFileText(const std::filesystem::path& path) {
    using Outcome = SettingsFileText::Outcome;
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > SettingsFileLimit) {
        return {Outcome::TooLarge, {}};
    }
    // One byte past the limit tells a file that is not regular, or grew since, from one within it.
    std::ifstream file(path, std::ios::binary);
    std::string text(SettingsFileLimit + 1, '\0');
    file.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A file that cannot be opened, or fails mid-read, cannot be read; a short file only sets
    // eofbit and failbit, which pass.
    if (!file.is_open() || file.bad()) {
        return {Outcome::CannotBeRead, {}};
    }
    if (static_cast<std::size_t>(file.gcount()) > SettingsFileLimit) {
        return {Outcome::TooLarge, {}};
    }
    text.resize(static_cast<std::size_t>(file.gcount()));
    return {Outcome::Read, std::move(text)};
}

const char* TooLargeMessage(SettingsLanguage language) {
    return language == SettingsLanguage::Chinese ? "设置文件大于1 MiB,不予读取"
                                                 : "the settings file is larger than 1 MiB";
}

}  // namespace lc::settings
