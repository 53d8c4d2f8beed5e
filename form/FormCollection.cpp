/*
 * Turns the configuration form into a ConfigDraft and the held temperature thresholds, one group
 * of fields at a time, and stops at the first group that refuses. Each refusing step shows its own
 * message and returns false. Order matters: the channel is read before the thresholds because
 * ThresholdWanted tests draft.channel, and the unit is read before the temperatures, which are
 * read in the unit combo's unit.
 */
#include "form/FormCollection.h"

#include <array>
#include <cstdint>
#include <span>

#include "form/ControlReaders.h"
#include "form/FieldParsers.h"
#include "form/TemperatureThresholds.h"
#include "form/TextControlReader.h"
#include "form/ZoneText.h"
#include "platform/Text.h"
#include "vocabulary/ControlIds.h"
#include "vocabulary/WindowLanguage.h"

namespace lc {

namespace {

// Bit of DeviceInfo::stateFlags that marks a logger locked against configuration; it is honoured
// only from firmware FirstFirmwareWithLock on.
constexpr std::uint8_t ConfigurationLockedBit = 0x04;
constexpr std::uint16_t FirstFirmwareWithLock = 0x4061;

// Channel codes stored in draft.channel double as bit masks, so BothChannels (1|2) passes
// ThresholdWanted's test for temperature and for humidity alike.
constexpr std::uint8_t TemperatureChannel = 1;
constexpr std::uint8_t HumidityChannel = 2;
constexpr std::uint8_t BothChannels = 3;

void Show(platform::Ui& ui, const Bilingual& message) {
    ShowInWindowLanguage(ui.messages, ui.controls, message);
}

std::uint8_t SelectionByte(const platform::Controls& controls, platform::ControlId id) {
    return static_cast<std::uint8_t>(controls.selection(id));
}

bool CollectZone(platform::Ui& ui, ConfigDraft& draft) {
    std::int32_t total = 0;
    if (!ParseZoneText(ui.messages, ui.controls.text(ids::ZoneCombo), total, CurrentLanguage(ui.controls))) {
        return false;
    }
    // Division truncates toward zero, so hours and minutes share the offset's sign: -330
    // (UTC-05:30) gives -5 hours and -330 - 60*(-5) = -30 minutes.
    draft.zoneHours = static_cast<std::int8_t>(total / 60);
    draft.zoneMinutes = static_cast<std::int8_t>(total - 60 * draft.zoneHours);
    return true;
}

bool CollectRecording(platform::Ui& ui, ConfigDraft& draft) {
    // Both values are whole minutes from 0 to 1440; the && stops at the first refusal, so at most
    // one message is shown.
    return ReadIntegerControl(ui, ids::StartDelayEdit, draft.startDelayMinutes, 1440,
                              {"启动延时参数错误", "Delay To Start parameter error"}) == FieldCode::Ok &&
           ReadIntegerControl(ui, ids::IntervalEdit, draft.intervalMinutes, 1440,
                              {"采样间隔参数错误", "Interval parameter error"}) == FieldCode::Ok;
}

constexpr Bilingual NoHumidityChannel{u"当前设备不支持湿度通道,\r\n请修改通道选择参数!",
                                      u"This logger has no humidity channel,\r\nplease change the channel!"};
constexpr Bilingual NoBothChannels{u"当前设备不支持同时测量温湿度,\r\n请修改通道选择参数!",
                                   u"This logger cannot measure temperature and humidity together,\r\n"
                                   u"please change the channel!"};
constexpr Bilingual NoTemperatureChannel{
    u"当前设备不支持温度通道,\r\n请修改通道选择参数!",
    u"This logger has no temperature channel,\r\nplease change the channel!"};

bool CollectChannel(platform::Ui& ui, const DeviceInfo& info, ConfigDraft& draft) {
    const bool temperature = MeasuresTemperature(info);
    const bool humidity = MeasuresHumidity(info);
    // Index 1 is humidity and 2 is both; 0 or any other index falls to temperature. A refused
    // choice leaves draft.channel as it was.
    switch (ui.controls.selection(ids::ChannelCombo)) {
        case 1:
            if (!humidity) {
                Show(ui, NoHumidityChannel);
                return false;
            }
            draft.channel = HumidityChannel;
            return true;
        case 2:
            if (!temperature || !humidity) {
                Show(ui, NoBothChannels);
                return false;
            }
            draft.channel = BothChannels;
            return true;
        default:
            if (!temperature) {
                Show(ui, NoTemperatureChannel);
                return false;
            }
            draft.channel = TemperatureChannel;
            return true;
    }
}

constexpr Bilingual NoFahrenheit{u"当前设备不支持℉温度单位, 请修改温度单位选择参数!",
                                 u"This logger does not measure in ℉, please change the temperature unit!"};

bool CollectUnit(platform::Ui& ui, const DeviceInfo& info, ConfigDraft& draft) {
    draft.temperatureUnit = SelectionByte(ui.controls, ids::UnitCombo);
    // Index 1 is Fahrenheit. The index is stored before the check, so a refusal leaves it written
    // in the draft.
    if (draft.temperatureUnit == 1 && !ReportsFahrenheit(info)) {
        Show(ui, NoFahrenheit);
        return false;
    }
    return true;
}

// A threshold is read when its edit is enabled or the channel measures its quantity; otherwise the
// draft keeps what the last collection read.
bool ThresholdWanted(const platform::Controls& controls, platform::ControlId edit, const ConfigDraft& draft,
                     std::uint8_t channelBit) {
    return controls.isEnabled(edit) || (draft.channel & channelBit) != 0;
}

constexpr Bilingual TemperatureThresholdsCrossed{u"高温警告值必须大于低温警告值",
                                                 u"High Temp must be greater than Low Temp"};

bool CollectTemperatures(platform::Ui& ui, const DeviceInfo& info, AlertThresholds& thresholds,
                         const ConfigDraft& draft) {
    // When the high edit is not wanted, the crossed-threshold check below is skipped and
    // thresholds keeps its earlier high value.
    if (ThresholdWanted(ui.controls, ids::LowTempEdit, draft, TemperatureChannel) &&
        !ReadLowTempThreshold(ui, info, thresholds, {"低温警告参数错误", "Low Temp. parameter error"})) {
        return false;
    }
    if (!ThresholdWanted(ui.controls, ids::HighTempEdit, draft, TemperatureChannel)) {
        return true;
    }
    if (!ReadHighTempThreshold(ui, info, thresholds, {"高温警告参数错误", "High Temp. parameter error"})) {
        return false;
    }
    // Equal values are refused too: 5.0 and 5.0 fail. The focus goes to the low edit, not to the
    // high one just read.
    if (!(thresholds.lowC < thresholds.highC)) {
        Show(ui, TemperatureThresholdsCrossed);
        ui.controls.setFocus(ids::LowTempEdit);
        return false;
    }
    return true;
}

constexpr Bilingual HumidityThresholdsCrossed{u"高湿警告值必须大于低湿警告值",
                                              u"High Humidity  must be greater than Low Humidity"};

// Same pattern as the temperatures, but the values go straight into the draft and each is bounded
// to 0..100.
bool CollectHumidities(platform::Ui& ui, ConfigDraft& draft) {
    if (ThresholdWanted(ui.controls, ids::LowHumidityEdit, draft, HumidityChannel) &&
        ReadDecimalControl(ui, ids::LowHumidityEdit, draft.lowHumidity, 0.0, 100.0,
                           {"低湿警告参数错误", "Low Humidity parameter error"}) != FieldCode::Ok) {
        return false;
    }
    if (!ThresholdWanted(ui.controls, ids::HighHumidityEdit, draft, HumidityChannel)) {
        return true;
    }
    if (ReadDecimalControl(ui, ids::HighHumidityEdit, draft.highHumidity, 0.0, 100.0,
                           {"高湿警告参数错误", "High Humidity parameter error"}) != FieldCode::Ok) {
        return false;
    }
    if (!(draft.lowHumidity < draft.highHumidity)) {
        Show(ui, HumidityThresholdsCrossed);
        ui.controls.setFocus(ids::LowHumidityEdit);
        return false;
    }
    return true;
}

// These are taken without checks and cannot refuse.
void CollectOptions(const platform::Controls& controls, ConfigDraft& draft) {
    draft.reportLanguage = SelectionByte(controls, ids::ReportLanguageCombo);
    draft.batteryType = SelectionByte(controls, ids::BatteryCombo);
    draft.pushDelete = controls.isChecked(ids::PushDeleteBox) ? 1 : 0;
    draft.alertEnabled = controls.isChecked(ids::AlertBox) ? 1 : 0;
}

// One fixed-width text: bytes points into the draft, so the reader writes the field in place.
// checkCharacters limits the text to the allowed bytes, and allowEmpty accepts a blank edit.
struct TextField {
    platform::ControlId edit;
    std::span<std::uint8_t> bytes;
    bool checkCharacters;
    bool allowEmpty;
    FieldLabel label;
};

bool CollectTexts(platform::Ui& ui, ConfigDraft& draft) {
    // A refusal stops the loop; earlier fields stay written and later ones are untouched.
    const std::array<TextField, 5> fields{{
        {ids::BrandEdit, draft.brand, false, false, {"商标参数错误", "Brand parameter error"}},
        {ids::DeviceNameEdit, draft.deviceName, false, false, {"设备名称错误", "Device Name error"}},
        {ids::CustomTextEdit, draft.customText, false, true, {"自定义信息错误", "Custom Information error"}},
        {ids::WebAddressEdit, draft.webAddress, true, true, {"网址错误", "Web Address error"}},
        {ids::DeviceIdEdit, draft.deviceId, true, false, {"设备ID错误", "Device ID error"}},
    }};
    for (const TextField& field : fields) {
        if (!ReadTextControl(ui, field.edit, field.bytes, field.checkCharacters, field.allowEmpty,
                             field.label)) {
            return false;
        }
    }
    return true;
}

bool CollectIgnoreLast(platform::Ui& ui, ConfigDraft& draft) {
    std::int32_t ignoreLast = 0;
    if (ReadIntegerControl(ui, ids::IgnoreLastEdit, ignoreLast, 99,
                           {"忽略点数参数错误", "Ignored Points parameter error"}) != FieldCode::Ok) {
        return false;
    }
    // The reader bounded the value to 0..99, so it fits the 16-bit field.
    draft.ignoreLast = static_cast<std::uint16_t>(ignoreLast);
    return true;
}

// A logger that refuses configuration says so only after every field has passed.
bool LoggerAcceptsConfiguration(platform::Ui& ui, const DeviceInfo& info) {
    // Both conditions must hold, so firmware older than FirstFirmwareWithLock is never refused,
    // whatever its state bit says.
    if (info.firmwareVersion >= FirstFirmwareWithLock && (info.stateFlags & ConfigurationLockedBit) != 0) {
        Show(ui, ConfigurationRefused);
        return false;
    }
    return true;
}

}  // namespace

bool CollectConfigDraft(platform::Ui& ui, const DeviceInfo& info, AlertThresholds& thresholds,
                        ConfigDraft& draft) {
    if (!CollectZone(ui, draft)) {
        return false;
    }
    draft.dateFormat = SelectionByte(ui.controls, ids::DateFormatCombo);
    if (!CollectRecording(ui, draft) || !CollectChannel(ui, info, draft) || !CollectUnit(ui, info, draft) ||
        !CollectTemperatures(ui, info, thresholds, draft) || !CollectHumidities(ui, draft)) {
        return false;
    }
    CollectOptions(ui.controls, draft);
    // The lock is checked last, so a locked logger is reported only once the whole form is valid.
    return CollectTexts(ui, draft) && CollectIgnoreLast(ui, draft) && LoggerAcceptsConfiguration(ui, info);
}

}  // namespace lc
