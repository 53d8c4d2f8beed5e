#pragma once

#include <atomic>
#include <string>
#include <vector>

namespace lc::platform {

// The program's arguments as UTF-8, its name first, whatever the system's code page: a settings file
// in a folder named in Chinese is found on any system.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The console shows the program's UTF-8 output as the texts they are.
void ShowUtf8Output();

// From now on the technician's request to stop (Ctrl-C, or the system ending the program) sets stop,
// which must outlive the program's run; the program ends what it is doing and says so.
void StopOnRequest(std::atomic<bool>& stop);

}  // namespace lc::platform
