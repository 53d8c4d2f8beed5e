/*
 * Checks BuildConfigPacket and AppendConfigItem by parsing the built packet item by item.
 * ConfigPacketTest fills one draft, thresholds, clock and device info. build() sets the firmware
 * version, builds into packet and returns the parsed items, so each test only picks a generation
 * and inspects tags, values and lengths. OldFirmware and NewFirmware pick the two layouts and
 * scalings, and firmware 0x1E03 puts the device type in each item's class byte where 0x1E02 does
 * not. Tests that build twice reset packet first, because a packet left in PacketReady refuses a
 * rebuild.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

#include "protocol/BuildConfigPacket.h"
#include "protocol/ConfigItem.h"
#include "tests/fakes/FakeControls.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

using Bytes = std::vector<std::uint8_t>;

// One parsed item: class byte, tag and value without the framing.
struct Item {
    std::uint8_t classByte;
    std::uint8_t tag;
    Bytes value;
};

// The packet's items as the logger reads them, checking lead, length and checksum on the way.
std::vector<Item> Items(const ConfigPacket& packet) {
    std::vector<Item> items;
    // Each item is 0x55, its total length, the class byte, the tag, the value, then a checksum
    // over all bytes before it, and p advances by the length byte. For example, the closing item
    // 0x55 0x05 0xFF 0xFF 0x58 has length 5 and an empty value.
    for (std::size_t p = 0; p < packet.usedLength;) {
        const std::uint8_t length = packet.buffer[p + 1];
        EXPECT_EQ(packet.buffer[p], 0x55) << "at " << p;
        EXPECT_EQ(ItemSum({packet.buffer.data() + p, length - 1u}), packet.buffer[p + length - 1])
            << "at " << p;
        items.push_back({packet.buffer[p + 2], packet.buffer[p + 3],
                         Bytes(&packet.buffer[p + 4], &packet.buffer[p + length - 1])});
        p += length;
    }
    return items;
}

Bytes Tags(const std::vector<Item>& items) {
    Bytes tags;
    for (const Item& item : items) {
        tags.push_back(item.tag);
    }
    return tags;
}

Bytes ValueOf(const std::vector<Item>& items, std::uint8_t tag) {
    for (const Item& item : items) {
        if (item.tag == tag) {
            return item.value;
        }
    }
    // Returns the first item with this tag; a missing tag fails the test and yields an empty
    // value.
    ADD_FAILURE() << "no item with tag " << int{tag};
    return {};
}

template <std::size_t N>
Bytes AsBytes(const std::array<std::uint8_t, N>& field) {
    return Bytes(field.begin(), field.end());
}

constexpr std::uint16_t OldFirmware = 0x1F05;  // major 31
constexpr std::uint16_t NewFirmware = 0x2001;  // major 32

class ConfigPacketTest : public ::testing::Test {
  protected:
    ConfigPacketTest() {
        draft.startDelayMinutes = 1440;
        draft.intervalMinutes = 5;
        draft.zoneHours = -5;
        draft.zoneMinutes = -30;
        draft.channel = 3;
        draft.temperatureUnit = 1;
        draft.highHumidity = 55.5;
        draft.lowHumidity = 20.0;
        draft.dateFormat = 2;
        // The embedded NUL keeps the stale tail inside customText, so the 0x19 check below shows
        // the whole array travels, not just the text.
        std::memcpy(draft.customText.data(), "Vaccines\0stale tail", 19);  // the text and an old tail
        std::memcpy(draft.deviceId.data(), "ID-0042", 7);
        // 25.30001 sits just above 25.3, and NumbersAreScaledForTheGeneration expects the same
        // bytes for both.
        thresholds.lowC = 25.30001;
        thresholds.highC = 30.0;
        info.deviceType = 0xA0;
    }
    std::vector<Item> build(std::uint16_t firmware) {
        info.firmwareVersion = firmware;
        // The AutoStartBox state is read from the fake controls at each build.
        EXPECT_TRUE(BuildConfigPacket({draft, thresholds, clock, info, controls.isChecked(ids::AutoStartBox)},
                                      packet));
        return Items(packet);
    }

    ConfigDraft draft;
    AlertThresholds thresholds;
    LoggerClock clock{24, 6, 15, 10, 30, 45};
    DeviceInfo info;
    fakes::FakeControls controls;
    ConfigPacket packet;
};

TEST_F(ConfigPacketTest, OldGenerationCarries21ItemsIn342Bytes) {
    const std::vector<Item> items = build(OldFirmware);
    EXPECT_EQ(Tags(items), (Bytes{0x49, 0x0D, 0x25, 0x19, 0x03, 0x4A, 0x4F, 0x4D, 0x82, 0x0F, 0x05,
                                  0x07, 0x09, 0x0B, 0x1B, 0x15, 0x2D, 0x27, 0x11, 0x17, 0xFF}));
    // 21 items end at 342 bytes, and the rest of the buffer stays zero.
    EXPECT_EQ(packet.usedLength, 342);
    EXPECT_EQ(packet.writeStage, WriteStage::PacketReady);
    EXPECT_TRUE(std::all_of(packet.buffer.begin() + 342, packet.buffer.end(), [](auto b) { return b == 0; }));
}

TEST_F(ConfigPacketTest, NewGenerationCarries30ItemsIn417Bytes) {
    const std::vector<Item> items = build(NewFirmware);
    EXPECT_EQ(Tags(items), (Bytes{0x49, 0x0D, 0x25, 0x19, 0x03, 0x4A, 0x4F, 0x4D, 0x82, 0x0F,
                                  0x06, 0x08, 0x09, 0x0B, 0x2F, 0x31, 0x33, 0x35, 0x37, 0x39,
                                  0x3D, 0x43, 0x44, 0x40, 0x15, 0x2D, 0x27, 0x11, 0x17, 0xFF}));
    EXPECT_EQ(packet.usedLength, 417);
    // 0x012C = 300 = 5 × 60, from intervalMinutes 5.
    EXPECT_EQ(ValueOf(items, 0x40), (Bytes{0x2C, 0x01, 0x00, 0x00}));
    EXPECT_EQ(ValueOf(items, 0x3D), Bytes{3});
    EXPECT_EQ(ValueOf(items, 0x44), Bytes{2});
}

TEST_F(ConfigPacketTest, ItemsStartWithTheToolVersionAndEndWithTheClosingItem) {
    build(0x1E03);
    // Firmware 0x1E03 gives a first item with class 0xA0, tag 0x49 and value 0x18 0x03. 0x1E02 is
    // then built after a reset to check the closing item.
    EXPECT_EQ(Bytes(packet.buffer.begin(), packet.buffer.begin() + 7),
              (Bytes{0x55, 0x07, 0xA0, 0x49, 0x18, 0x03, 0x60}));
    packet = ConfigPacket{};
    build(0x1E02);
    EXPECT_EQ(Bytes(packet.buffer.begin() + packet.usedLength - 5, packet.buffer.begin() + packet.usedLength),
              (Bytes{0x55, 0x05, 0xFF, 0xFF, 0x58}));
}

TEST_F(ConfigPacketTest, FirmwareFrom1E03NamesItsDeviceTypeInEveryItem) {
    // 0x1E02 must give class 0xFF in every item, and 0x1E03 the device type 0xA0.
    for (const auto& [firmware, classByte] :
         std::map<std::uint16_t, std::uint8_t>{{0x1E02, 0xFF}, {0x1E03, 0xA0}}) {
        packet = ConfigPacket{};
        for (const Item& item : build(firmware)) {
            EXPECT_EQ(item.classByte, classByte) << std::hex << firmware << " tag " << int{item.tag};
        }
    }
}

TEST_F(ConfigPacketTest, NumbersAreScaledForTheGeneration) {
    struct Case {
        std::uint16_t firmware;
        double lowC;
        std::uint8_t tag;
        Bytes value;
    };
    // New firmware stores twice the old temperature value: 25.3 as 506 = 0x01FA versus 253 =
    // 0x00FD, -17.8 as -356 versus -178, and highC 30.0 as 600 versus 300. Humidity 55.5 and 20.0
    // go as 555 and 200. The 1440-minute delay goes as 86400 in four bytes (new) or 1440 in two
    // (old), the interval as 300 or 5.
    const Case cases[] = {
        {NewFirmware, 25.30001, 0x0B, {0xFA, 0x01}},
        {OldFirmware, 25.30001, 0x0B, {0xFD, 0x00}},
        {NewFirmware, -17.80001, 0x0B, {0x9C, 0xFE}},
        {OldFirmware, -17.80001, 0x0B, {0x4E, 0xFF}},
        {NewFirmware, 25.3, 0x0B, {0xFA, 0x01}},
        {NewFirmware, 25.3, 0x09, {0x58, 0x02}},
        {OldFirmware, 25.3, 0x09, {0x2C, 0x01}},
        {NewFirmware, 25.3, 0x33, {0x2B, 0x02}},
        {NewFirmware, 25.3, 0x35, {0xC8, 0x00}},
        {NewFirmware, 25.3, 0x43, {0xFB, 0xE2}},
        {NewFirmware, 25.3, 0x06, {0x80, 0x51, 0x01, 0x00}},
        {OldFirmware, 25.3, 0x05, {0xA0, 0x05}},
        {NewFirmware, 25.3, 0x08, {0x2C, 0x01, 0x00, 0x00}},
        {OldFirmware, 25.3, 0x07, {0x05, 0x00}},
    };
    for (const Case& c : cases) {
        packet = ConfigPacket{};
        thresholds.lowC = c.lowC;
        EXPECT_EQ(ValueOf(build(c.firmware), c.tag), c.value)
            << std::hex << c.firmware << " tag " << int{c.tag} << " lowC " << c.lowC;
    }
}

TEST_F(ConfigPacketTest, OldGenerationIsAlwaysWrittenInCelsius) {
    // Building for old firmware writes unit 0 and also sets draft.temperatureUnit to 0, so it is
    // set back to 1 before the new build.
    EXPECT_EQ(ValueOf(build(OldFirmware), 0x0F), Bytes{0});
    EXPECT_EQ(draft.temperatureUnit, 0);
    packet = ConfigPacket{};
    draft.temperatureUnit = 1;
    EXPECT_EQ(ValueOf(build(NewFirmware), 0x0F), Bytes{1});
}

TEST_F(ConfigPacketTest, TextsClockAndAutoStartTravelAsTheyAre) {
    controls.setChecked(ids::AutoStartBox, true);
    const std::vector<Item> items = build(NewFirmware);
    EXPECT_EQ(ValueOf(items, 0x19), AsBytes(draft.customText));
    EXPECT_EQ(ValueOf(items, 0x11), AsBytes(draft.deviceId));
    // The clock's six fields go out unchanged, in order.
    EXPECT_EQ(ValueOf(items, 0x03), (Bytes{24, 6, 15, 10, 30, 45}));
    EXPECT_EQ(ValueOf(items, 0x82), Bytes{1});
    EXPECT_EQ(ValueOf(items, 0x4D), Bytes{1});
    EXPECT_EQ(ValueOf(items, 0x49), (Bytes{0x18, 0x03}));
}

TEST_F(ConfigPacketTest, APendingPacketRefusesARebuild) {
    // The first build leaves packet in PacketReady. A second build returns false and must not
    // touch buffer, length or stage, even with other firmware.
    build(NewFirmware);
    const ConfigPacket pending = packet;
    info.firmwareVersion = OldFirmware;
    EXPECT_FALSE(
        BuildConfigPacket({draft, thresholds, clock, info, controls.isChecked(ids::AutoStartBox)}, packet));
    EXPECT_EQ(packet.buffer, pending.buffer);
    EXPECT_EQ(packet.usedLength, pending.usedLength);
    EXPECT_EQ(packet.writeStage, pending.writeStage);
}

TEST(AppendConfigItem, NeverPassesTheEndOfTheBuffer) {
    ConfigPacket packet;
    const DeviceInfo info;
    const Bytes value(250, 0xAB);
    // A 250-byte value makes a 255-byte item, and eight fit at 2040 bytes. A 4-byte value (9
    // bytes) then overflows and changes nothing, and a 3-byte one (8 bytes) ends exactly at the
    // capacity of 2048. After that even the 5-byte closing item is refused.
    while (packet.usedLength + 255u <= ConfigPacketCapacity) {
        ASSERT_TRUE(AppendConfigItem(packet, info, 0x19, value));
    }
    const ConfigPacket full = packet;  // 8 items: 2040 bytes
    EXPECT_FALSE(AppendConfigItem(packet, info, 0x19, Bytes(4, 0)));
    EXPECT_EQ(packet.usedLength, full.usedLength);
    EXPECT_EQ(packet.buffer, full.buffer);
    EXPECT_TRUE(AppendConfigItem(packet, info, 0x19, Bytes(3, 0)));
    EXPECT_EQ(packet.usedLength, ConfigPacketCapacity);
    EXPECT_FALSE(AppendConfigItem(packet, info, 0xFF, {}));
}

TEST(AppendConfigItem, RefusesAValueLongerThanAnItemCanSay) {
    ConfigPacket packet;
    // 251 bytes would need an item length of 256, which the length byte cannot hold, so nothing is
    // appended.
    EXPECT_FALSE(AppendConfigItem(packet, DeviceInfo{}, 0x19, Bytes(251, 0)));
    EXPECT_EQ(packet.usedLength, 0);
}

}  // namespace
}  // namespace lc
