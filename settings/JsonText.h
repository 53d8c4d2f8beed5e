#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace lc::settings {

// The value as JSON text indented by two, with DEL and the C1 controls written as JSON escapes
// (\u007f, \u009b), as the C0 controls already are: the text can be shown on a terminal and keeps
// what it holds, byte for byte, once read back.
std::string JsonText(const nlohmann::ordered_json& value);

}  // namespace lc::settings
