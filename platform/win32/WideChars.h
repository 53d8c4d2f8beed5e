#pragma once

#include <string>

namespace lc::platform {

// Windows' wide characters are UTF-16, as the tool's texts are: a text goes to the Windows API as it
// is, terminated.
inline const wchar_t* WideChars(const std::u16string& text) {
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    return reinterpret_cast<const wchar_t*>(text.c_str());
}

}  // namespace lc::platform
