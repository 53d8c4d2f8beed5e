#include "app/win32/WindowsToolStart.h"

#include <cstdlib>
#include <memory>

#include "app/main/StartUp.h"
#include "app/win32/ToolMessages.h"
#include "platform/win32/MutexNames.h"
#include "platform/win32/window/WindowsApi.h"

namespace lc {
namespace {

// The language Windows speaks to this user: Chinese in any of its variants, otherwise English.
UiLanguage SystemLanguage() {
    return PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_CHINESE ? UiLanguage::Chinese
                                                                     : UiLanguage::English;
}

}  // namespace

int RunWindowsTool(MessageOutput output, const std::function<void()>& runWindow) {
    // Every class of the common controls, the visual styles' included.
    INITCOMMONCONTROLSEX classes{sizeof classes, 0xFF};
    InitCommonControlsEx(&classes);

    platform::MutexNames names;
    const std::unique_ptr<platform::MessageBox> messages = ToolMessages(output, nullptr);
    const auto instance = ClaimToolInstance(names, *messages, SystemLanguage());
    if (!instance) {
        return EXIT_FAILURE;
    }
    runWindow();
    return EXIT_SUCCESS;  // the tool's name is let go with `instance`
}

}  // namespace lc
