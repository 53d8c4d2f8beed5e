#pragma once

#include "vocabulary/WindowLanguage.h"

namespace lc {

// The name of a field as a refusal message shows it (UTF-8, e.g. "启动延时参数错误"), with an English
// name of our own beside it, or Silent: the field is refused by its code alone, without a message.
// A refusal is told in the language the label was given for (told()), Chinese unless said otherwise.
struct FieldLabel {
    const char* chinese = nullptr;
    const char* english = nullptr;
    bool inEnglish = false;

    constexpr FieldLabel(const char* chineseName = nullptr, const char* englishName = nullptr)
        : chinese(chineseName), english(englishName) {}

    // The same label, told in the window language.
    constexpr FieldLabel told(UiLanguage language) const {
        FieldLabel label = *this;
        label.inEnglish = language == UiLanguage::English && english != nullptr;
        return label;
    }
    constexpr bool silent() const { return chinese == nullptr; }
    constexpr const char* name() const { return inEnglish ? english : chinese; }
    // The message format of the label's language.
    constexpr const char* format(const char* chineseFormat, const char* englishFormat) const {
        return inEnglish ? englishFormat : chineseFormat;
    }
};
inline constexpr FieldLabel Silent{};

// The refusal of a character that a number or a text may not hold; the same for every field.
inline constexpr const char* IllegalCharacterFormat = "%s: 存在非法字符!";
inline constexpr const char* IllegalCharacterFormatEnglish = "%s: illegal character!";

}  // namespace lc
