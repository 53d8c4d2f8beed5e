/*
 * Checks a text's bytes for emptiness, a length limit and, on request, the allowed byte set, and
 * tells the first failure in a message box unless the label is silent.
 */
#include "form/TextCheck.h"

#include <algorithm>

#include "platform/Text.h"

namespace lc {

namespace {

bool IsAllowedByte(char byte) {
    return std::find(AllowedTextBytes.begin(), AllowedTextBytes.end(), static_cast<std::uint8_t>(byte)) !=
           AllowedTextBytes.end();
}

TextCode WalkText(std::string_view text, std::uint8_t maxLength, bool checkCharacters, bool allowEmpty) {
    if (text.empty() || text.front() == '\0') {
        return allowEmpty ? TextCode::Ok : TextCode::Empty;
    }
    // Only bytes before the first NUL count. At each index the length test comes first: with
    // maxLength 16, sixteen bytes pass and a seventeenth gives TooLong. An illegal byte earlier in
    // the text is reported instead.
    for (std::size_t i = 0; i < text.size() && text[i] != '\0'; ++i) {
        if (i >= maxLength) {
            return TextCode::TooLong;
        }
        if (checkCharacters && !IsAllowedByte(text[i])) {
            return TextCode::IllegalCharacter;
        }
    }
    return TextCode::Ok;
}

const char* MessageFormat(TextCode code, const FieldLabel& label) {
    switch (code) {
        case TextCode::Empty:
            return label.format("%s: 不能为空!", "%s: must not be empty!");
        case TextCode::TooLong:
            return label.format("%s: 字符串太长!", "%s: text too long!");
        // Any code other than Empty or TooLong gets the illegal-character message.
        default:
            return label.format(IllegalCharacterFormat, IllegalCharacterFormatEnglish);
    }
}

}  // namespace

TextCode CheckTextField(platform::MessageBox& messages, std::string_view text, std::uint8_t maxLength,
                        bool checkCharacters, bool allowEmpty, FieldLabel label) {
    const TextCode code = WalkText(text, maxLength, checkCharacters, allowEmpty);
    if (code != TextCode::Ok && !label.silent()) {
        messages.show(platform::FormatText(MessageFormat(code, label), label.name()));
    }
    return code;
}

}  // namespace lc
