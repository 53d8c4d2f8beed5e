/*
 * Names the keys a settings file may hold and the words it uses for each list choice. The reader
 * and the writer of that file share these names, so both spell every key and choice alike.
 */
#pragma once

#include <array>
#include <string_view>

namespace lc::settings::key {

// The keys of a settings file, in the form's order.
inline constexpr const char* Version = "version";
// KnownKeys and WriteSettingsFile list the keys in this same order, which is the order a written
// file shows them in.
inline constexpr const char* StartDelay = "startDelayMinutes";
inline constexpr const char* Interval = "intervalMinutes";
inline constexpr const char* AutoStart = "autoStart";
inline constexpr const char* Channel = "channel";
inline constexpr const char* Alerts = "alerts";
inline constexpr const char* TemperatureUnit = "temperatureUnit";
inline constexpr const char* LowTemperature = "lowTemperature";
inline constexpr const char* HighTemperature = "highTemperature";
inline constexpr const char* LowHumidity = "lowHumidity";
inline constexpr const char* HighHumidity = "highHumidity";
inline constexpr const char* ReportLanguage = "reportLanguage";
// Unlike its member zoneMinutes, this key holds a zone item's text in the file, which the reader
// turns back into minutes.
inline constexpr const char* Zone = "zone";
inline constexpr const char* DateFormat = "dateFormat";
inline constexpr const char* PushToDelete = "pushToDelete";
inline constexpr const char* IgnoreLast = "ignoreLast";
inline constexpr const char* Brand = "brand";
inline constexpr const char* DeviceName = "deviceName";
inline constexpr const char* CustomText = "customText";
inline constexpr const char* WebAddress = "webAddress";
// Never in a file, but named when a file holds it.
inline constexpr const char* DeviceId = "deviceId";

// The names a file gives the form's choices, by list position.
inline constexpr std::array<std::string_view, 3> ChannelNames{"temperature", "humidity",
                                                              "temperature+humidity"};
// Position 0 is Celsius and 1 Fahrenheit, as in temperatureUnit; a file carries these letters,
// matched exactly, not the position.
inline constexpr std::array<std::string_view, 2> UnitNames{"C", "F"};
// Position 0 is English and 1 Chinese, as in reportLanguage.
inline constexpr std::array<std::string_view, 2> ReportLanguageNames{"en", "zh"};
inline constexpr std::array<std::string_view, 3> DateFormatNames{"day/month/year", "month/day/year",
                                                                 "year/month/day"};

}  // namespace lc::settings::key
