#include "platform/CodePage936.h"

#include <windows.h>

namespace lc::platform {
namespace {

constexpr UINT Gbk = 936;

// The character the bytes at the front of bytes stand for, and how many bytes it takes; nothing when
// they form no character of the code page.
struct Decoded {
    char16_t unit = 0;
    int length = 0;
};

Decoded DecodeFront(std::string_view bytes) {
    const int length = IsDBCSLeadByteEx(Gbk, static_cast<BYTE>(bytes[0])) ? 2 : 1;
    wchar_t unit = 0;
    if (static_cast<std::size_t>(length) > bytes.size() ||
        MultiByteToWideChar(Gbk, MB_ERR_INVALID_CHARS, bytes.data(), length, &unit, 1) != 1) {
        return {};
    }
    return {static_cast<char16_t>(unit), length};
}

}  // namespace

bool CodePage936Available() {
    return IsValidCodePage(Gbk) != 0;
}

std::string ToCodePage936(std::u16string_view text) {
    if (text.empty()) {
        return {};
    }
    const auto* wide = reinterpret_cast<const wchar_t*>(text.data());
    const int units = static_cast<int>(text.size());
    // No best fit: a character the code page lacks is plainly '?', never a look-alike.
    const int length =
        WideCharToMultiByte(Gbk, WC_NO_BEST_FIT_CHARS, wide, units, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(Gbk, WC_NO_BEST_FIT_CHARS, wide, units, out.data(), length, nullptr, nullptr);
    return out;
}

std::u16string FromCodePage936(std::string_view bytes) {
    // A character at a time, so that a byte which starts no character becomes U+FFFD by itself and
    // the characters after it are still read.
    std::u16string out;
    while (!bytes.empty()) {
        const Decoded front = DecodeFront(bytes);
        out.push_back(front.length > 0 ? front.unit : u'\uFFFD');
        bytes.remove_prefix(front.length > 0 ? static_cast<std::size_t>(front.length) : 1);
    }
    return out;
}

}  // namespace lc::platform
