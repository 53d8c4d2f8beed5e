/*
 * Implements Controls over a Win32Dialog. Each call finds the control by id, checks the kind of
 * its template entry against the kinds the operation accepts, and sends the matching window
 * message. The constructor hooks WM_COMMAND on the dialog and the destructor unhooks it, so
 * notifications reach events_ only while this object exists, and notify filters them by code and
 * kind. Changes to transparent controls invalidate the area under them, so the dialog repaints its
 * picture there.
 */
#include "platform/win32/window/Win32Controls.h"

#include <algorithm>

#include "platform/win32/WideChars.h"

namespace lc::platform {
namespace {

using resources::ControlKind;

// The kind lists each operation accepts; find turns away an id whose template entry is of any
// other kind.
constexpr std::initializer_list<ControlKind> Edits{ControlKind::NumericEdit, ControlKind::TextEdit,
                                                   ControlKind::ReadOnlyEdit};
constexpr std::initializer_list<ControlKind> Combos{ControlKind::Combo};
constexpr std::initializer_list<ControlKind> CheckBoxes{ControlKind::CheckBox};
constexpr std::initializer_list<ControlKind> Captioned{
    ControlKind::Label,    ControlKind::NumericEdit, ControlKind::TextEdit,  ControlKind::ReadOnlyEdit,
    ControlKind::CheckBox, ControlKind::GroupBox,    ControlKind::PushButton};
constexpr std::initializer_list<ControlKind> Clickable{ControlKind::CheckBox, ControlKind::PushButton};
// Drawn over the picture without a background of their own: the window repaints the picture under
// them before they show a new text or state.
constexpr std::initializer_list<ControlKind> Transparent{ControlKind::Label, ControlKind::CheckBox,
                                                         ControlKind::GroupBox, ControlKind::ReadOnlyEdit};

LPARAM Wide(const std::u16string& text) {
    return reinterpret_cast<LPARAM>(WideChars(text));
}

std::u16string WindowText(HWND window) {
    // Room for the reported length plus the terminator; the string is then cut to the count
    // actually copied, and a negative count counts as zero.
    std::u16string text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
    const int length =
        GetWindowTextW(window, reinterpret_cast<wchar_t*>(text.data()), static_cast<int>(text.size()));
    text.resize(static_cast<std::size_t>(std::max(length, 0)));
    return text;
}

std::u16string ItemText(HWND combo, int index) {
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
    // CB_ERR also comes for index -1, that is no selection, which gives an empty text.
    if (length == CB_ERR) {
        return {};
    }
    std::u16string text(static_cast<std::size_t>(length) + 1, u'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

}  // namespace

Win32Controls::Win32Controls(Win32Dialog& dialog) : dialog_(dialog) {
    // The handler holds this; the destructor removes it before the object goes away.
    dialog_.setMessageHandler(WM_COMMAND, [this](WPARAM command, LPARAM) { notify(command); });
}

Win32Controls::~Win32Controls() {
    dialog_.setMessageHandler(WM_COMMAND, nullptr);
}

void Win32Controls::notify(WPARAM command) const {
    if (events_ == nullptr) {
        return;
    }
    // The low word is the control id, the high word the notification code.
    const ControlId id = LOWORD(command);
    const WORD code = HIWORD(command);
    // Notification codes are numbered per control class, so each is accepted only from a control
    // of its own kind.
    if (code == EN_CHANGE && find(id, Edits) != nullptr) {
        events_->onEditChanged(id);
    } else if (code == CBN_SELCHANGE && find(id, Combos) != nullptr) {
        events_->onSelectionChanged(id);
    } else if (code == BN_CLICKED && find(id, Clickable) != nullptr) {
        events_->onClicked(id);
    }
}

HWND Win32Controls::find(ControlId id, std::initializer_list<ControlKind> kinds) const {
    const resources::DialogControl* entry = dialog_.templateControl(id);
    if (entry == nullptr || std::find(kinds.begin(), kinds.end(), entry->kind) == kinds.end()) {
        return nullptr;
    }
    return dialog_.control(id);
}

void Win32Controls::setText(ControlId id, const std::u16string& text) {
    // Combos are not in Captioned, so setting a combo's text does nothing.
    if (HWND control = find(id, Captioned)) {
        SetWindowTextW(control, WideChars(text));
        repaintUnder(id);
    }
}

std::u16string Win32Controls::text(ControlId id) const {
    // A combo's text is its selected item; with nothing selected, selection gives -1 and the text
    // is empty.
    if (HWND combo = find(id, Combos)) {
        return ItemText(combo, selection(id));
    }
    if (HWND control = find(id, Captioned)) {
        return WindowText(control);
    }
    return {};
}

void Win32Controls::enable(ControlId id, bool enabled) {
    // Enabling works on any control in the template, whatever its kind.
    if (HWND control = dialog_.control(id)) {
        EnableWindow(control, enabled ? TRUE : FALSE);
        repaintUnder(id);
    }
}

void Win32Controls::repaintUnder(ControlId id) {
    if (find(id, Transparent) != nullptr) {
        invalidate(id);
    }
}

bool Win32Controls::isEnabled(ControlId id) const {
    HWND control = dialog_.control(id);
    return control != nullptr && IsWindowEnabled(control) != FALSE;
}

void Win32Controls::setChecked(ControlId id, bool checked) {
    if (HWND box = find(id, CheckBoxes)) {
        SendMessageW(box, BM_SETCHECK, checked ? BST_CHECKED : BST_UNCHECKED, 0);
    }
}

bool Win32Controls::isChecked(ControlId id) const {
    HWND box = find(id, CheckBoxes);
    // The indeterminate state counts as unchecked.
    return box != nullptr && SendMessageW(box, BM_GETCHECK, 0, 0) == BST_CHECKED;
}

int Win32Controls::selection(ControlId id) const {
    HWND combo = find(id, Combos);
    // CB_GETCURSEL gives CB_ERR, -1, when nothing is selected, the same value as a missing combo.
    return combo != nullptr ? static_cast<int>(SendMessageW(combo, CB_GETCURSEL, 0, 0)) : -1;
}

void Win32Controls::select(ControlId id, int index) {
    if (HWND combo = find(id, Combos)) {
        // An index past the end clears the selection, as the system's documentation says; Wine's
        // combos would keep the old one.
        const int count = static_cast<int>(SendMessageW(combo, CB_GETCOUNT, 0, 0));
        // With 3 items, index 5 becomes -1 and the selection is cleared.
        SendMessageW(combo, CB_SETCURSEL, static_cast<WPARAM>(index < count ? index : -1), 0);
    }
}

void Win32Controls::resetItems(ControlId id) {
    if (HWND combo = find(id, Combos)) {
        SendMessageW(combo, CB_RESETCONTENT, 0, 0);
    }
}

void Win32Controls::addItem(ControlId id, const std::u16string& text) {
    if (HWND combo = find(id, Combos)) {
        SendMessageW(combo, CB_ADDSTRING, 0, Wide(text));
    }
}

int Win32Controls::findItemWithPrefix(ControlId id, const std::u16string& prefix) const {
    HWND combo = find(id, Combos);
    // Index -1: the whole list, from the top.
    return combo != nullptr
               ? static_cast<int>(SendMessageW(combo, CB_FINDSTRING, static_cast<WPARAM>(-1), Wide(prefix)))
               : -1;
}

void Win32Controls::moveCaretToEndAndFocus(ControlId id) {
    if (HWND edit = find(id, Edits)) {
        SetFocus(edit);
        const int end = GetWindowTextLengthW(edit);
        // Start and end both at the text length: an empty selection with the caret after the last
        // character, which EM_SCROLLCARET then scrolls into view.
        SendMessageW(edit, EM_SETSEL, static_cast<WPARAM>(end), end);
        SendMessageW(edit, EM_SCROLLCARET, 0, 0);
    }
}

void Win32Controls::setFocus(ControlId id) {
    if (HWND control = dialog_.control(id)) {
        SetFocus(control);
    }
}

void Win32Controls::invalidate(ControlId id) {
    HWND control = dialog_.control(id);
    RECT place{};
    if (control == nullptr || !GetWindowRect(control, &place)) {
        return;
    }
    // The window rectangle is in screen coordinates; its two corners, taken as two POINTs, are
    // mapped into the dialog's client coordinates.
    MapWindowPoints(HWND_DESKTOP, dialog_.handle(), reinterpret_cast<POINT*>(&place), 2);
    // RDW_ERASE makes the dialog erase that area with its background, and RDW_ALLCHILDREN repaints
    // the control over it.
    RedrawWindow(dialog_.handle(), &place, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void Win32Controls::redrawWindow() {
    // RDW_UPDATENOW paints before returning instead of waiting for WM_PAINT.
    RedrawWindow(dialog_.handle(), nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

}  // namespace lc::platform
