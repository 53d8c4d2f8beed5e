#pragma once

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>

namespace lc::world {

// How many bytes this process has read so far, as the kernel counts them; nothing where the system
// does not tell. A test compares two of them to see that a file was left unread.
inline std::optional<std::uint64_t> BytesReadSoFar() {
    std::ifstream counters("/proc/self/io");
    std::string name;
    std::uint64_t value = 0;
    while (counters >> name >> value) {
        if (name == "rchar:") {
            return value;
        }
    }
    return std::nullopt;
}

// A file that is read here whole would pass this many bytes.
inline constexpr std::uint64_t LeftUnread = 4 * 1024 * 1024;

}  // namespace lc::world
