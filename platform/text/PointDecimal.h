#pragma once

#include <cstdarg>
#include <string>

namespace lc::platform {

// printf-style formatting with the calling thread's locale.
std::string FormatInThreadLocale(const char* format, va_list arguments);

// printf-style formatting with a decimal point whatever the system's locale: the window shows the
// system's numbers and reads them back, and the logger's own figures are never a matter of taste.
// Each platform switches the calling thread's locale its own way.
std::string FormatPointDecimal(const char* format, va_list arguments);

}  // namespace lc::platform
