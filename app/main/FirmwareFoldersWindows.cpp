#include "app/main/FirmwareFolders.h"
#include "platform/ProgramFile.h"

namespace lc {

// The release's zip keeps the tool and what it reads in one folder of the technician's choosing.
std::vector<std::filesystem::path> FirmwareFolders() {
    const std::filesystem::path program = platform::ProgramFile();
    if (program.empty()) {
        return {};
    }
    return {program.parent_path() / "firmware"};
}

}  // namespace lc
