#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lc::demo {

// What the demonstration was asked for on its command line.
struct DemoOptions {
    bool help = false;
    bool instantLogger = false;
    std::optional<int> quitAfterMs;
    std::string error;  // empty when the command line was understood
    std::string usage;  // the help text, also shown with an error
};

// arguments: the program's own, its name first, in UTF-8 (on Linux once Qt has taken its own options
// out of them). toolkitNote ends the help's description: what else the program's toolkit takes.
DemoOptions ParseDemoOptions(const std::vector<std::string>& arguments, std::string_view toolkitNote);

// Shows the error with the usage on standard error, or the help on standard output, and gives the
// exit status the program ends with then (2 or 0); nothing while the demonstration is to run.
std::optional<int> ExitForOptions(const DemoOptions& options);

}  // namespace lc::demo
