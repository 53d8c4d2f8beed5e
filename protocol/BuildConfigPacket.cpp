/*
 * Encodes the collected settings as tagged items in a fixed order: the leading items common to
 * both firmware generations, then the generation's own items, then the trailing text items and the
 * end marker. Every item goes through one ItemWriter, which stops appending after the first
 * failure. The build therefore either completes and marks the packet ready, or resets the whole
 * packet. The caller's draft may be changed along the way.
 */
#include "protocol/BuildConfigPacket.h"

#include <span>

#include "protocol/ConfigItem.h"
#include "protocol/ValueEncoding.h"

namespace lc {

namespace {

// Every new-generation logger is sent this fixed value under tag 0x40.
constexpr std::int64_t Tag40Value = 300;

// Carries one failure flag across all the items of a single build.
class ItemWriter {
  public:
    ItemWriter(ConfigPacket& packet, const DeviceInfo& info) : packet_(packet), info_(info) {}

    void add(std::uint8_t tag, std::span<const std::uint8_t> value) {
        // Once an append has failed, && skips AppendConfigItem for every later item, so no item
        // follows a gap in the packet.
        appended_ = appended_ && AppendConfigItem(packet_, info_, tag, value);
    }
    // A one-byte value is wrapped in a one-element array so that it goes through the same path as
    // longer values.
    void addByte(std::uint8_t tag, std::uint8_t value) { add(tag, std::array{value}); }
    bool appended() const { return appended_; }

  private:
    ConfigPacket& packet_;
    const DeviceInfo& info_;
    bool appended_ = true;
};

void AddLeadingItems(ItemWriter& items, const PacketSources& sources) {
    const ConfigDraft& draft = sources.draft;
    const LoggerClock& clock = sources.clock;
    items.add(0x49, LittleEndian<2>(ToolVersion));
    items.addByte(0x0D, draft.reportLanguage);
    items.add(0x25, LittleEndian<2>(draft.ignoreLast));
    items.add(0x19, draft.customText);
    // Six single bytes in the order year, month, day, hour, minute, second, taken from the clock
    // the logger is to take.
    items.add(0x03, std::array{clock.year, clock.month, clock.day, clock.hour, clock.minute, clock.second});
    items.addByte(0x4A, draft.pushDelete);
    items.addByte(0x4F, draft.alertEnabled);
    items.addByte(0x4D, 1);
    items.addByte(0x82, sources.autoStart ? 1 : 0);
    items.addByte(0x0F, draft.temperatureUnit);
}

// Old firmware takes the start delay and interval in minutes as two bytes each, and thresholds
// scaled by 10.
void AddOldGenerationItems(ItemWriter& items, const PacketSources& sources) {
    items.add(0x05, LittleEndian<2>(sources.draft.startDelayMinutes));
    items.add(0x07, LittleEndian<2>(sources.draft.intervalMinutes));
    items.add(0x09, ScaledValue(sources.thresholds.highC, 10.0));
    items.add(0x0B, ScaledValue(sources.thresholds.lowC, 10.0));
    items.add(0x1B, LittleEndian<2>(0));
}

// New firmware takes times in seconds as four bytes, thresholds scaled by 20, and the humidity,
// channel, zone and date items.
void AddNewGenerationItems(ItemWriter& items, const PacketSources& sources) {
    const ConfigDraft& draft = sources.draft;
    // Computed in int64_t before encoding; a 15-minute delay goes as 900.
    items.add(0x06, LittleEndian<4>(std::int64_t{draft.startDelayMinutes} * 60));
    items.add(0x08, LittleEndian<4>(std::int64_t{draft.intervalMinutes} * 60));
    items.add(0x09, ScaledValue(sources.thresholds.highC, 20.0));
    items.add(0x0B, ScaledValue(sources.thresholds.lowC, 20.0));
    items.add(0x2F, LittleEndian<4>(0));
    items.add(0x31, LittleEndian<4>(0));
    items.add(0x33, ScaledValue(draft.highHumidity, 10.0));
    items.add(0x35, ScaledValue(draft.lowHumidity, 10.0));
    items.add(0x37, LittleEndian<4>(0));
    items.add(0x39, LittleEndian<4>(0));
    items.addByte(0x3D, draft.channel);
    items.add(0x43, std::array{static_cast<std::uint8_t>(draft.zoneHours),
                               static_cast<std::uint8_t>(draft.zoneMinutes)});
    items.addByte(0x44, draft.dateFormat);
    items.add(0x40, LittleEndian<4>(Tag40Value));
}

void AddTrailingItems(ItemWriter& items, const ConfigDraft& draft) {
    items.add(0x15, draft.deviceName);
    items.add(0x2D, draft.brand);
    items.addByte(0x27, draft.batteryType);
    items.add(0x11, draft.deviceId);
    items.add(0x17, draft.webAddress);
    // The empty-valued end item must stay last, after every other item.
    items.add(item::EndOfSettings, {});
}

}  // namespace

bool BuildConfigPacket(const PacketSources& sources, ConfigPacket& packet) {
    // A nonzero used length means an earlier packet is still pending. That packet is returned
    // untouched.
    if (packet.usedLength != 0) {
        return false;
    }
    // Zeroing first leaves no byte of an earlier packet beyond the new used length.
    packet.buffer.fill(0);
    const bool newGeneration = IsNewGeneration(sources.info);
    if (!newGeneration) {
        sources.draft.temperatureUnit = 0;  // old firmware knows Celsius only
    }
    ItemWriter items(packet, sources.info);
    AddLeadingItems(items, sources);
    if (newGeneration) {
        AddNewGenerationItems(items, sources);
    } else {
        AddOldGenerationItems(items, sources);
    }
    AddTrailingItems(items, sources.draft);
    if (!items.appended()) {
        // Used length, stage and builtFor all return to their defaults, so the next build starts
        // from an empty packet.
        packet = ConfigPacket{};
        return false;
    }
    packet.writeStage = WriteStage::PacketReady;
    return true;
}

}  // namespace lc
