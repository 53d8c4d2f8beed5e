/*
 * Builds a map from control id to a plain Control record out of the dialog template, and answers
 * every query and change through one id lookup that throws on unknown ids. Programmatic setters
 * only change the record; of these, only setText on an edit notifies the attached events. The
 * user* operations first refuse disabled controls, then change the record and notify the events,
 * when any are set, after the change.
 */
#include "platform/headless/HeadlessControls.h"

#include <stdexcept>
#include <string>

namespace lc::platform {
namespace {

using resources::ControlKind;

// Edits are the only kinds whose setText notifies, matching the real controls.
bool IsEdit(ControlKind kind) {
    return kind == ControlKind::NumericEdit || kind == ControlKind::TextEdit ||
           kind == ControlKind::ReadOnlyEdit;
}

// Only ASCII a–z are folded (for example 'b' becomes 'B'), so prefix matching ignores case for
// ASCII letters alone.
char16_t Folded(char16_t c) {
    return (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

}  // namespace

HeadlessControls::HeadlessControls(const resources::DialogTemplate& dialog) {
    for (const resources::DialogControl& source : dialog.controls) {
        if (source.id < 0) {
            continue;  // no id: the logic cannot address it
        }
        Control control;
        control.kind = source.kind;
        control.text = std::u16string(source.text);
        control.visible = !source.hidden;
        // Hidden controls, read-only edits and push buttons start disabled, so the user*
        // operations refuse them until enable turns them on.
        control.enabled = !source.hidden && source.kind != ControlKind::ReadOnlyEdit &&
                          source.kind != ControlKind::PushButton;
        for (std::u16string_view item : dialog.comboItems(source.id)) {
            control.items.emplace_back(item);
        }
        // A later template control with the same id replaces the earlier one.
        controls_[source.id] = control;
    }
}

// Every accessor goes through this lookup, so any call with an id the template did not give throws
// std::out_of_range.
const HeadlessControls::Control& HeadlessControls::control(ControlId id) const {
    const auto found = controls_.find(id);
    if (found == controls_.end()) {
        throw std::out_of_range("no control with id " + std::to_string(id));
    }
    return found->second;
}

HeadlessControls::Control& HeadlessControls::control(ControlId id) {
    return const_cast<Control&>(static_cast<const HeadlessControls&>(*this).control(id));
}

void HeadlessControls::setText(ControlId id, const std::u16string& text) {
    Control& target = control(id);
    target.text = text;
    if (IsEdit(target.kind) && events_ != nullptr) {
        events_->onEditChanged(id);
    }
}

std::u16string HeadlessControls::text(ControlId id) const {
    const Control& source = control(id);
    // A combo's text is its selected item, not its text field; it is empty when nothing valid is
    // selected.
    if (source.kind == ControlKind::Combo) {
        const bool valid = source.selection >= 0 && source.selection < static_cast<int>(source.items.size());
        return valid ? source.items[static_cast<std::size_t>(source.selection)] : std::u16string();
    }
    return source.text;
}

void HeadlessControls::enable(ControlId id, bool enabled) {
    control(id).enabled = enabled;
}

bool HeadlessControls::isEnabled(ControlId id) const {
    return control(id).enabled;
}

void HeadlessControls::setChecked(ControlId id, bool checked) {
    control(id).checked = checked;
}

bool HeadlessControls::isChecked(ControlId id) const {
    return control(id).checked;
}

int HeadlessControls::selection(ControlId id) const {
    return control(id).selection;
}

void HeadlessControls::select(ControlId id, int index) {
    Control& target = control(id);
    const bool valid = index >= 0 && index < static_cast<int>(target.items.size());
    // An out-of-range index clears the selection to -1 rather than keeping the previous one.
    target.selection = valid ? index : -1;
}

void HeadlessControls::resetItems(ControlId id) {
    Control& target = control(id);
    target.items.clear();
    // The selection is cleared with the items so it never points past the list.
    target.selection = -1;
}

void HeadlessControls::addItem(ControlId id, const std::u16string& text) {
    control(id).items.push_back(text);
}

// The first matching item wins; for example, prefix "ab" matches "ABC", and an empty prefix
// matches item 0 whenever there is one.
int HeadlessControls::findItemWithPrefix(ControlId id, const std::u16string& prefix) const {
    const Control& source = control(id);
    for (std::size_t i = 0; i < source.items.size(); ++i) {
        const std::u16string& item = source.items[i];
        if (item.size() < prefix.size()) {
            continue;
        }
        bool matches = true;
        for (std::size_t k = 0; k < prefix.size() && matches; ++k) {
            matches = Folded(item[k]) == Folded(prefix[k]);
        }
        if (matches) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void HeadlessControls::moveCaretToEndAndFocus(ControlId id) {
    control(id).caretAtEnd = true;
    focused_ = id;
}

void HeadlessControls::setFocus(ControlId id) {
    // The lookup here only makes an unknown id throw before focus moves.
    control(id);
    focused_ = id;
}

void HeadlessControls::invalidate(ControlId id) {
    ++control(id).invalidations;
}

bool HeadlessControls::userType(ControlId id, const std::u16string& text) {
    if (!control(id).enabled) {
        return false;
    }
    // Typing leaves the caret where the technician put it; setText then sends the edit
    // notification.
    control(id).caretAtEnd = false;
    setText(id, text);
    return true;
}

bool HeadlessControls::userSelect(ControlId id, int index) {
    if (!control(id).enabled) {
        return false;
    }
    // Selecting before notifying lets the handler read the new selection; an invalid index still
    // notifies, with the selection at -1.
    select(id, index);
    if (events_ != nullptr) {
        events_->onSelectionChanged(id);
    }
    return true;
}

bool HeadlessControls::userClick(ControlId id) {
    Control& target = control(id);
    if (!target.enabled) {
        return false;
    }
    if (target.kind == ControlKind::CheckBox) {
        // A check box flips before onClicked, so the handler already sees its new state.
        target.checked = !target.checked;
    }
    if (events_ != nullptr) {
        events_->onClicked(id);
    }
    return true;
}

}  // namespace lc::platform
