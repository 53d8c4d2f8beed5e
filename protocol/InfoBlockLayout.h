/*
 * Names the byte offsets of a logger's information block and reads numbers out of it. Decoders
 * pair an offset from here with a reader: single bytes directly, little-endian pairs unsigned or
 * signed, and 32-bit values built from two such pairs. Text fields are described by offset and
 * width, all within the first 516 meaningful bytes.
 */
#pragma once

#include <cstddef>
#include <cstdint>

#include "protocol/InfoBlock.h"

namespace lc::infoblock {

// Where the logger keeps each field of its information block. Multi-byte numbers are least significant
// byte first, except memorySize and firmwareVersion, whose bytes are scattered.
inline constexpr std::size_t MemoryExponent = 2;
inline constexpr std::size_t RecordBits = 4;
inline constexpr std::size_t CapabilityFlags = 5;
// Together with MemorySizeHigh at 21, these give the three bytes of the 24-bit memory size.
inline constexpr std::size_t MemorySizeLow = 6;
inline constexpr std::size_t MemorySizeMiddle = 7;
inline constexpr std::size_t TempLimitHigh = 8;
inline constexpr std::size_t TempLimitLow = 10;
// Paired with FirmwareVersionLow at 20 to form the 16-bit firmware version.
inline constexpr std::size_t FirmwareVersionHigh = 16;
inline constexpr std::size_t ModelCode = 17;
inline constexpr std::size_t FirmwareVersionLow = 20;
inline constexpr std::size_t MemorySizeHigh = 21;
inline constexpr std::size_t HardwareCode = 22;
inline constexpr std::size_t DeviceType = 23;
inline constexpr std::size_t StateFlags = 26;
inline constexpr std::size_t RequiredToolVersion = 27;
// The expiry stamp. ExpiryCheck holds the 8-bit sum of the three bytes before it, which
// CalibrationExpiry verifies.
inline constexpr std::size_t ExpiryYear = 110;
inline constexpr std::size_t ExpiryMonth = 111;
inline constexpr std::size_t ExpiryDay = 112;
inline constexpr std::size_t ExpiryCheck = 113;
inline constexpr std::size_t ReportLanguageCode = 128;
inline constexpr std::size_t UnitCode = 129;
// Four bytes apart from IntervalSeconds, which is itself four bytes before HighTempRaw.
inline constexpr std::size_t StartDelaySeconds = 130;
inline constexpr std::size_t IntervalSeconds = 134;
inline constexpr std::size_t HighTempRaw = 138;
inline constexpr std::size_t LowTempRaw = 140;
inline constexpr std::size_t HighHumidityRaw = 150;
inline constexpr std::size_t LowHumidityRaw = 152;
inline constexpr std::size_t IgnoreLastCount = 162;
inline constexpr std::size_t ChannelCode = 395;
inline constexpr std::size_t DateFormatCode = 396;
inline constexpr std::size_t ZoneHours = 397;
inline constexpr std::size_t BatteryCode = 398;
inline constexpr std::size_t ZoneMinutes = 401;
inline constexpr std::size_t PushDeleteFlag = 402;
inline constexpr std::size_t AlertFlag = 411;

// A fixed-width text field of the block.
struct TextSlot {
    std::size_t offset;
    std::size_t length;
};
// The first four slots lie back to back from 166 to 356. BrandText starts two bytes later and ends
// at 378.
inline constexpr TextSlot DeviceName{166, 20};
inline constexpr TextSlot DeviceId{186, 20};
inline constexpr TextSlot WebAddress{206, 50};
inline constexpr TextSlot CustomText{256, 100};
inline constexpr TextSlot BrandText{358, 20};

inline std::uint8_t Byte(const InfoBlock& block, std::size_t offset) {
    return block.bytes[offset];
}

inline std::uint16_t Unsigned16(const InfoBlock& block, std::size_t offset) {
    // Low byte first: bytes 0x34, 0x12 give 0x1234. The bytes are promoted to int before the
    // shift, so the high byte survives.
    return static_cast<std::uint16_t>(block.bytes[offset] | block.bytes[offset + 1] << 8);
}

inline std::int16_t Signed16(const InfoBlock& block, std::size_t offset) {
    // The same bits read as signed: bytes 0x18, 0xFC give 0xFC18, which is −1000.
    return static_cast<std::int16_t>(Unsigned16(block, offset));
}

inline std::uint32_t Unsigned32(const InfoBlock& block, std::size_t offset) {
    // Low pair at offset, high pair at offset + 2: bytes 01 00 02 00 give 0x00020001.
    return static_cast<std::uint32_t>(Unsigned16(block, offset)) |
           static_cast<std::uint32_t>(Unsigned16(block, offset + 2)) << 16;
}

}  // namespace lc::infoblock
