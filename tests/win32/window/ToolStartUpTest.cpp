// logger-config.exe itself as a technician starts it: its window, and its refusal beside another
// copy or a calibration tool, each a box with the tool's message; the box's OK ends the program.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/main/StartUp.h"
#include "app/resources/DialogTemplate.h"
#include "app/resources/WindowTexts.h"
#include "platform/win32/MutexNames.h"
#include "tests/win32/window/MessagePump.h"

namespace lc {
namespace {

using namespace std::chrono_literals;
using win32_test::TextOf;

// A copy of the tool started by the test, ended at the latest with the test.
class ToolProcess {
  public:
    // Builds a quoted command line from the LOGGER_CONFIG_EXE path. Each '/' becomes '\\' and
    // every other byte is widened as it is. The buffer is passed through command.data() because
    // CreateProcessW may write into its command line. If creation fails, started_ stays false and
    // process_ stays zeroed.
    ToolProcess() {
        std::wstring command = L"\"Z:";
        for (const char character : std::string(LOGGER_CONFIG_EXE)) {
            command += character == '/' ? L'\\' : static_cast<wchar_t>(character);
        }
        command += L"\"";
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        started_ = CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                  &startup, &process_) != FALSE;
    }
    // A copy still running is killed, so no tool outlives a failed assertion; a zero-timeout wait
    // reports WAIT_TIMEOUT for it. Both handles from CreateProcessW are closed either way.
    ~ToolProcess() {
        if (started_) {
            if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
                TerminateProcess(process_.hProcess, 99);
            }
            CloseHandle(process_.hThread);
            CloseHandle(process_.hProcess);
        }
    }
    ToolProcess(const ToolProcess&) = delete;
    ToolProcess& operator=(const ToolProcess&) = delete;

    bool started() const { return started_; }

    // Its visible dialog window with that title (its window, or a box), waited for; nullptr when
    // none came.
    HWND waitForWindow(std::u16string_view title) const {
        // The EnumWindows callback can take no captures, so the process ID, the wanted title and
        // the result travel to it through this struct's address as the LPARAM.
        struct Search {
            DWORD process;
            std::u16string title;
            HWND found;
        } search{process_.dwProcessId, std::u16string(title), nullptr};
        // Pumps this thread's messages and enumerates every top-level window again on each try,
        // until a match is found or 30 s pass.
        win32_test::PumpMessagesUntil(
            [&search] {
                EnumWindows(
                    [](HWND window, LPARAM wanted) -> BOOL {
                        auto& s = *reinterpret_cast<Search*>(wanted);
                        DWORD owner = 0;
                        GetWindowThreadProcessId(window, &owner);
                        if (owner == s.process && IsWindowVisible(window) && TextOf(window) == s.title) {
                            s.found = window;
                            // FALSE stops the enumeration at the first visible window of that
                            // process whose text matches.
                            return FALSE;
                        }
                        return TRUE;
                    },
                    reinterpret_cast<LPARAM>(&search));
                return search.found != nullptr;
            },
            30s);
        return search.found;
    }

    // The exit status once it has ended; -1 while it still runs after the wait.
    int exitStatus() const {
        // Waits at most 20 s. The exit code is read only once the process has signalled its end.
        if (WaitForSingleObject(process_.hProcess, 20000) != WAIT_OBJECT_0) {
            return -1;
        }
        DWORD status = 0;
        GetExitCodeProcess(process_.hProcess, &status);
        return static_cast<int>(status);
    }

  private:
    PROCESS_INFORMATION process_{};
    bool started_ = false;
};

bool IsEitherLanguageOf(const std::u16string& text, const Bilingual& message) {
    return text == message.chinese || text == message.english;
}

// Order matters: the second copy starts only after the first copy's window has appeared under its
// Chinese title. Clicking the refusal's OK must end the second copy with EXIT_FAILURE and leave
// the first copy's window alive.
TEST(ToolStartUp, ASecondCopyIsRefusedWithTheToolsMessageAndTheFirstRunsOn) {
    ToolProcess first;
    ASSERT_TRUE(first.started());
    const HWND window = first.waitForWindow(resources::WindowTitle.chinese);
    ASSERT_NE(window, nullptr) << "the tool's window did not open";

    ToolProcess second;
    const HWND refusal = second.waitForWindow(resources::ToolTitle);
    ASSERT_NE(refusal, nullptr) << "the second copy showed no message";
    // The box's message is read from a fixed control ID, and either language counts as a match.
    EXPECT_TRUE(IsEitherLanguageOf(TextOf(GetDlgItem(refusal, 0xFFFF)), resources::ToolRunningMessage));
    SendMessageW(GetDlgItem(refusal, IDOK), BM_CLICK, 0, 0);
    EXPECT_EQ(second.exitStatus(), EXIT_FAILURE);

    EXPECT_TRUE(IsWindow(window)) << "the first copy is unaffected";
    // Posted rather than sent, so this thread does not block on the other process; exitStatus then
    // waits for that process to end with EXIT_SUCCESS.
    PostMessageW(window, WM_CLOSE, 0, 0);
    EXPECT_EQ(first.exitStatus(), EXIT_SUCCESS);
}

TEST(ToolStartUp, ARunningCalibrationToolIsToldAndTheToolDoesNotOpen) {
    platform::MutexNames names;
    // The test itself holds the calibration tool's name before the tool starts. It keeps holding
    // it until the end, so the tool must find the name taken and show only the refusal box.
    const auto calibration = names.tryHold(CalibrationToolName);
    ASSERT_NE(calibration, nullptr);

    ToolProcess tool;
    ASSERT_TRUE(tool.started());
    const HWND refusal = tool.waitForWindow(resources::ToolTitle);
    ASSERT_NE(refusal, nullptr) << "the tool showed no message";
    EXPECT_TRUE(
        IsEitherLanguageOf(TextOf(GetDlgItem(refusal, 0xFFFF)), resources::CalibrationRunningMessage));
    SendMessageW(GetDlgItem(refusal, IDOK), BM_CLICK, 0, 0);
    EXPECT_EQ(tool.exitStatus(), EXIT_FAILURE);
}

}  // namespace
}  // namespace lc
