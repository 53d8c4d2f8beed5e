/*
 * Copies UTF-8 text with each control character written as a \xNN escape: the C0 controls, DEL,
 * and the C1 range U+0080..U+009F, whose escape shows the second byte. A byte that starts no
 * well-formed character is escaped by itself, and the scan resumes at the next byte, so the text
 * after it is still shown.
 */
#include "platform/Text.h"

#include <cstdio>

namespace lc::platform {
namespace {

bool Continuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The length of the well-formed UTF-8 character at the start of text, or 0.
std::size_t CharacterLength(std::string_view text) {
    // Lead bytes C0, C1 and F5 and up, and stray continuation bytes, give length 0.
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    if (lead < 0x80) {
        length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
    }
    if (length == 0 || length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if (!Continuation(static_cast<unsigned char>(text[i]))) {
            return 0;
        }
    }
    return length;
}

void AppendEscaped(std::string& out, unsigned value) {
    char escaped[5];
    // Five bytes hold the four characters of \xNN plus the terminator; every value passed here is
    // a single byte.
    std::snprintf(escaped, sizeof escaped, "\\x%02x", value);
    out += escaped;
}

}  // namespace

std::string WithVisibleControls(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    while (!utf8.empty()) {
        const std::size_t length = CharacterLength(utf8);
        const auto lead = static_cast<unsigned char>(utf8[0]);
        if (length == 0) {
            AppendEscaped(out, lead);
            utf8.remove_prefix(1);
            continue;
        }
        // U+0080..U+009F, the C1 controls, are the two bytes C2 80..C2 9F.
        const bool c1 = lead == 0xC2 && static_cast<unsigned char>(utf8[1]) <= 0x9F;
        if (lead < 0x20 || lead == 0x7F || c1) {
            AppendEscaped(out, c1 ? static_cast<unsigned char>(utf8[1]) : lead);
        } else {
            out.append(utf8.substr(0, length));
        }
        utf8.remove_prefix(length);
    }
    return out;
}

}  // namespace lc::platform
