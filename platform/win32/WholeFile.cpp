/*
 * Saves bytes by writing a temporary file beside the target, flushing it to disk, and moving it
 * over the target. On any failure the temporary file is deleted and the target is not replaced.
 */
#include "platform/WholeFile.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace lc::platform {

bool SaveWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    // In the same folder, so that the move replaces the file in one step.
    const std::wstring beside = path.wstring() + L".saving-" + std::to_wstring(GetCurrentProcessId());
    const HANDLE file =
        CreateFileW(beside.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return false;
    }
    bool saved = true;
    while (saved && !bytes.empty()) {
        // Writes at most 1 MiB per call, since WriteFile takes a DWORD count; a call that writes
        // nothing ends the loop as a failure.
        const DWORD piece = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 20));
        DWORD written = 0;
        saved = WriteFile(file, bytes.data(), piece, &written, nullptr) != 0 && written > 0;
        bytes.remove_prefix(written);
    }
    saved = saved && FlushFileBuffers(file) != 0;
    saved = CloseHandle(file) != 0 && saved;
    if (!saved ||
        MoveFileExW(beside.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        DeleteFileW(beside.c_str());
        return false;
    }
    return true;
}

}  // namespace lc::platform
