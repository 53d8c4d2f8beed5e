/*
 * Lists, in search order, the folders where firmware images are looked for on Linux: the
 * executable's own firmware folder when it runs inside the build tree, then the user's data
 * folder, then each system data folder. The no-argument form reads the executable's path and the
 * environment and passes them to the form that takes settings, which can be tested on its own.
 */
#include "app/main/FirmwareFolders.h"

#include <cstdlib>
#include <sstream>

#include "platform/ProgramFile.h"

namespace lc {
namespace {

const std::filesystem::path ToolFolder = std::filesystem::path("logger-config") / "firmware";

// An unset variable and one set to nothing both come back empty, so both fall to the defaults
// below.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// lexically_relative compares the text only: /b/x/tool under /b gives "x/tool", which is inside;
// /usr/bin/tool under /b gives "../usr/bin/tool", which is outside; an empty result means the two
// paths could not be related.
bool IsWithin(const std::filesystem::path& file, const std::filesystem::path& folder) {
    const std::filesystem::path relative = file.lexically_relative(folder);
    return !folder.empty() && !relative.empty() && *relative.begin() != "..";
}

}  // namespace

std::vector<std::filesystem::path> FirmwareFolders(const DataFolderSettings& settings,
                                                   const std::filesystem::path& buildTree) {
    std::vector<std::filesystem::path> folders;
    if (IsWithin(settings.executable, buildTree)) {
        folders.push_back(settings.executable.parent_path() / "firmware");
    }
    const std::filesystem::path dataHome = settings.dataHome;
    if (dataHome.is_absolute()) {
        folders.push_back(dataHome / ToolFolder);
    } else if (std::filesystem::path(settings.home).is_absolute()) {
        folders.push_back(std::filesystem::path(settings.home) / ".local" / "share" / ToolFolder);
    }
    // An empty entry, as in "a::b", becomes an empty path, which is not absolute and so is
    // skipped.
    std::istringstream dataDirs(settings.dataDirs.empty() ? "/usr/local/share:/usr/share"
                                                          : settings.dataDirs);
    for (std::string folder; std::getline(dataDirs, folder, ':');) {
        if (std::filesystem::path(folder).is_absolute()) {
            folders.push_back(std::filesystem::path(folder) / ToolFolder);
        }
    }
    return folders;
}

std::vector<std::filesystem::path> FirmwareFolders() {
    return FirmwareFolders(DataFolderSettings{platform::ProgramFile(), Variable("XDG_DATA_HOME"),
                                              Variable("HOME"), Variable("XDG_DATA_DIRS")},
                           LOGGER_BUILD_TREE);
}

}  // namespace lc
