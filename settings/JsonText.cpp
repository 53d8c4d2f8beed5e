#include "settings/JsonText.h"

#include <cstdio>

namespace lc::settings {

std::string JsonText(const nlohmann::ordered_json& value) {
    // The dump is well-formed UTF-8 in which these controls can stand only inside a string, where
    // their escape means the same character.
    const std::string dumped = value.dump(2);
    std::string text;
    text.reserve(dumped.size());
    for (std::size_t i = 0; i < dumped.size(); ++i) {
        const auto byte = static_cast<unsigned char>(dumped[i]);
        const bool c1 =
            byte == 0xC2 && i + 1 < dumped.size() && static_cast<unsigned char>(dumped[i + 1]) <= 0x9F;
        if (byte == 0x7F || c1) {
            const unsigned code = c1 ? static_cast<unsigned char>(dumped[++i]) : byte;
            char escaped[7];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", code);
            text += escaped;
        } else {
            text.push_back(dumped[i]);
        }
    }
    return text;
}

}  // namespace lc::settings
