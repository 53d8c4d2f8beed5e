/*
 * Moves settings between a settings file and the form. Loading drives the form through FormFiller,
 * which sets each control and then calls the window's own handler, so the change flags are set as
 * a click or selection would set them. Ticks are run at fixed points, so the flags are processed
 * in that order. Reading goes the other way: it checks each control's text against its rule, keeps
 * every value that passes, and reports the first refusal.
 */
#include "app/SettingsForm.h"

#include "form/ZoneItem.h"
#include "platform/Text.h"
#include "settings/SettingRules.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

using settings::LoggerSettings;

// Setting a control here raises no notification, so select and check call the window's handler
// themselves; an empty optional does nothing at all.
class FormFiller {
  public:
    FormFiller(CUSBDlg& window, platform::Controls& controls) : window_(window), controls_(controls) {}

    void select(platform::ControlId id, const std::optional<int>& index) {
        if (index) {
            controls_.select(id, *index);
            window_.onSelectionChanged(id);
        }
    }
    // A box is clicked only when it is not as the file wants it.
    void check(platform::ControlId id, const std::optional<bool>& checked) {
        if (checked && controls_.isChecked(id) != *checked) {
            controls_.setChecked(id, *checked);
            window_.onClicked(id);
        }
    }
    // Only the text is set; no handler is called here.
    void type(platform::ControlId id, const std::optional<std::int32_t>& number) {
        if (number) {
            controls_.setText(id, platform::FormatText("%d", static_cast<int>(*number)));
        }
    }
    void type(platform::ControlId id, const std::optional<double>& number) {
        if (number) {
            controls_.setText(id, settings::TypedNumber(*number));
        }
    }
    void type(platform::ControlId id, const std::optional<std::string>& text) {
        if (text) {
            controls_.setText(id, platform::Utf8ToUtf16(*text));
        }
    }
    // Runs the window's tick directly, so the flags set so far are processed now rather than on
    // the next timer period.
    void tick() { window_.OnTimer(); }

  private:
    CUSBDlg& window_;
    platform::Controls& controls_;
};

// The zone combo's item for a file's zone; empty when the form lists no such zone.
std::optional<int> ZoneItem(const platform::Controls& controls, const std::optional<std::int32_t>& minutes) {
    if (!minutes) {
        return std::nullopt;
    }
    const std::u16string wanted = ZoneItemText(*minutes);
    // Matched against the start of each item's text; a negative index means no item begins with
    // it.
    const int index = controls.findItemWithPrefix(ids::ZoneCombo, wanted);
    return index >= 0 ? std::optional<int>(index) : std::nullopt;
}

// Stores the value only when there is no refusal, and hands the refusal back unchanged so the
// caller can collect it. A refused field stays empty.
template <class T>
settings::Refusal Take(settings::Refusal refusal, std::optional<T>& field, const T& value) {
    if (!refusal) {
        field = value;
    }
    return refusal;
}

settings::Refusal ReadWhole(const platform::Controls& controls, platform::ControlId id,
                            const settings::WholeRule& rule, std::optional<std::int32_t>& field) {
    std::int32_t value = 0;
    return Take(settings::CheckWhole(rule, controls.text(id), value), field, value);
}

settings::Refusal ReadDecimal(const platform::Controls& controls, platform::ControlId id,
                              const settings::DecimalRule& rule, settings::Range range,
                              std::optional<double>& field) {
    double value = 0.0;
    return Take(settings::CheckDecimal(rule, controls.text(id), range, value), field, value);
}

settings::Refusal ReadText(const platform::Controls& controls, platform::ControlId id,
                           const settings::TextRule& rule, std::optional<std::string>& field) {
    const std::string text = platform::Utf16ToUtf8(controls.text(id));
    return Take(settings::CheckText(rule, text), field, text);
}

}  // namespace

std::string LoadSettingsIntoForm(CUSBDlg& window, platform::Controls& controls, const LoggerSettings& file) {
    // Checked before any control is touched, so a zone the list lacks leaves the form exactly as
    // it was.
    const std::optional<int> zone = ZoneItem(controls, file.zoneMinutes);
    if (file.zoneMinutes && !zone) {
        return std::string(settings::key::Zone) + ": " +
               platform::Utf16ToUtf8(ZoneItemText(*file.zoneMinutes)) + " is not a zone of the form's list";
    }
    FormFiller form(window, controls);
    // The report language goes first and is ticked on its own: its rule may move the date format,
    // and the file's date format, selected after it, then wins.
    form.select(ids::ReportLanguageCombo, file.reportLanguage);
    form.tick();
    form.select(ids::ZoneCombo, zone);
    form.select(ids::DateFormatCombo, file.dateFormat);
    form.select(ids::UnitCombo, file.temperatureUnit);
    form.select(ids::ChannelCombo, file.channel);
    // Boxes already as the file wants them raise nothing. This tick runs the channel, unit, alert
    // and lock rules before any number is typed.
    form.check(ids::AlertBox, file.alerts);
    form.check(ids::AutoStartBox, file.autoStart);
    form.check(ids::PushDeleteBox, file.pushToDelete);
    form.tick();
    // Typed after the tick, so any edit text those rules write comes before the file's numbers and
    // does not replace them.
    form.type(ids::StartDelayEdit, file.startDelayMinutes);
    form.type(ids::IntervalEdit, file.intervalMinutes);
    form.type(ids::LowTempEdit, file.lowTemperature);
    form.type(ids::HighTempEdit, file.highTemperature);
    form.type(ids::LowHumidityEdit, file.lowHumidity);
    form.type(ids::HighHumidityEdit, file.highHumidity);
    form.type(ids::IgnoreLastEdit, file.ignoreLast);
    form.type(ids::BrandEdit, file.brand);
    form.type(ids::DeviceNameEdit, file.deviceName);
    form.type(ids::CustomTextEdit, file.customText);
    form.type(ids::WebAddressEdit, file.webAddress);
    // Processes the flags the typed edits raised, such as the threshold reads and the duration.
    form.tick();
    return {};
}

FormReading ReadFormSettings(const platform::Controls& controls) {
    FormReading reading;
    LoggerSettings& form = reading.settings;
    form.channel = controls.selection(ids::ChannelCombo);
    form.alerts = controls.isChecked(ids::AlertBox);
    form.autoStart = controls.isChecked(ids::AutoStartBox);
    form.pushToDelete = controls.isChecked(ids::PushDeleteBox);
    form.temperatureUnit = controls.selection(ids::UnitCombo);
    form.reportLanguage = controls.selection(ids::ReportLanguageCombo);
    form.dateFormat = controls.selection(ids::DateFormatCombo);
    // The temperature thresholds are checked against the widest range for the unit the form
    // selects.
    const settings::Range temperatures = settings::WidestTemperatureRange(*form.temperatureUnit);
    std::int32_t zone = 0;
    // Every field is read even after one is refused, so each valid value is kept. Only the first
    // refusal in this order is reported: if both the start delay and the brand are refused, the
    // start delay's is the one returned.
    for (const settings::Refusal& refusal : {
             ReadWhole(controls, ids::StartDelayEdit, settings::StartDelayRule, form.startDelayMinutes),
             ReadWhole(controls, ids::IntervalEdit, settings::IntervalRule, form.intervalMinutes),
             ReadDecimal(controls, ids::LowTempEdit, settings::LowTemperatureRule, temperatures,
                         form.lowTemperature),
             ReadDecimal(controls, ids::HighTempEdit, settings::HighTemperatureRule, temperatures,
                         form.highTemperature),
             ReadDecimal(controls, ids::LowHumidityEdit, settings::LowHumidityRule, settings::HumidityRange,
                         form.lowHumidity),
             ReadDecimal(controls, ids::HighHumidityEdit, settings::HighHumidityRule, settings::HumidityRange,
                         form.highHumidity),
             Take(settings::CheckZone(controls.text(ids::ZoneCombo), zone), form.zoneMinutes, zone),
             ReadWhole(controls, ids::IgnoreLastEdit, settings::IgnoreLastRule, form.ignoreLast),
             ReadText(controls, ids::BrandEdit, settings::BrandRule, form.brand),
             ReadText(controls, ids::DeviceNameEdit, settings::DeviceNameRule, form.deviceName),
             ReadText(controls, ids::CustomTextEdit, settings::CustomTextRule, form.customText),
             ReadText(controls, ids::WebAddressEdit, settings::WebAddressRule, form.webAddress),
         }) {
        if (refusal && !reading.refusal) {
            reading.refusal = refusal;
        }
    }
    return reading;
}

}  // namespace lc
