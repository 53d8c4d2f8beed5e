#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "form/FieldLabel.h"
#include "settings/SettingKeys.h"

namespace lc::settings {

// The form's rule for each typed setting, under its file key: the same limits and the same field
// labels, so that a file is refused with the form's own message. A refusal is that message, UTF-8,
// after the key ("startDelayMinutes: 启动延时参数错误: 数值必须在0至1440之内!").
using Refusal = std::optional<std::string>;

struct WholeRule {
    const char* key;
    std::int32_t max;
    FieldLabel label;
};
struct DecimalRule {
    const char* key;
    FieldLabel label;
};
struct TextRule {
    const char* key;
    std::uint8_t width;
    bool checkCharacters;
    bool allowEmpty;
    FieldLabel label;
};
struct Range {
    double min;
    double max;
};

inline constexpr WholeRule StartDelayRule{key::StartDelay, 1440, "启动延时参数错误"};
inline constexpr WholeRule IntervalRule{key::Interval, 1440, "采样间隔参数错误"};
inline constexpr WholeRule IgnoreLastRule{key::IgnoreLast, 99, "忽略点数参数错误"};
inline constexpr DecimalRule LowTemperatureRule{key::LowTemperature, "低温警告参数错误"};
inline constexpr DecimalRule HighTemperatureRule{key::HighTemperature, "高温警告参数错误"};
inline constexpr DecimalRule LowHumidityRule{key::LowHumidity, "低湿警告参数错误"};
inline constexpr DecimalRule HighHumidityRule{key::HighHumidity, "高湿警告参数错误"};
inline constexpr TextRule BrandRule{key::Brand, 20, false, false, "商标参数错误"};
inline constexpr TextRule DeviceNameRule{key::DeviceName, 20, false, false, "设备名称错误"};
inline constexpr TextRule CustomTextRule{key::CustomText, 100, false, true, "自定义信息错误"};
inline constexpr TextRule WebAddressRule{key::WebAddress, 50, true, true, "网址错误"};

inline constexpr Range HumidityRange{0.0, 100.0};
// The widest temperature range a logger offers, in the unit (0 ℃, 1 ℉), as the form checks before a
// logger's own range is known.
Range WidestTemperatureRange(int unit);

Refusal CheckWhole(const WholeRule& rule, std::u16string_view typed, std::int32_t& value);
Refusal CheckDecimal(const DecimalRule& rule, std::u16string_view typed, Range range, double& value);
Refusal CheckText(const TextRule& rule, const std::string& utf8);
// A zone item's text such as "UTC+08:00", as the form's collection reads it.
Refusal CheckZone(std::u16string_view typed, std::int32_t& offsetMinutes);

// A number as a technician would type it: fixed notation, no exponent, no more digits than it needs.
std::u16string TypedNumber(double value);

}  // namespace lc::settings
