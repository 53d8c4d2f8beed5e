#include "app/win32/WindowsToolStart.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/main/StartUp.h"
#include "app/resources/DialogTemplate.h"
#include "platform/headless/StderrMessageBox.h"
#include "platform/win32/MutexNames.h"
#include "platform/win32/window/Win32MessageBox.h"
#include "platform/win32/window/WindowsApi.h"

namespace lc {
namespace {

// The language Windows speaks to this user: Chinese in any of its variants, otherwise English.
UiLanguage SystemLanguage() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE ? UiLanguage::Chinese
                                                                     : UiLanguage::English;
}

std::unique_ptr<platform::MessageBox> StartUpMessages(MessageOutput output) {
    if (output == MessageOutput::StandardError) {
        return std::make_unique<platform::StderrMessageBox>();
    }
    return std::make_unique<platform::Win32MessageBox>(std::u16string(resources::ToolTitle), nullptr);
}

}  // namespace

int RunWindowsTool(MessageOutput output, const std::function<void()>& runWindow) {
    // Every class of the common controls, the visual styles' included.
    INITCOMMONCONTROLSEX classes{sizeof classes, 0xFF};
    InitCommonControlsEx(&classes);

    platform::MutexNames names;
    const std::unique_ptr<platform::MessageBox> messages = StartUpMessages(output);
    const auto instance = ClaimToolInstance(names, *messages, SystemLanguage());
    if (!instance) {
        return EXIT_FAILURE;
    }
    runWindow();
    return EXIT_SUCCESS;  // the tool's name is let go with `instance`
}

}  // namespace lc
