/*
 * Builds the configuration window and forwards its control notifications to the window's logic.
 * The logic receives the controls, messages, timer, dispatch, clock and HID access as its
 * services. run initialises the logic before the dialog's modal loop starts.
 */
#include "app/win32/Win32ConfigurationWindow.h"

#include <string>
#include <utility>

#include "app/resources/DialogTemplate.h"
#include "app/resources/WindowTexts.h"
#include "app/win32/ToolMessages.h"
#include "platform/win32/WideChars.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

// The system menu's item for the About box.
constexpr std::u16string_view AboutMenuText = u"关于 FW(&A)...";

}  // namespace

// Members are built in declaration order, so art_ exists before dialog_ takes its art, and dialog_
// exists before every member that takes it or its handle.
Win32ConfigurationWindow::Win32ConfigurationWindow(platform::HidAccess& hid, FirmwareImages images,
                                                   MessageOutput output)
    : dialog_(resources::ConfigDialogTemplate(), art_.window(), platform::DialogRole::MainWindow),
      controls_(dialog_),
      messages_(ToolMessages(output, dialog_.handle())),
      timer_(dialog_),
      uiDispatch_(dialog_),
      logic_(WindowServices{controls_, *messages_, timer_, uiDispatch_, clock_, hid}, std::move(images)) {
    // Registered only after logic_ is built, so no notification reaches an unconstructed logic.
    controls_.setEvents(this);
    dialog_.addSystemMenuItem(AboutMenuText, [this] { openAboutBox(); });
}

Win32ConfigurationWindow::~Win32ConfigurationWindow() {
    // Cleared before any member is destroyed, so no notification is forwarded during teardown.
    controls_.setEvents(nullptr);
}

void Win32ConfigurationWindow::run() {
    logic_.OnInitDialog();
    dialog_.run();
}

void Win32ConfigurationWindow::onClicked(platform::ControlId id) {
    logic_.onClicked(id);
}

void Win32ConfigurationWindow::onSelectionChanged(platform::ControlId id) {
    logic_.onSelectionChanged(id);
    // The title is set after the logic has handled the change, reading the language back from the
    // controls.
    if (id == ids::WindowLanguageCombo) {
        const std::u16string title(resources::WindowTitle.in(CurrentLanguage(controls_)));
        SetWindowTextW(dialog_.handle(), platform::WideChars(title));
    }
}

void Win32ConfigurationWindow::onEditChanged(platform::ControlId id) {
    logic_.onEditChanged(id);
}

void Win32ConfigurationWindow::openAboutBox() {
    // Modal over the window; the window's tick goes on in the box's own message loop.
    platform::Win32Dialog about(resources::AboutDialogTemplate(), art_.aboutBox(), platform::DialogRole::Box,
                                dialog_.handle());
    about.run();
}

}  // namespace lc
