#pragma once

#include <filesystem>

namespace lc::platform {

// The running program's own file, as the system knows it; empty where the system cannot tell.
std::filesystem::path ProgramFile();

}  // namespace lc::platform
