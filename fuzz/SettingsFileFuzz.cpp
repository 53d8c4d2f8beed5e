// A settings file of any bytes, as a technician may be handed one. Properties: a refused file names
// the key at fault with a message that begins with it, its controls written out (or the file as a
// whole, with no key); an accepted file, written out again and read back, gives the same settings;
// an accepted file holds no value beyond the form's limits.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

#include "fuzz/Property.h"
#include "platform/Text.h"
#include "settings/SettingsFile.h"

namespace {

using namespace lc;
using fuzz::Require;

void WithinTheFormsLimits(const settings::LoggerSettings& s) {
    const auto within = [](const auto& field, auto low, auto high) {
        return !field || (*field >= low && *field <= high);
    };
    Require(within(s.startDelayMinutes, 0, 1440) && within(s.intervalMinutes, 0, 1440),
            "minutes within 0..1440");
    Require(within(s.ignoreLast, 0, 99), "ignore last within 0..99");
    Require(within(s.lowHumidity, 0.0, 100.0) && within(s.highHumidity, 0.0, 100.0),
            "humidity within 0..100");
    Require(within(s.zoneMinutes, -779, 779), "zone within 12:59 of UTC");
    Require(within(s.channel, 0, 2) && within(s.temperatureUnit, 0, 1) && within(s.reportLanguage, 0, 1) &&
                within(s.dateFormat, 0, 2),
            "choices within their lists");
    Require(!(s.lowTemperature || s.highTemperature) || s.temperatureUnit.has_value(),
            "thresholds have a unit");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const settings::SettingsReading reading =
        settings::ReadSettingsFile(file, settings::SettingsLanguage::English);
    if (const auto* refusal = std::get_if<settings::SettingsRefusal>(&reading)) {
        const std::string shownKey = platform::WithVisibleControls(refusal->key);
        Require(refusal->message.starts_with(shownKey), "a refusal begins with its key");
        Require(refusal->key.empty() || refusal->message.starts_with(shownKey + ": "), "the key is named");
        return 0;
    }
    const settings::LoggerSettings& accepted = std::get<settings::LoggerSettings>(reading);
    WithinTheFormsLimits(accepted);
    const settings::SettingsReading again = settings::ReadSettingsFile(settings::WriteSettingsFile(accepted),
                                                                       settings::SettingsLanguage::English);
    Require(std::holds_alternative<settings::LoggerSettings>(again), "a written file is accepted");
    Require(std::get<settings::LoggerSettings>(again) == accepted, "a written file reads back the same");
    return 0;
}
