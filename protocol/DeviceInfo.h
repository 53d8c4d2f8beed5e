#pragma once

#include <cstdint>

namespace lc {

// What the tool keeps about the connected logger, decoded from its information block. Survives the
// logger's removal; the next logger's block overwrites it.
struct DeviceInfo {
    std::uint16_t firmwareVersion = 0;  // hexadecimal-digit form: 0x4066 is 4.066
    std::uint8_t modelCode = 0;
    std::uint8_t capabilityFlags = 0;
    std::uint8_t hardwareCode = 0;
    std::uint8_t deviceType = 0;
    std::uint8_t recordBits = 0;
    std::uint32_t memorySize = 0;       // 24 bits
    std::int16_t tempLimitHigh = 2000;  // tenths of a degree Celsius
    std::int16_t tempLimitLow = -2000;
    std::uint8_t stateFlags = 0;
    std::uint16_t requiredToolVersion = 0;
    std::uint32_t recordCapacity = 0;
};

// What the logger can do, as its capability bits and its firmware tell. The tool asks these, never
// the bits.
namespace capability {
inline constexpr std::uint8_t StoredSettings = 0x01;
// Both: the supplied firmware images of its model may be sent to it.
inline constexpr std::uint8_t FirmwareImages = 0x04 | 0x08;
inline constexpr std::uint8_t Temperature = 0x20;
inline constexpr std::uint8_t Humidity = 0x40;
inline constexpr std::uint8_t Fahrenheit = 0x80;
}  // namespace capability

// The information block carries the settings the logger holds.
inline bool CarriesStoredSettings(const DeviceInfo& info) {
    return (info.capabilityFlags & capability::StoredSettings) != 0;
}

inline bool TakesFirmwareImages(const DeviceInfo& info) {
    return (info.capabilityFlags & capability::FirmwareImages) == capability::FirmwareImages;
}

inline bool MeasuresTemperature(const DeviceInfo& info) {
    return (info.capabilityFlags & capability::Temperature) != 0;
}

inline bool MeasuresHumidity(const DeviceInfo& info) {
    return (info.capabilityFlags & capability::Humidity) != 0;
}

inline bool ReportsFahrenheit(const DeviceInfo& info) {
    return (info.capabilityFlags & capability::Fahrenheit) != 0;
}

// Firmware of major number 0x20 and above: it takes seconds, twentieths of a degree and the humidity,
// zone and date settings, and keeps its date format apart from the report language; older firmware
// takes minutes and tenths of a degree.
inline bool IsNewGeneration(const DeviceInfo& info) {
    return (info.firmwareVersion >> 8) >= 0x20;
}

// The tool's own version, in hexadecimal-digit form; also written to the logger.
inline constexpr std::uint16_t ToolVersion = 0x0318;

}  // namespace lc
