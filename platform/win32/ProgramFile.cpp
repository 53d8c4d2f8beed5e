#include "platform/ProgramFile.h"

#include <windows.h>

#include <string>

namespace lc::platform {

// The wide form, so that a folder named in any language is found again.
std::filesystem::path ProgramFile() {
    std::wstring name(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) {
            return {};
        }
        if (length < name.size()) {
            name.resize(length);
            return name;
        }
        name.resize(name.size() * 2);  // cut short: a longer path than MAX_PATH
    }
}

}  // namespace lc::platform
