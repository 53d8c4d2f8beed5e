#pragma once

#include <QWidget>

#include "app/CUSBDlg.h"
#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "settings/LoggerSettings.h"

namespace lc {

// The window menu's settings items: a Qt file dialog, then the form read into a file, or a file read
// into the form as if typed (nothing is written to the logger). A refused file or form is told in the
// window's message box; nothing else is changed then.
void SaveSettingsFromWindow(QWidget* owner, const platform::Controls& controls,
                            platform::MessageBox& messages);
void LoadSettingsIntoWindow(QWidget* owner, CUSBDlg& logic, platform::Controls& controls,
                            platform::MessageBox& messages);

// A settings file chosen with a Qt file dialog and checked; empty when none was chosen or the file
// was refused (and the refusal told).
std::optional<settings::LoggerSettings> ChooseSettingsFile(QWidget* owner, const platform::Controls& controls,
                                                           platform::MessageBox& messages);

// What the items do with the file chosen: its settings, checked (empty when refused, and the refusal
// told), or the settings saved into it whole (a failed save told, the old file left as it was).
std::optional<settings::LoggerSettings> ReadSettingsFromFile(const QString& path,
                                                             const platform::Controls& controls,
                                                             platform::MessageBox& messages);
void SaveSettingsToFile(const QString& path, const settings::LoggerSettings& settings,
                        const platform::Controls& controls, platform::MessageBox& messages);

}  // namespace lc
