/*
 * Lets SIGINT and SIGTERM set the caller's stop flag; arguments pass through unchanged as UTF-8.
 */
#include "platform/Console.h"

#include <csignal>

namespace lc::platform {
namespace {

// Stored before the handlers are installed, so a delivered signal always finds the flag.
std::atomic<std::atomic<bool>*> stopFlag{nullptr};

extern "C" void AskToStop(int) {
    if (std::atomic<bool>* stop = stopFlag.load()) {
        stop->store(true);
    }
}

}  // namespace

// The system's texts are UTF-8 already.
std::vector<std::string> Utf8Arguments(int argc, char** argv) {
    return std::vector<std::string>(argv, argv + argc);
}

void ShowUtf8Output() {}

void StopOnRequest(std::atomic<bool>& stop) {
    stopFlag.store(&stop);
    std::signal(SIGINT, AskToStop);
    std::signal(SIGTERM, AskToStop);
}

}  // namespace lc::platform
