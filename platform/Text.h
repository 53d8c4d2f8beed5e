#pragma once

#include <string>
#include <string_view>

namespace lc::platform {

std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

// The text with each control character (C0, DEL, C1) and each byte that is no part of a UTF-8
// character written out as \x1b, so that a text from a logger or a file can neither drive a terminal
// (retitle it, hide what follows) nor break a line of a record. Everything else is kept as it is.
std::string WithVisibleControls(std::string_view utf8);

// printf-style formatting of the system's own message formats, which are written in UTF-8;
// a %s argument is UTF-8 as well. Decimals are written with a point whatever the system's locale.
std::u16string FormatText(const char* utf8Format, ...) __attribute__((format(printf, 1, 2)));

// The same for a format held as a window text, in UTF-16.
template <class... Arguments>
std::u16string FormatText(std::u16string_view format, Arguments... arguments) {
    return FormatText(Utf16ToUtf8(format).c_str(), arguments...);
}

}  // namespace lc::platform
