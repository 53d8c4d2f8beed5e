#pragma once

#include <filesystem>

namespace lc::demo {

// A folder made anew for this user alone, named stem followed by a random ending; an empty path when
// none could be made. Never a folder that was there before.
std::filesystem::path MakeFreshFolder(const std::filesystem::path& stem);

}  // namespace lc::demo
