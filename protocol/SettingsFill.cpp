/*
 * Fills the form from the settings block stored on the logger, reading each field through the
 * infoblock offsets. A stored combo index outside its list falls back to a default rather than
 * being selected. The channel is chosen before the humidity figures, because it decides whether
 * they are shown. The temperature thresholds go into the caller's AlertThresholds, with a change
 * flag, instead of into the edits.
 */
#include "form/FormDefaults.h"
#include "form/ZoneItem.h"
#include "platform/Text.h"
#include "protocol/BlockText.h"
#include "protocol/FormFill.h"
#include "protocol/InfoBlockLayout.h"
#include "protocol/ModelSensors.h"
#include "vocabulary/ControlIds.h"

namespace lc {

namespace {

using namespace infoblock;

// Combo indexes of the form.
constexpr int EnglishReport = 0;
constexpr int ChineseReport = 1;
constexpr int DayMonthYear = 0;
constexpr int YearMonthDay = 2;
constexpr int TemperatureChannel = 0;
constexpr int HumidityChannel = 1;
constexpr int BothChannels = 2;
constexpr int CelsiusUnit = 0;

// Stored counts of 100 or more are shown as 0.
constexpr std::uint16_t IgnoreLastLimit = 100;

// A stored index out of its list's range falls back to fallback.
int StoredIndex(std::uint8_t stored, int count, int fallback) {
    // For example, stored 5 in a list of 3 gives the fallback, and stored 2 is selected as it
    // stands.
    return stored < count ? stored : fallback;
}

void SelectZone(platform::Controls& controls, const InfoBlock& block) {
    // Both bytes are read as signed, so offsets west of UTC stay negative; for example, 8 hours
    // and 0 minutes select the item for 480 minutes.
    const auto hours = static_cast<std::int8_t>(Byte(block, ZoneHours));
    const auto minutes = static_cast<std::int8_t>(Byte(block, ZoneMinutes));
    SelectZoneItem(controls, static_cast<std::int16_t>(hours * 60 + minutes));
}

// Selects the report language and the date format, which falls back to the language's usual order.
void SelectLanguageAndDateFormat(platform::Controls& controls, const InfoBlock& block) {
    const int language = StoredIndex(Byte(block, ReportLanguageCode), 2, EnglishReport);
    controls.select(ids::ReportLanguageCombo, language);
    // For example, a stored language byte of 7 falls back to English, and a stored date format of
    // 4 then becomes DayMonthYear.
    const int usualFormat = language == ChineseReport ? YearMonthDay : DayMonthYear;
    controls.select(ids::DateFormatCombo, StoredIndex(Byte(block, DateFormatCode), 3, usualFormat));
}

// Returns the channel selected.
int SelectChannel(platform::Controls& controls, const InfoBlock& block, const DeviceInfo& info) {
    // Only a logger measuring both lets the stored channel code decide: 3 gives both, 2 gives
    // humidity, and any other value gives temperature. A single-sensor logger gets its only
    // sensor, with the combo locked.
    const bool both = MeasuresTemperature(info) && MeasuresHumidity(info);
    int channel = MeasuresTemperature(info) ? TemperatureChannel : HumidityChannel;
    if (both) {
        switch (Byte(block, ChannelCode)) {
            case 3:
                channel = BothChannels;
                break;
            case 2:
                channel = HumidityChannel;
                break;
            default:
                channel = TemperatureChannel;
                break;
        }
    }
    controls.enable(ids::ChannelCombo, both);
    controls.select(ids::ChannelCombo, channel);
    return channel;
}

// A Fahrenheit-capable logger takes its stored unit index 0 or 1, or Celsius otherwise, while a
// Celsius-only one is forced to Celsius and locked.
void SelectUnit(platform::Controls& controls, const InfoBlock& block, const DeviceInfo& info) {
    const bool fahrenheit = ReportsFahrenheit(info);
    controls.select(ids::UnitCombo,
                    fahrenheit ? StoredIndex(Byte(block, UnitCode), 2, CelsiusUnit) : CelsiusUnit);
    controls.enable(ids::UnitCombo, fahrenheit);
}

void ShowWholeMinutes(platform::Controls& controls, platform::ControlId id, std::uint32_t seconds) {
    // The value is truncated to whole minutes; for example, 150 seconds shows 2.
    controls.setText(id, platform::FormatText("%d", static_cast<int>(seconds / 60)));
}

// The stored thresholds are in twentieths of a degree Celsius; the tick shows them in the chosen unit.
void HoldThresholds(const InfoBlock& block, AlertThresholds& thresholds, ChangeFlags& changes) {
    // For example, a raw value of 500 holds 25.0 °C and 77 °F, and a raw value of -100 holds -5 °C
    // and 23 °F.
    thresholds.highC = Signed16(block, HighTempRaw) / 20.0;
    thresholds.lowC = Signed16(block, LowTempRaw) / 20.0;
    thresholds.highF = thresholds.highC * 1.8 + 32;
    thresholds.lowF = thresholds.lowC * 1.8 + 32;
    changes.set(change::RefreshUnit);
}

void ShowHumidity(platform::Controls& controls, const InfoBlock& block, const DeviceInfo& info, int channel) {
    // Stored humidity is in tenths of a percent; for example, 855 shows "85.5".
    const bool shown = ModelHasHumidity(info) && (channel == HumidityChannel || channel == BothChannels);
    if (shown) {
        controls.setText(ids::HighHumidityEdit,
                         platform::FormatText("%1.1f", Unsigned16(block, HighHumidityRaw) / 10.0));
        controls.enable(ids::HighHumidityEdit, true);
        controls.setText(ids::LowHumidityEdit,
                         platform::FormatText("%1.1f", Unsigned16(block, LowHumidityRaw) / 10.0));
        controls.enable(ids::LowHumidityEdit, true);
    } else {
        // Not an earlier logger's figures: the window's own, until a channel with humidity is chosen.
        ShowDefaultHumidity(controls);
        controls.enable(ids::HighHumidityEdit, false);
        controls.enable(ids::LowHumidityEdit, false);
    }
}

void ShowTexts(platform::Controls& controls, const InfoBlock& block) {
    controls.setText(ids::DeviceNameEdit, BlockText(block, DeviceName));
    controls.setText(ids::DeviceIdEdit, BlockText(block, DeviceId));
    controls.invalidate(ids::DeviceIdEdit);
    controls.setText(ids::WebAddressEdit, BlockText(block, WebAddress));
    controls.invalidate(ids::WebAddressEdit);
    controls.setText(ids::CustomTextEdit, BlockText(block, CustomText));
    controls.setText(ids::BrandEdit, BlockText(block, BrandText));
}

}  // namespace

void FillFromStoredSettings(platform::Controls& controls, const InfoBlock& block, const DeviceInfo& info,
                            AlertThresholds& thresholds, ChangeFlags& changes) {
    SelectZone(controls, block);
    SelectLanguageAndDateFormat(controls, block);
    // ShowHumidity reads this channel, so the selection must come first.
    const int channel = SelectChannel(controls, block, info);
    SelectUnit(controls, block, info);
    // Battery indexes 0 to 3 are kept, and any other stored value selects 0.
    controls.select(ids::BatteryCombo, StoredIndex(Byte(block, BatteryCode), 4, 0));
    controls.invalidate(ids::BatteryCombo);
    ShowWholeMinutes(controls, ids::StartDelayEdit, Unsigned32(block, StartDelaySeconds));
    ShowWholeMinutes(controls, ids::IntervalEdit, Unsigned32(block, IntervalSeconds));
    HoldThresholds(block, thresholds, changes);
    ShowHumidity(controls, block, info, channel);
    const std::uint16_t ignoreLast = Unsigned16(block, IgnoreLastCount);
    controls.setText(ids::IgnoreLastEdit,
                     platform::FormatText("%d", ignoreLast < IgnoreLastLimit ? ignoreLast : 0));
    ShowTexts(controls, block);
    controls.setChecked(ids::PushDeleteBox, Byte(block, PushDeleteFlag) != 0);
    // The alert box follows the stored flag but is always left enabled.
    controls.setChecked(ids::AlertBox, Byte(block, AlertFlag) != 0);
    controls.enable(ids::AlertBox, true);
}

}  // namespace lc
