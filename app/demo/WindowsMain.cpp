#include <cstdlib>

#include "app/demo/DemoOptions.h"
#include "app/demo/DemoRun.h"
#include "app/demo/MadeUpFirmware.h"
#include "app/demo/Win32DemoPanel.h"
#include "app/win32/Win32ConfigurationWindow.h"
#include "app/win32/WindowsToolStart.h"
#include "platform/Console.h"
#include "platform/win32/SystemFolderLibraries.h"
#include "platform/win32/window/WindowsApi.h"
#include "sim/UsbPacedHid.h"
#include "sim/VirtualHidBus.h"

namespace {

constexpr UINT_PTR QuitTimer = 0x4C51;

// Closes the window as the technician's close button would.
void CALLBACK CloseWindowNow(HWND window, UINT, UINT_PTR timer, DWORD) {
    KillTimer(window, timer);
    PostMessageW(window, WM_CLOSE, 0, 0);
}

}  // namespace

// The configuration tool on a virtual USB bus, with the panel that plugs virtual loggers in and out
// beside its window and every frame they receive on standard output.
int main(int argc, char** argv) {
    using namespace lc;
    platform::LoadLibrariesFromTheSystemFolderOnly();
    const demo::DemoOptions options = demo::ParseDemoOptions(platform::Utf8Arguments(argc, argv), {});
    if (const std::optional<int> exit = demo::ExitForOptions(options)) {
        return *exit;
    }

    const MessageOutput messages =
        demo::MessagesOnStandardError() ? MessageOutput::StandardError : MessageOutput::Boxes;
    return RunWindowsTool(messages, [&] {
        // Declared first, so that the window's link worker has ended before the bus goes.
        sim::VirtualHidBus bus;
        sim::UsbPacedHid usb(bus);
        platform::HidAccess& link = options.instantLogger ? static_cast<platform::HidAccess&>(bus) : usb;
        // Made only once the tool may run: a refused second copy writes no image files.
        Win32ConfigurationWindow window(link, demo::MadeUpFirmwareImages(), messages);
        // After the window, an owned window of its: it must go first.
        demo::Win32DemoPanel panel(bus, demo::EchoLine, window.handle());
        panel.showBesideOnceUp(window.handle());
        panel.plugInAfter(demo::PlugInDelayMs);
        if (options.quitAfterMs) {
            SetTimer(window.handle(), QuitTimer, static_cast<UINT>(*options.quitAfterMs), CloseWindowNow);
        }
        window.run();
    });
}
