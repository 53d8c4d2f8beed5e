/*
 * Writes the fresh-window settings into the form's combos and edits, and keeps the held
 * temperature thresholds in step with the temperature edits.
 */
#include "form/FormDefaults.h"

#include "vocabulary/ControlIds.h"

namespace lc {

void ShowFormDefaults(platform::Controls& controls, AlertThresholds& thresholds) {
    controls.select(ids::ZoneCombo, 8);
    controls.select(ids::DateFormatCombo, 2);
    controls.select(ids::ChannelCombo, 0);
    controls.select(ids::UnitCombo, 0);
    controls.select(ids::ReportLanguageCombo, 1);
    controls.select(ids::BatteryCombo, 2);

    controls.setText(ids::StartDelayEdit, u"60");
    controls.setText(ids::IntervalEdit, u"5");
    controls.setText(ids::LowTempEdit, u"2.0");
    // Both twins are set with the edit: 2.0 °C × 1.8 + 32 = 35.6 °F, and 8.0 °C gives 46.4 °F.
    thresholds.lowC = 2.0;
    thresholds.lowF = 35.6;
    controls.setText(ids::HighTempEdit, u"8.0");
    thresholds.highC = 8.0;
    thresholds.highF = 46.4;
    ShowDefaultHumidity(controls);
    // The five text edits are cleared so that no earlier logger's texts remain.
    for (platform::ControlId text :
         {ids::BrandEdit, ids::DeviceNameEdit, ids::CustomTextEdit, ids::WebAddressEdit, ids::DeviceIdEdit}) {
        controls.setText(text, u"");
    }
    controls.setText(ids::IgnoreLastEdit, u"0");
    controls.setChecked(ids::PushDeleteBox, false);
}

void ShowDefaultHumidity(platform::Controls& controls) {
    controls.setText(ids::LowHumidityEdit, u"20.0");
    controls.setText(ids::HighHumidityEdit, u"80.0");
}

}  // namespace lc
