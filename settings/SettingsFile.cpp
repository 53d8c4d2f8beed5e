/*
 * Reads a settings file into LoggerSettings and writes one back. Reading parses the JSON without
 * exceptions, then FileReader checks the keys and the version before taking each setting in the
 * form's order. Once a refusal is set, every later step finds no value and does nothing, so
 * exactly one refusal comes back. Temperature thresholds need temperatureUnit to have been read
 * first, and the order checks need both ends to have been taken. Writing puts the version first
 * and each present setting after it in the same order, with choices written as their names.
 */
#include "settings/SettingsFile.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>
#include <optional>

#include "form/ZoneItem.h"
#include "platform/Text.h"
#include "settings/JsonText.h"
#include "settings/SettingKeys.h"
#include "settings/SettingRules.h"

namespace lc::settings {
namespace {

using Json = nlohmann::json;

constexpr RefusalText NotJson{"设置文件不是有效的JSON对象", "the settings file is not a JSON object"};
constexpr RefusalText WrongVersion{"%s: 设置文件版本必须为1", "%s: the settings file's version must be 1"};
constexpr RefusalText UnknownKey{"%s: 未知的设置", "%s: no such setting"};
// A key of this name is refused before the known-key lookup, so it gets this message instead of
// UnknownKey's.
constexpr RefusalText NoDeviceId{"%s: 设置文件不含设备ID,每个记录仪保留自己的ID",
                                 "%s: a settings file holds no device ID; each logger keeps its own"};
constexpr RefusalText NotWhole{"%s: 必须是整数", "%s: must be a whole number"};
constexpr RefusalText NotNumber{"%s: 必须是数值", "%s: must be a number"};
constexpr RefusalText NotFlag{"%s: 必须是 true 或 false", "%s: must be true or false"};
constexpr RefusalText NotText{"%s: 必须是文本", "%s: must be a text"};
// Takes the key, then the quoted list of names that choice builds, such as "C", "F".
constexpr RefusalText NotChoice{"%s: 必须是以下之一: %s", "%s: must be one of: %s"};
constexpr RefusalText NeedsUnit{"%s: 需要同时给出 temperatureUnit", "%s: needs temperatureUnit beside it"};
// The form's own order messages, in its two languages.
constexpr RefusalText TemperatureOrder{"%s: 高温警告值必须大于低温警告值",
                                       "%s: High Temp must be greater than Low Temp"};
constexpr RefusalText HumidityOrder{"%s: 高湿警告值必须大于低湿警告值",
                                    "%s: High Humidity  must be greater than Low Humidity"};

constexpr const char* KnownKeys[] = {
    key::Version,      key::StartDelay,      key::Interval,       key::AutoStart,       key::Channel,
    key::Alerts,       key::TemperatureUnit, key::LowTemperature, key::HighTemperature, key::LowHumidity,
    key::HighHumidity, key::ReportLanguage,  key::Zone,           key::DateFormat,      key::PushToDelete,
    key::IgnoreLast,   key::Brand,           key::DeviceName,     key::CustomText,      key::WebAddress,
};

// Reads one parsed file into LoggerSettings and keeps the first refusal. Each check reaches the
// file through value, which returns nothing once refusal_ is set, so a refused key quietly ends
// all later checks.
class FileReader {
  public:
    FileReader(const Json& file, SettingsLanguage language) : file_(file), language_(language) {}

    SettingsReading read() {
        // Keys are checked before the version, so a file with an unknown key is refused for that
        // key even when its version is also wrong.
        if (!checkKeys() || !checkVersion()) {
            return *refusal_;
        }
        whole(StartDelayRule, settings_.startDelayMinutes);
        whole(IntervalRule, settings_.intervalMinutes);
        flag(key::AutoStart, settings_.autoStart);
        choice(key::Channel, key::ChannelNames, settings_.channel);
        flag(key::Alerts, settings_.alerts);
        // The unit must be taken before the thresholds, which are checked against its range and
        // refused without it.
        choice(key::TemperatureUnit, key::UnitNames, settings_.temperatureUnit);
        temperature(LowTemperatureRule, settings_.lowTemperature);
        temperature(HighTemperatureRule, settings_.highTemperature);
        // Runs after both thresholds are taken, so it compares the values the form parsed.
        order(key::HighTemperature, settings_.lowTemperature, settings_.highTemperature, TemperatureOrder);
        decimal(LowHumidityRule, HumidityRange, settings_.lowHumidity);
        decimal(HighHumidityRule, HumidityRange, settings_.highHumidity);
        order(key::HighHumidity, settings_.lowHumidity, settings_.highHumidity, HumidityOrder);
        choice(key::ReportLanguage, key::ReportLanguageNames, settings_.reportLanguage);
        zone();
        choice(key::DateFormat, key::DateFormatNames, settings_.dateFormat);
        flag(key::PushToDelete, settings_.pushToDelete);
        whole(IgnoreLastRule, settings_.ignoreLast);
        text(BrandRule, settings_.brand);
        text(DeviceNameRule, settings_.deviceName);
        text(CustomTextRule, settings_.customText);
        text(WebAddressRule, settings_.webAddress);
        if (refusal_) {
            return *refusal_;
        }
        return settings_;
    }

  private:
    bool checkKeys() {
        // A valid JSON value that is not an object, such as an array or 5, is refused for the
        // whole file with an empty key.
        if (!file_.is_object()) {
            refuse("", NotJson);
            return false;
        }
        for (const auto& [name, value] : file_.items()) {
            if (name == key::DeviceId) {
                refuse(name, NoDeviceId);
                return false;
            }
            // The comparison is exact and case-sensitive, so "StartDelayMinutes" is an unknown
            // key.
            if (std::ranges::find(KnownKeys, name) == std::end(KnownKeys)) {
                refuse(name, UnknownKey);
                return false;
            }
        }
        return true;
    }

    bool checkVersion() {
        const auto version = file_.find(key::Version);
        // 1.0 is a floating-point number in nlohmann::json, not an integer, so it is refused, as
        // is the string "1" or a missing version.
        if (version == file_.end() || !version->is_number_integer() ||
            version->get<long long>() != SettingsFileVersion) {
            refuse(key::Version, WrongVersion);
            return false;
        }
        return true;
    }

    // The value of a key still to be checked; none once a key has been refused.
    const Json* value(const char* name) const {
        if (refusal_) {
            return nullptr;
        }
        const auto found = file_.find(name);
        return found == file_.end() ? nullptr : &*found;
    }

    // The value of a key still to be checked, when it is of the kind asked; a value of another kind is
    // refused.
    const Json* ofKind(const char* name, bool (Json::*isKind)() const noexcept,
                       const RefusalText& wrongKind) {
        const Json* given = value(name);
        // A JSON null is a value of the wrong kind here and is refused, not taken as absent.
        if (given != nullptr && !(given->*isKind)()) {
            refuse(name, wrongKind);
            return nullptr;
        }
        return given;
    }

    void whole(const WholeRule& rule, std::optional<std::int32_t>& field) {
        // Only integer JSON numbers pass, so 5.0 is refused as not whole while 5 goes on to the
        // form's range check.
        const Json* given = ofKind(rule.key, &Json::is_number_integer, NotWhole);
        if (given == nullptr) {
            return;
        }
        std::int32_t parsed = 0;
        // The integer reaches the form's parser as its dump text: 1441 becomes "1441" and is
        // refused with the form's message, because the start delay's max is 1440.
        if (!take(CheckWhole(rule, platform::Utf8ToUtf16(given->dump()), parsed))) {
            field = parsed;
        }
    }

    void decimal(const DecimalRule& rule, Range range, std::optional<double>& field) {
        const Json* given = ofKind(rule.key, &Json::is_number, NotNumber);
        if (given == nullptr) {
            return;
        }
        double parsed = 0.0;
        // The number reaches the form as typed text through TypedNumber, so 25.5 becomes "25.5";
        // what is stored is the form's parsed value, not the JSON one.
        if (!take(CheckDecimal(rule, TypedNumber(given->get<double>()), range, parsed))) {
            field = parsed;
        }
    }

    // In the file's unit, against the widest range a logger has, as the form checks before a logger.
    void temperature(const DecimalRule& rule, std::optional<double>& field) {
        if (value(rule.key) == nullptr) {
            return;
        }
        // A refused unit has already made value return nothing above, so this is reached only when
        // temperatureUnit is absent.
        if (!settings_.temperatureUnit) {
            refuse(rule.key, NeedsUnit);
            return;
        }
        decimal(rule, WidestTemperatureRange(*settings_.temperatureUnit), field);
    }

    void order(const char* name, const std::optional<double>& low, const std::optional<double>& high,
               const RefusalText& wording) {
        // An empty optional means a value that was absent or refused, and a standing refusal skips
        // the test so it cannot replace the first one. Equal ends are refused: 20 and 20 fail, 20
        // and 20.5 pass.
        if (!refusal_ && low && high && !(*low < *high)) {
            refuse(name, wording);
        }
    }

    void flag(const char* name, std::optional<bool>& field) {
        const Json* given = ofKind(name, &Json::is_boolean, NotFlag);
        if (given == nullptr) {
            return;
        }
        field = given->get<bool>();
    }

    // The position of the matched name becomes the stored value: "F" in UnitNames gives 1.
    template <std::size_t N>
    void choice(const char* name, const std::array<std::string_view, N>& names, std::optional<int>& field) {
        const Json* given = value(name);
        if (given == nullptr) {
            return;
        }
        // A value that is not a string, or a string not in names, falls through to the same
        // refusal, which lists the allowed names.
        if (given->is_string()) {
            const auto found = std::ranges::find(names, given->get<std::string>());
            if (found != names.end()) {
                field = static_cast<int>(found - names.begin());
                return;
            }
        }
        std::string listed;
        for (std::string_view option : names) {
            listed += (listed.empty() ? "\"" : ", \"") + std::string(option) + "\"";
        }
        refusal_ = SettingsRefusal{
            name, platform::Utf16ToUtf8(platform::FormatText(NotChoice.in(language_), name, listed.c_str()))};
    }

    void zone() {
        const Json* given = ofKind(key::Zone, &Json::is_string, NotText);
        if (given == nullptr) {
            return;
        }
        std::int32_t offset = 0;
        if (!take(CheckZone(platform::Utf8ToUtf16(given->get<std::string>()), offset))) {
            settings_.zoneMinutes = offset;
        }
    }

    void text(const TextRule& rule, std::optional<std::string>& field) {
        const Json* given = ofKind(rule.key, &Json::is_string, NotText);
        if (given == nullptr) {
            return;
        }
        // The text is stored as given, in UTF-8; the code page 936 form serves only the check.
        if (!take(CheckText(rule, given->get<std::string>()))) {
            field = given->get<std::string>();
        }
    }

    // True when the rule refused the value.
    bool take(const Refusal& refusal) {
        // A rule's refusal reads "key: message", so the key is everything before the first colon;
        // no file key holds one.
        if (refusal) {
            refusal_ = SettingsRefusal{refusal->substr(0, refusal->find(':')), *refusal};
        }
        return refusal.has_value();
    }

    // The name may be the file's own (an unknown key): its controls are shown, not obeyed.
    void refuse(const std::string& name, const RefusalText& wording) {
        refusal_ =
            SettingsRefusal{name, platform::Utf16ToUtf8(platform::FormatText(
                                      wording.in(language_), platform::WithVisibleControls(name).c_str()))};
    }

    const Json& file_;
    SettingsLanguage language_;
    LoggerSettings settings_;
    std::optional<SettingsRefusal> refusal_;
};

// Writes a key only for a present setting, through the given conversion, so an absent setting
// leaves no key in the file.
template <class T, class Writer>
void Put(nlohmann::ordered_json& file, const char* name, const std::optional<T>& field, Writer write) {
    if (field) {
        file[name] = write(*field);
    }
}

template <std::size_t N>
auto Named(const std::array<std::string_view, N>& names) {
    // The lambda keeps a reference to names, which are the namespace-scope arrays of SettingKeys.h
    // and live for the whole program. at throws std::out_of_range for a position outside the list,
    // such as channel 3.
    return [&names](int index) { return std::string(names.at(static_cast<std::size_t>(index))); };
}

// Writes the value unchanged; nlohmann::json converts the int, bool, double or string itself.
constexpr auto Same = [](const auto& value) { return value; };

}  // namespace

SettingsReading ReadSettingsFile(std::string_view json, SettingsLanguage language) {
    // With exceptions off, text that is not JSON parses to a discarded value, which is refused
    // with an empty key.
    const Json file = Json::parse(json, nullptr, false);
    if (file.is_discarded()) {
        return SettingsRefusal{"", NotJson.in(language)};
    }
    return FileReader(file, language).read();
}

std::string WriteSettingsFile(const LoggerSettings& s) {
    nlohmann::ordered_json file;
    file[key::Version] = SettingsFileVersion;
    Put(file, key::StartDelay, s.startDelayMinutes, Same);
    Put(file, key::Interval, s.intervalMinutes, Same);
    Put(file, key::AutoStart, s.autoStart, Same);
    Put(file, key::Channel, s.channel, Named(key::ChannelNames));
    Put(file, key::Alerts, s.alerts, Same);
    Put(file, key::TemperatureUnit, s.temperatureUnit, Named(key::UnitNames));
    Put(file, key::LowTemperature, s.lowTemperature, Same);
    Put(file, key::HighTemperature, s.highTemperature, Same);
    Put(file, key::LowHumidity, s.lowHumidity, Same);
    Put(file, key::HighHumidity, s.highHumidity, Same);
    Put(file, key::ReportLanguage, s.reportLanguage, Named(key::ReportLanguageNames));
    Put(file, key::Zone, s.zoneMinutes,
        [](std::int32_t minutes) { return platform::Utf16ToUtf8(ZoneItemText(minutes)); });
    Put(file, key::DateFormat, s.dateFormat, Named(key::DateFormatNames));
    Put(file, key::PushToDelete, s.pushToDelete, Same);
    Put(file, key::IgnoreLast, s.ignoreLast, Same);
    Put(file, key::Brand, s.brand, Same);
    Put(file, key::DeviceName, s.deviceName, Same);
    Put(file, key::CustomText, s.customText, Same);
    Put(file, key::WebAddress, s.webAddress, Same);
    // JsonText indents by two and escapes DEL and the C1 controls; a final newline ends the file.
    return JsonText(file) + "\n";
}

}  // namespace lc::settings
