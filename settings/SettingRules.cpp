/*
 * Runs a file's value through the form's own field parsers, with a message box that records the
 * form's message instead of showing it. A failure becomes a refusal that prefixes the file key.
 * Numbers and zones are handed over as the text a technician would type.
 */
#include "settings/SettingRules.h"

#include <array>
#include <charconv>

#include "form/FieldParsers.h"
#include "form/TextCheck.h"
#include "form/ZoneText.h"
#include "platform/CodePage936.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "protocol/DeviceInfo.h"

namespace lc::settings {
namespace {

// Keeps the form's message instead of showing it.
class CapturedMessage : public platform::MessageBox {
  public:
    // Converts the form's UTF-16 message to UTF-8; a later message would replace an earlier one.
    void show(const std::u16string& message) override { text = platform::Utf16ToUtf8(message); }
    std::string text;
};

Refusal Named(const char* key, const CapturedMessage& message) {
    return std::string(key) + ": " + message.text;
}

}  // namespace

Range WidestTemperatureRange(int unit) {
    const DeviceInfo beforeAnyLogger;
    // A default DeviceInfo keeps its limits in tenths of a degree Celsius, hence the division by
    // ten.
    const Range celsius{beforeAnyLogger.tempLimitLow / 10.0, beforeAnyLogger.tempLimitHigh / 10.0};
    // Any unit other than 0 is taken as ℉, both ends going through F = C × 1.8 + 32; a limit of 85
    // ℃, for example, gives 185 ℉.
    return unit == 0 ? celsius : Range{celsius.min * 1.8 + 32.0, celsius.max * 1.8 + 32.0};
}

Refusal CheckWhole(const WholeRule& rule, std::u16string_view typed, std::int32_t& value) {
    CapturedMessage message;
    if (ParseIntegerField(message, typed, value, rule.max, rule.label) != FieldCode::Ok) {
        return Named(rule.key, message);
    }
    return std::nullopt;
}

Refusal CheckDecimal(const DecimalRule& rule, std::u16string_view typed, Range range, double& value) {
    CapturedMessage message;
    if (ParseDecimalField(message, typed, value, range.min, range.max, rule.label) != FieldCode::Ok) {
        return Named(rule.key, message);
    }
    return std::nullopt;
}

Refusal CheckText(const TextRule& rule, const std::string& utf8) {
    CapturedMessage message;
    // The form's check gets the code page 936 bytes, in which a Chinese character takes two bytes
    // and an ASCII one a single byte.
    const std::string bytes = platform::ToCodePage936(platform::Utf8ToUtf16(utf8));
    if (CheckTextField(message, bytes, rule.width, rule.checkCharacters, rule.allowEmpty, rule.label) !=
        TextCode::Ok) {
        return Named(rule.key, message);
    }
    return std::nullopt;
}

Refusal CheckZone(std::u16string_view typed, std::int32_t& offsetMinutes) {
    CapturedMessage message;
    if (!ParseZoneText(message, typed, offsetMinutes)) {
        return Named(key::Zone, message);
    }
    return std::nullopt;
}

std::u16string TypedNumber(double value) {
    // Without a precision, to_chars writes the shortest fixed text that reads back as the same
    // double: 25.5 gives "25.5" and 1e-3 gives "0.001". The longest such text stays under 400
    // characters.
    std::array<char, 400> digits{};
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    return platform::Utf8ToUtf16(
        std::string_view(digits.data(), static_cast<std::size_t>(end.ptr - digits.data())));
}

}  // namespace lc::settings
