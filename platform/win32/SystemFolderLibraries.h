#pragma once

namespace lc::platform {

// From now on every library the program loads comes from the system folder only: a library with a
// system library's name planted beside the program (the release zip may be unpacked into a
// downloads folder) is never loaded. Called first thing in each Windows program.
void LoadLibrariesFromTheSystemFolderOnly();

}  // namespace lc::platform
