/*
 * Formats printf-style text into a string in two passes: one measures the length, and the second
 * writes into a buffer of that size.
 */
#include <cstdio>
#include <vector>

#include "platform/text/PointDecimal.h"

namespace lc::platform {

std::string FormatInThreadLocale(const char* format, va_list arguments) {
    va_list measuring;
    // The measuring pass uses up its own copy, which leaves arguments intact for the second pass.
    va_copy(measuring, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    std::vector<char> buffer(static_cast<std::size_t>(length > 0 ? length : 0) + 1);
    std::vsnprintf(buffer.data(), buffer.size(), format, arguments);
    return std::string(buffer.data(), buffer.size() - 1);
}

}  // namespace lc::platform
