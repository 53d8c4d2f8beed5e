/*
 * The program's own path, read from the /proc/self/exe link; empty when it cannot be read.
 */
#include "platform/ProgramFile.h"

#include <system_error>

namespace lc::platform {

std::filesystem::path ProgramFile() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program;
}

}  // namespace lc::platform
