#pragma once

#include <QStringList>
#include <optional>

namespace lc::demo {

// What the demonstration was asked for on its command line, read once Qt has taken its own options
// (-platform, -style, ...) out of it.
struct DemoOptions {
    bool help = false;
    bool instantLogger = false;
    std::optional<int> quitAfterMs;
    QString error;  // empty when the command line was understood
    QString usage;  // the help text, also shown with an error
};

DemoOptions ParseDemoOptions(const QStringList& arguments);

}  // namespace lc::demo
