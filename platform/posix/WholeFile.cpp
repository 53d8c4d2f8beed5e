/*
 * Replaces a file's contents through a temporary file beside it that is written, synced and
 * renamed over the old one, so readers see either the old or the new contents.
 */
#include "platform/WholeFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace lc::platform {
namespace {

// Loops because write may take only part of the bytes; EINTR retries, while any other error or
// zero bytes written fails.
bool WriteAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

bool SaveWholeFile(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code error;
    const bool link = std::filesystem::is_symlink(path, error);
    // A link is followed so that the link itself stays and its target is replaced.
    const std::filesystem::path target = link ? std::filesystem::canonical(path, error) : path;
    if (link && error) {
        return false;
    }
    // A file its owner made read-only is not replaced behind their back.
    struct stat old {};
    const bool exists = stat(target.c_str(), &old) == 0;
    if (exists && access(target.c_str(), W_OK) != 0) {
        return false;
    }
    // In the same folder, so that the rename replaces the file in one step.
    const std::string beside = target.string() + ".saving-" + std::to_string(getpid());
    const int descriptor = open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (descriptor < 0) {
        return false;
    }
    if (exists) {
        // The new file keeps the old one's permission bits instead of the creation mode.
        static_cast<void>(fchmod(descriptor, old.st_mode & 07777));
    }
    bool saved = WriteAll(descriptor, bytes) && fsync(descriptor) == 0;
    // Closed whatever happened; a failed close also fails the save.
    saved = close(descriptor) == 0 && saved;
    if (!saved || rename(beside.c_str(), target.c_str()) != 0) {
        unlink(beside.c_str());
        return false;
    }
    return true;
}

}  // namespace lc::platform
