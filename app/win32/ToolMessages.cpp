/*
 * Chooses where the tool's messages go: standard error when asked for, otherwise a Windows box.
 */
#include "app/win32/ToolMessages.h"

#include <string>

#include "app/resources/DialogTemplate.h"
#include "platform/headless/StderrMessageBox.h"
#include "platform/win32/window/Win32MessageBox.h"

namespace lc {

std::unique_ptr<platform::MessageBox> ToolMessages(MessageOutput output, HWND owner) {
    if (output == MessageOutput::StandardError) {
        return std::make_unique<platform::StderrMessageBox>();
    }
    // Any other output gets a box, which owns its own copy of the tool's title.
    return std::make_unique<platform::Win32MessageBox>(std::u16string(resources::ToolTitle), owner);
}

}  // namespace lc
