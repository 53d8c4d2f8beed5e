#pragma once

#include <cstdint>

#include "form/FieldParsers.h"
#include "platform/Ui.h"

namespace lc {

// Whether the window speaks English: the window-language combo shows anything but its first item.
bool EnglishWindow(const platform::Controls& controls);

// Parse an edit's text. On a refusal, silent or not, the caret goes after the text's last character
// and the edit takes the focus, so the technician can correct it at once; a message is told in the
// window language.
FieldCode ReadIntegerControl(platform::Ui& ui, platform::ControlId id, std::int32_t& value, std::int32_t max,
                             FieldLabel label);
FieldCode ReadDecimalControl(platform::Ui& ui, platform::ControlId id, double& value, double min, double max,
                             FieldLabel label);

}  // namespace lc
