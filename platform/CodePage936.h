#pragma once

#include <string>
#include <string_view>

namespace lc::platform {

// The ANSI code page of the window and of the texts exchanged with a logger.

// Whether the system can convert texts to and from the code page at all: a minimal system may lack
// the C library's converter for it. The conversions below need it.
bool CodePage936Available();

// Characters without a mapping become the code page's default character '?'.
std::string ToCodePage936(std::u16string_view text);
// Bytes that do not form a character of the code page become U+FFFD.
std::u16string FromCodePage936(std::string_view bytes);

}  // namespace lc::platform
