/*
 * Converts an edit's text to code page 936 bytes, checks it against the field's width and copies
 * it into the field.
 */
#include "form/TextControlReader.h"

#include <algorithm>
#include <string>

#include "form/ControlReaders.h"
#include "form/TextCheck.h"
#include "platform/CodePage936.h"

namespace lc {

bool ReadTextControl(platform::Ui& ui, platform::ControlId id, std::span<std::uint8_t> field,
                     bool checkCharacters, bool allowEmpty, FieldLabel label) {
    const std::string bytes = platform::ToCodePage936(ui.controls.text(id));
    const auto width = static_cast<std::uint8_t>(field.size());
    if (CheckTextField(ui.messages, bytes, width, checkCharacters, allowEmpty,
                       label.told(CurrentLanguage(ui.controls))) != TextCode::Ok) {
        ui.controls.moveCaretToEndAndFocus(id);
        return false;
    }
    // The view ends at the first NUL, as the check's count does, so the copy fits the checked
    // width; zeroing first clears a longer earlier text.
    const std::string_view text(bytes.c_str());  // up to the terminator, as checked
    std::fill(field.begin(), field.end(), std::uint8_t{0});
    std::copy(text.begin(), text.end(), field.begin());
    return true;
}

}  // namespace lc
