#pragma once

#include <QWidget>
#include <memory>

#include "app/main/MessageOutputChoice.h"
#include "platform/MessageBox.h"

namespace lc {

// The tool's messages: modal boxes over owner (none before the window exists), or standard error.
std::unique_ptr<platform::MessageBox> MakeToolMessages(MessageOutput output, QWidget* owner);

}  // namespace lc
