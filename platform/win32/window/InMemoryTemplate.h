#pragma once

#include <vector>

#include "platform/win32/window/Win32DialogArt.h"
#include "vocabulary/DialogTemplate.h"

namespace lc::platform {

// The tool's main window is shown on the task bar and can be minimised; a box over it cannot.
enum class DialogRole { MainWindow, Box };

// The template as the dialog manager reads it (DLGTEMPLATEEX and its items), so that the system
// places every control itself, in dialog units of the template's font. Every control of the table
// is in it, in table order, which is the tab order and, first on top, the stacking order.
std::vector<WORD> BuildDialogTemplate(const resources::DialogTemplate& dialog, const DialogFont& font,
                                      DialogRole role);

// The id the dialog manager gives the OK button: it ends the dialog.
inline constexpr int DialogOkId = IDOK;

}  // namespace lc::platform
