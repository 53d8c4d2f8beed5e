#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace lc {

// What the firmware folders are found from: the executable's place and the XDG base-directory
// variables (an unset variable is an empty string here).
struct DataFolderSettings {
    std::filesystem::path executable;
    std::string dataHome;  // XDG_DATA_HOME
    std::string home;      // HOME, for XDG_DATA_HOME's default
    std::string dataDirs;  // XDG_DATA_DIRS, folders separated by ':'
};

// On Linux, where the maker's firmware images are looked for, in order: "firmware" beside the executable when
// it runs from the build tree it was built in; logger-config/firmware in the user's data folder
// ($XDG_DATA_HOME, by default ~/.local/share); then in each of the system's ($XDG_DATA_DIRS, by
// default /usr/local/share and /usr/share). Relative folders in the variables are ignored, as the
// base-directory rules say.
std::vector<std::filesystem::path> FirmwareFolders(const DataFolderSettings& settings,
                                                   const std::filesystem::path& buildTree);

// Where this process looks, at run time, so that an installed tree can be moved: on Linux as above; on
// Windows "firmware" beside the program, wherever the release's zip was unpacked.
std::vector<std::filesystem::path> FirmwareFolders();

}  // namespace lc
