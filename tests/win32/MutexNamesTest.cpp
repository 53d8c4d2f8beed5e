/*
 * Checks that MutexNames lets a name be held by one holder at a time, both within one process and
 * across processes. HolderProcess runs only as a child process. The last test restarts this test
 * program filtered to that child and passes it the name through an environment variable. It then
 * waits until the name is refused, kills the child, and expects the name to be free.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "platform/win32/MutexNames.h"

namespace lc::platform {
namespace {

using namespace std::chrono_literals;

constexpr const char* HolderVariable = "LOGGER_TEST_HOLD_NAME";

TEST(MutexNames, ANameIsRefusedWhileHeldAndFreeAgainOnceLetGo) {
    MutexNames names;
    std::unique_ptr<HeldName> tool = names.tryHold("_Configuration_");
    ASSERT_NE(tool, nullptr);
    // The returned pointer is a temporary, destroyed by the end of the statement, so this refusal
    // leaves tool as the name's only holder.
    EXPECT_EQ(names.tryHold("_Configuration_"), nullptr) << "a second copy of the tool";
    std::unique_ptr<HeldName> calibration = names.tryHold("_Calibrate_");
    EXPECT_NE(calibration, nullptr) << "the calibration tool's name is a name of its own";

    tool.reset();
    // This hold is let go at once, while calibration keeps its own name until the test ends, so
    // the next line is refused.
    EXPECT_NE(names.tryHold("_Configuration_"), nullptr);
    EXPECT_EQ(names.tryHold("_Calibrate_"), nullptr);
}

// The other process of the next test: holds the name it is given until it is killed.
TEST(MutexNames, HolderProcess) {
    const char* name = std::getenv(HolderVariable);
    if (name == nullptr) {
        GTEST_SKIP() << "run by the test below as a process of its own";
    }
    MutexNames names;
    const std::unique_ptr<HeldName> held = names.tryHold(name);
    ASSERT_NE(held, nullptr);
    std::this_thread::sleep_for(60s);
}

// Another copy of the tool holding the name, killed while it holds it: the system lets go of it.
TEST(MutexNames, AKilledHolderLeavesTheNameFree) {
    wchar_t self[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(nullptr, self, MAX_PATH), 0u);
    std::wstring commandLine = L"\"" + std::wstring(self) + L"\" --gtest_filter=MutexNames.HolderProcess";
    // Set before CreateProcessW so the child, which inherits this environment, finds the name;
    // cleared afterwards so this process runs without it.
    SetEnvironmentVariableA(HolderVariable, "_Configuration_");
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION holder{};
    const bool started = CreateProcessW(self, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                                        nullptr, &startup, &holder);
    SetEnvironmentVariableA(HolderVariable, nullptr);
    ASSERT_TRUE(started);

    MutexNames names;
    bool refused = false;
    // Polls for up to about ten seconds, 1000 tries of 10 ms each, while the child starts and
    // takes the name.
    for (int attempt = 0; attempt < 1000 && !refused; ++attempt) {
        refused = names.tryHold("_Configuration_") == nullptr;
        std::this_thread::sleep_for(10ms);
    }
    EXPECT_TRUE(refused) << "the other copy never held the name";

    TerminateProcess(holder.hProcess, 1);
    WaitForSingleObject(holder.hProcess, INFINITE);
    CloseHandle(holder.hThread);
    CloseHandle(holder.hProcess);
    EXPECT_NE(names.tryHold("_Configuration_"), nullptr);
}

}  // namespace
}  // namespace lc::platform
