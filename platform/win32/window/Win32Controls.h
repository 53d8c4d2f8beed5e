#pragma once

#include "platform/Controls.h"
#include "platform/win32/window/Win32Dialog.h"

namespace lc::platform {

// The controls of a template dialog by id, with the system's own notification rules: setting an
// edit's text raises EN_CHANGE before SetWindowTextW returns, also for an unchanged text; a combo's
// CBN_SELCHANGE and a button's BN_CLICKED come from the user only, never from CB_SETCURSEL or
// BM_SETCHECK. An id the dialog has no control of the asked kind for is ignored (reads give an empty
// text, false or -1).
class Win32Controls : public Controls {
  public:
    explicit Win32Controls(Win32Dialog& dialog);
    ~Win32Controls() override;
    Win32Controls(const Win32Controls&) = delete;
    Win32Controls& operator=(const Win32Controls&) = delete;

    // Where the notifications go; nullptr stops them.
    void setEvents(ControlEvents* events) { events_ = events; }

    void setText(ControlId id, const std::u16string& text) override;
    std::u16string text(ControlId id) const override;
    void enable(ControlId id, bool enabled) override;
    bool isEnabled(ControlId id) const override;
    void setChecked(ControlId id, bool checked) override;
    bool isChecked(ControlId id) const override;
    int selection(ControlId id) const override;
    void select(ControlId id, int index) override;
    void resetItems(ControlId id) override;
    void addItem(ControlId id, const std::u16string& text) override;
    int findItemWithPrefix(ControlId id, const std::u16string& prefix) const override;
    void moveCaretToEndAndFocus(ControlId id) override;
    void setFocus(ControlId id) override;
    void invalidate(ControlId id) override;
    void redrawWindow() override;

  private:
    // The control with this id when it is of one of the kinds asked for.
    HWND find(ControlId id, std::initializer_list<resources::ControlKind> kinds) const;
    void notify(WPARAM command) const;
    // A transparent control's old text must not show through its new one.
    void repaintUnder(ControlId id);

    Win32Dialog& dialog_;
    ControlEvents* events_ = nullptr;
};

}  // namespace lc::platform
