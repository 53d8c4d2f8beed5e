#pragma once

#include <memory>

#include "app/main/MessageOutputChoice.h"
#include "platform/MessageBox.h"
#include "platform/win32/window/WindowsApi.h"

namespace lc {

// The tool's messages on Windows: boxes with the tool's title over owner (none before the window
// exists), or standard error where no one is there to click.
std::unique_ptr<platform::MessageBox> ToolMessages(MessageOutput output, HWND owner);

}  // namespace lc
