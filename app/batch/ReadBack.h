#pragma once

#include <string>
#include <vector>

#include "app/batch/DrivenWindow.h"
#include "settings/LoggerSettings.h"

namespace lc {

struct ReadBackComparison {
    bool read = false;                     // false: the logger could not be read again
    std::vector<std::string> differences;  // "key: asked X, holds Y"
    std::vector<std::string> notCompared;  // what the logger does not report back, and why
};

// Reads the open logger's information block again, through the window's link, shows it in a form of
// its own as the window would show a freshly plugged logger, and compares what that form holds with
// what was asked. UI thread, between ticks.
ReadBackComparison ReadBackAndCompare(const DrivenWindow& driven, const settings::LoggerSettings& asked);

}  // namespace lc
