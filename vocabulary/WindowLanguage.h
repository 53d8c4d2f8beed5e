#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Controls.h"
#include "platform/MessageBox.h"
#include "vocabulary/ControlIds.h"

namespace lc {

// The window language: the selection of the window-language combo.
enum class UiLanguage : std::int32_t { Chinese = 0, English = 1 };

// The language of a text shown now, read from the window-language combo at that moment: its first
// item is Chinese; any other selection, or none, is English.
inline UiLanguage CurrentLanguage(const platform::Controls& controls) {
    return controls.selection(ids::WindowLanguageCombo) == 0 ? UiLanguage::Chinese : UiLanguage::English;
}

// A text of the window, or one of its messages, in its two languages.
struct Bilingual {
    std::u16string_view chinese;
    std::u16string_view english;

    constexpr std::u16string_view in(UiLanguage language) const {
        return language == UiLanguage::Chinese ? chinese : english;
    }
};

// Shows a message in the window's language of the moment.
inline void ShowInWindowLanguage(platform::MessageBox& messages, const platform::Controls& controls,
                                 const Bilingual& message) {
    messages.show(std::u16string(message.in(CurrentLanguage(controls))));
}

}  // namespace lc
