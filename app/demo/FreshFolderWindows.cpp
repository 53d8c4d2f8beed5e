#include <windows.h>

#include <random>
#include <string>

#include "app/demo/FreshFolder.h"

namespace lc::demo {

// The temporary folder is the user's own on Windows; CreateDirectoryW fails on a name that is taken,
// so a folder made here is a new one.
std::filesystem::path MakeFreshFolder(const std::filesystem::path& stem) {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::filesystem::path name = stem.wstring() + L"-" + std::to_wstring(random() % 1'000'000'000);
        if (CreateDirectoryW(name.c_str(), nullptr)) {
            return name;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS) {
            break;
        }
    }
    return {};
}

}  // namespace lc::demo
