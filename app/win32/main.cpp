#include "app/main/FirmwareFolders.h"
#include "app/win32/Win32ConfigurationWindow.h"
#include "app/win32/WindowsToolStart.h"
#include "platform/win32/SystemFolderLibraries.h"
#include "platform/win32/Win32HidAccess.h"

// The configuration tool: refuses to run beside another copy or a calibration tool, then runs the
// configuration window until it is closed.
int main() {
    lc::platform::LoadLibrariesFromTheSystemFolderOnly();
    return lc::RunWindowsTool(lc::MessageOutput::Boxes, [] {
        lc::platform::Win32HidAccess hid;
        lc::Win32ConfigurationWindow window(hid, lc::FirmwareImages::Load(lc::FirmwareFolders()));
        window.run();
    });
}
