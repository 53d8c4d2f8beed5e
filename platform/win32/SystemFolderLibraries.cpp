/*
 * Limits the process's default library search to the system folder.
 */
#include "platform/win32/SystemFolderLibraries.h"

#include <windows.h>

namespace lc::platform {

void LoadLibrariesFromTheSystemFolderOnly() {
    SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace lc::platform
