#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/cli/ExitStatus.h"
#include "app/demo/TemporaryFolder.h"
#include "tests/gui/ToolProcess.h"

namespace lc {
namespace {

using namespace std::chrono_literals;

// How soon a stopped command must have ended: moments, with room for a sanitizer's slower teardown.
constexpr auto StopBound = 1500ms;

struct StopCase {
    const char* what;
    int signal;
    std::vector<std::string> arguments;  // SETTINGS stands for a settings file of the test's own
};

// On the machine's USB bus no logger comes: the command waits out its minute unless stopped. The
// demonstration's write is under way once the command has begun.
const StopCase StopCases[] = {
    {"Ctrl-C while waiting for a logger", SIGINT, {"--wait", "60", "info"}},
    {"SIGTERM while waiting for a logger to save", SIGTERM, {"--wait", "60", "save", "SETTINGS"}},
    {"Ctrl-C during a write", SIGINT, {"--demo", "write", "SETTINGS"}},
    {"SIGTERM during a write", SIGTERM, {"--demo", "write", "SETTINGS"}},
};

class StoppedCommand : public ::testing::TestWithParam<StopCase> {};

TEST_P(StoppedCommand, EndsWithinMomentsAsInterrupted) {
    const StopCase& stop = GetParam();
    demo::TemporaryFolder folder("stopped-command");
    ASSERT_FALSE(folder.path().empty());
    const std::filesystem::path settings = folder.path() / "settings.json";
    const std::string written = R"({"version": 1, "intervalMinutes": 10})";
    std::ofstream(settings) << written;
    std::vector<std::string> arguments;
    for (const std::string& argument : stop.arguments) {
        arguments.push_back(argument == "SETTINGS" ? settings.string() : argument);
    }
    // A session of the test's own: its single-instance locks meet no other process.
    std::filesystem::create_directory(folder.path() / "home");
    gui_test::ToolProcess command(LOGGER_CLI_PROGRAM,
                                  {"XDG_RUNTIME_DIR=" + folder.path().string(),
                                   "HOME=" + (folder.path() / "home").string(), "XDG_CACHE_HOME"},
                                  folder.path() / "errors", arguments);
    ASSERT_TRUE(command.catches(stop.signal, 10s)) << stop.what;

    const auto sent = std::chrono::steady_clock::now();
    command.send(stop.signal);
    const int status = command.exitStatus(10s);
    const auto took = std::chrono::steady_clock::now() - sent;

    const std::string errors = gui_test::ReadFile(folder.path() / "errors");
    EXPECT_EQ(status, cli::Interrupted) << stop.what << "\n" << errors;
    EXPECT_LT(took, StopBound) << stop.what;
    EXPECT_NE(errors.find("interrupted\n"), std::string::npos) << stop.what << "\n" << errors;
    // A save cut short leaves the file as it was.
    EXPECT_EQ(gui_test::ReadFile(settings), written) << stop.what;
}

INSTANTIATE_TEST_SUITE_P(Table, StoppedCommand, ::testing::ValuesIn(StopCases));

}  // namespace
}  // namespace lc
