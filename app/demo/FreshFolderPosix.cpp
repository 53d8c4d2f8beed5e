/*
 * Makes the fresh folder on POSIX systems, where mkdtemp creates it.
 */
#include <stdlib.h>

#include <string>

#include "app/demo/FreshFolder.h"

namespace lc::demo {

std::filesystem::path MakeFreshFolder(const std::filesystem::path& stem) {
    std::string name = stem.string() + "-XXXXXX";
    // mkdtemp overwrites the X's in name's own buffer, so name then holds the made path.
    return ::mkdtemp(name.data()) != nullptr ? std::filesystem::path(name) : std::filesystem::path();
}

}  // namespace lc::demo
