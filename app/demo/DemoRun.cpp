/*
 * Echoes lines to standard output and reads the switch that sends messages to standard error.
 */
#include "app/demo/DemoRun.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace lc::demo {

void EchoLine(const std::string& line) {
    std::fputs(line.c_str(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool MessagesOnStandardError() {
    const char* output = std::getenv("LOGGER_CONFIG_MESSAGES");
    // An unset variable, or any value other than exactly "stderr", gives false.
    return output != nullptr && std::strcmp(output, "stderr") == 0;
}

}  // namespace lc::demo
