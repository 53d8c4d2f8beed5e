#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace lc::settings {

// What a settings file holds: the form's settings for a write, each one optional. A setting that is
// absent keeps what the logger (or the form) has. Never a device ID: each logger keeps its own.
// Choices are the form's own list positions, so that a file means what the window shows.
struct LoggerSettings {
    std::optional<std::int32_t> startDelayMinutes;
    std::optional<std::int32_t> intervalMinutes;
    std::optional<bool> autoStart;
    std::optional<int> channel;  // 0 temperature, 1 humidity, 2 temperature and humidity
    std::optional<bool> alerts;
    std::optional<int> temperatureUnit;  // 0 ℃, 1 ℉; the temperature thresholds are in it
    std::optional<double> lowTemperature;
    std::optional<double> highTemperature;
    std::optional<double> lowHumidity;  // percent relative humidity
    std::optional<double> highHumidity;
    std::optional<int> reportLanguage;        // 0 English, 1 Chinese
    std::optional<std::int32_t> zoneMinutes;  // east of UTC
    std::optional<int> dateFormat;            // 0 day/month/year, 1 month/day/year, 2 year/month/day
    std::optional<bool> pushToDelete;
    std::optional<std::int32_t> ignoreLast;
    std::optional<std::string> brand;  // UTF-8
    std::optional<std::string> deviceName;
    std::optional<std::string> customText;
    std::optional<std::string> webAddress;

    bool operator==(const LoggerSettings&) const = default;
};

}  // namespace lc::settings
