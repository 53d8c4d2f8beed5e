#include <cstdlib>
#include <string>

#include "app/main/FirmwareFolders.h"
#include "app/main/StartUp.h"
#include "app/resources/DialogTemplate.h"
#include "app/win32/Win32ConfigurationWindow.h"
#include "platform/win32/MutexNames.h"
#include "platform/win32/Win32HidAccess.h"
#include "platform/win32/window/Win32MessageBox.h"

namespace {

// The language Windows speaks to this user: Chinese in any of its variants, otherwise English.
lc::UiLanguage SystemLanguage() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE ? lc::UiLanguage::Chinese
                                                                     : lc::UiLanguage::English;
}

}  // namespace

// The configuration tool: refuses to run beside another copy or a calibration tool, then runs the
// configuration window until it is closed.
int main() {
    // Every class of the common controls, the visual styles' included.
    INITCOMMONCONTROLSEX classes{sizeof classes, 0xFF};
    InitCommonControlsEx(&classes);

    lc::platform::MutexNames names;
    lc::platform::Win32MessageBox startUpMessages(std::u16string(lc::resources::ToolTitle), nullptr);
    const auto instance = lc::ClaimToolInstance(names, startUpMessages, SystemLanguage());
    if (!instance) {
        return EXIT_FAILURE;
    }
    lc::platform::Win32HidAccess hid;
    lc::Win32ConfigurationWindow window(hid, lc::FirmwareImages::Load(lc::FirmwareFolders()));
    window.run();
    return EXIT_SUCCESS;  // the tool's name is let go with `instance`
}
