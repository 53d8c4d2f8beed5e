#pragma once

#include <filesystem>
#include <string_view>

namespace lc::platform {

// Puts bytes into the file at path whole or not at all: they are written to a new file beside it,
// flushed to the disk and only then renamed over it, so that a save that fails (a full disk, a killed
// process) leaves the old file as it was. A symbolic link keeps naming the file, which is the one
// replaced; the file keeps its permissions. False, with the old file untouched, when it failed.
[[nodiscard]] bool SaveWholeFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace lc::platform
