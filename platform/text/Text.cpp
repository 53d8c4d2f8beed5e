/*
 * Converts text between UTF-8 and UTF-16 one code point at a time, pairing surrogates above
 * U+FFFF, and formats printf-style text with a decimal point into UTF-16 through
 * FormatPointDecimal and then Utf8ToUtf16.
 */
#include "platform/Text.h"

#include <cstdarg>

#include "platform/text/PointDecimal.h"

namespace lc::platform {

std::u16string Utf8ToUtf16(std::string_view utf8) {
    std::u16string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // A lead byte that matches no pattern, such as a stray continuation byte or 0xF8 and up,
        // stays U+FFFD and takes up one byte.
        char32_t code = 0xFFFD;
        std::size_t length = 1;
        if (lead < 0x80) {
            code = lead;
        } else if ((lead >> 5) == 0x6) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead >> 4) == 0xE) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead >> 3) == 0x1E) {
            length = 4;
            code = lead & 0x07;
        }
        if (length > 1) {
            // A sequence cut short by the end of the text becomes a single U+FFFD covering the
            // remaining bytes.
            if (i + length > utf8.size()) {
                code = 0xFFFD;
                length = utf8.size() - i;
            } else {
                for (std::size_t k = 1; k < length; ++k) {
                    // Only the low six bits of each following byte are taken: E2 82 AC gives 0x2,
                    // then 0x82, then 0x20AC.
                    code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
                }
            }
        }
        if (code >= 0x10000) {
            // For example, U+1F600 minus 0x10000 is 0xF600, which gives 0xD83D and then 0xDE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
        i += length;
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view utf16) {
    std::string out;
    // Three bytes per unit is the most any unit needs, since a surrogate pair takes four bytes for
    // two units.
    out.reserve(utf16.size() * 3);
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        char32_t code = utf16[i];
        // A high surrogate joins with a following low one; an unpaired surrogate is written alone
        // as three bytes.
        if (code >= 0xD800 && code < 0xDC00 && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
            utf16[i + 1] < 0xE000) {
            code = 0x10000 + ((code - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
            ++i;
        }
        if (code < 0x80) {
            out.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (code >> 6)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (code >> 12)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (code >> 18)));
            out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

std::u16string FormatText(const char* utf8Format, ...) {
    va_list arguments;
    va_start(arguments, utf8Format);
    const std::string utf8 = FormatPointDecimal(utf8Format, arguments);
    va_end(arguments);
    return Utf8ToUtf16(utf8);
}

}  // namespace lc::platform
