#include "platform/Console.h"

#include <windows.h>

#include <shellapi.h>

#include "platform/Text.h"

namespace lc::platform {
namespace {

std::atomic<std::atomic<bool>*> stopFlag{nullptr};

// Runs on a thread of the system's. Ctrl-C and Ctrl-Break are taken here instead of ending the
// program. Closing the console, logging off or shutting down ends the program once this returns, so
// it waits instead: the program's own end, or the system's time limit, comes first.
BOOL WINAPI AskToStop(DWORD event) {
    if (std::atomic<bool>* stop = stopFlag.load()) {
        stop->store(true);
    }
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        return TRUE;
    }
    Sleep(INFINITE);
    return TRUE;
}

}  // namespace

// The C runtime's argv is in the system's code page, which cannot hold every name; the wide command
// line can.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (wide == nullptr) {
        return std::vector<std::string>(argv, argv + argc);
    }
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i) {
        const std::wstring_view argument(wide[i]);
        arguments.push_back(Utf16ToUtf8(std::u16string(argument.begin(), argument.end())));
    }
    LocalFree(wide);
    return arguments;
}

void ShowUtf8Output() {
    SetConsoleOutputCP(CP_UTF8);
}

void StopOnRequest(std::atomic<bool>& stop) {
    stopFlag.store(&stop);
    SetConsoleCtrlHandler(AskToStop, TRUE);
}

}  // namespace lc::platform
