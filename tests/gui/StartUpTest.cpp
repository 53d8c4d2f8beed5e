/*
 * Starts the installed tool as a separate process with no display it can use and checks how it
 * ends. Each test gets its own temporary session folder, passed as XDG_RUNTIME_DIR, and captures
 * the tool's standard error (and, for command-line options, its standard output) in files inside
 * that folder. One parameter table covers desktops whose display cannot be opened. The other
 * covers options that must answer without any display, or, for a Qt option, still fall through to
 * the failed display.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/demo/TemporaryFolder.h"
#include "tests/gui/ToolProcess.h"

namespace lc {
namespace {

using namespace std::chrono_literals;

class InstalledToolStart : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_FALSE(session_.path().empty()); }

    // An environment change in ToolProcess's form: holding '=', it sets the variable, so the
    // tool's runtime folder is the test's own temporary folder.
    std::string runtime() const { return "XDG_RUNTIME_DIR=" + session_.path().string(); }
    // Both capture files, "tool" for standard error and "output" for standard output, live in the
    // session folder and go away with it.
    std::filesystem::path errorsOf(const char* copy) const { return session_.path() / copy; }

    demo::TemporaryFolder session_{"tool-start"};
};

struct NoDisplay {
    const char* name;
    // Changes in ToolProcess's form: "NAME=value" sets a variable, a bare "NAME" removes it; the X
    // case removes DISPLAY and WAYLAND_DISPLAY so xcb has nothing to connect to.
    std::vector<std::string> environment;
};

class WithoutADisplay : public InstalledToolStart, public ::testing::WithParamInterface<NoDisplay> {};

TEST_P(WithoutADisplay, SaysSoInOneLineAndEndsWithStatusOne) {
    // Copied because the runtime folder is appended, and GetParam() is const.
    std::vector<std::string> environment = GetParam().environment;
    environment.push_back(runtime());
    gui_test::ToolProcess tool(LOGGER_CONFIG_EXECUTABLE, environment, errorsOf("tool"));
    EXPECT_EQ(tool.exitStatus(30s), EXIT_FAILURE);
    // Compared whole: the message must be the only thing written to standard error.
    EXPECT_EQ(gui_test::ReadFile(errorsOf("tool")), "logger-config: no display could be opened\n");
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, WithoutADisplay,
    ::testing::Values(NoDisplay{"XWithoutDisplay", {"QT_QPA_PLATFORM=xcb", "DISPLAY", "WAYLAND_DISPLAY"}},
                      NoDisplay{
                          "WaylandWithoutCompositor",
                          {"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=no-compositor-here", "DISPLAY"}}),
    [](const ::testing::TestParamInfo<NoDisplay>& desktop) { return std::string(desktop.param.name); });

// --help and --version answer on standard output in a terminal without any display; Qt's own options
// still reach Qt, even one whose letters would spell -v.
struct CommandLine {
    const char* name;
    std::vector<std::string> arguments;
    int status;
    std::string output;  // a line the standard output must hold
    // The whole of standard error, compared exactly; "" means nothing may be written there.
    std::string errors;
};

class WithTheCommandLine : public InstalledToolStart, public ::testing::WithParamInterface<CommandLine> {};

TEST_P(WithTheCommandLine, AnswersWithoutADisplay) {
    const CommandLine& line = GetParam();
    // With all three display variables removed, no platform plugin can find a display, so any
    // answer has to come before one is needed.
    gui_test::ToolProcess tool(LOGGER_CONFIG_EXECUTABLE,
                               {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", runtime()}, errorsOf("tool"),
                               line.arguments, errorsOf("output"));
    EXPECT_EQ(tool.exitStatus(30s), line.status);
    // An empty expected output is found at position 0, so for QtOptionSpellingV only the status
    // and standard error are really checked.
    EXPECT_NE(gui_test::ReadFile(errorsOf("output")).find(line.output), std::string::npos)
        << gui_test::ReadFile(errorsOf("output"));
    EXPECT_EQ(gui_test::ReadFile(errorsOf("tool")), line.errors);
}

INSTANTIATE_TEST_SUITE_P(
    Options, WithTheCommandLine,
    ::testing::Values(
        CommandLine{"Version", {"--version"}, EXIT_SUCCESS, "logger-config " LOGGER_CONFIG_VERSION "\n", ""},
        CommandLine{"ShortVersion", {"-v"}, EXIT_SUCCESS, "logger-config " LOGGER_CONFIG_VERSION "\n", ""},
        CommandLine{"Help", {"--help"}, EXIT_SUCCESS, "-v, --version", ""},
        CommandLine{"HelpAfterAQtOption", {"-style", "fusion", "-h"}, EXIT_SUCCESS, "XDG_DATA_HOME", ""},
        CommandLine{"QtOptionSpellingV",
                    {"-reverse"},
                    EXIT_FAILURE,
                    "",
                    "logger-config: no display could be opened\n"}),
    [](const ::testing::TestParamInfo<CommandLine>& line) { return std::string(line.param.name); });

}  // namespace
}  // namespace lc
