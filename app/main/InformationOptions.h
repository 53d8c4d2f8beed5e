#pragma once

#include <optional>

namespace lc {

// --help and --version, answered on standard output before any display is opened, so that they work
// in a terminal without one and for packagers' checks. Every other argument is left to Qt (-platform,
// -style, ...). Returns the exit status when one of the two was asked for, otherwise nothing.
std::optional<int> AnswerInformationOption(int argc, char** argv);

}  // namespace lc
