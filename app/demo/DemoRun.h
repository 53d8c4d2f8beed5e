#pragma once

#include <string>

namespace lc::demo {

// As a technician would plug the logger in: a moment after the window has come up.
inline constexpr int PlugInDelayMs = 500;

// Whoever reads standard output, a pipe or a test, gets each line as it happens.
void EchoLine(const std::string& line);

// A demonstration run by a script or a test, where no one can click, writes its messages to standard
// error with LOGGER_CONFIG_MESSAGES=stderr. Only the demonstration build has this switch.
bool MessagesOnStandardError();

}  // namespace lc::demo
