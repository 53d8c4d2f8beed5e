#pragma once

#include <string>

namespace lc::settings {

// The language a settings file's own refusals are told in; the form's refusals keep their words.
enum class SettingsLanguage { Chinese, English };

// One of a refusal's two wordings, both UTF-8 printf formats with the key as their one %s.
struct RefusalText {
    const char* chinese;
    const char* english;
    const char* in(SettingsLanguage language) const {
        return language == SettingsLanguage::Chinese ? chinese : english;
    }
};

}  // namespace lc::settings
