#include "form/FormDefaults.h"

#include <string_view>

#include "vocabulary/ControlIds.h"

namespace lc {

namespace {

struct Selection {
    platform::ControlId combo;
    int index;
};

constexpr Selection Selections[] = {
    {ids::ZoneCombo, 8}, {ids::DateFormatCombo, 2},     {ids::ChannelCombo, 0},
    {ids::UnitCombo, 0}, {ids::ReportLanguageCombo, 1}, {ids::BatteryCombo, 2},
};

struct EditText {
    platform::ControlId edit;
    std::u16string_view text;
};

constexpr EditText Texts[] = {
    {ids::StartDelayEdit, u"60"}, {ids::IntervalEdit, u"5"},       {ids::LowTempEdit, u"2.0"},
    {ids::HighTempEdit, u"8.0"},  {ids::LowHumidityEdit, u"20.0"}, {ids::HighHumidityEdit, u"80.0"},
    {ids::BrandEdit, u""},        {ids::DeviceNameEdit, u""},      {ids::CustomTextEdit, u""},
    {ids::WebAddressEdit, u""},   {ids::DeviceIdEdit, u""},        {ids::IgnoreLastEdit, u"0"},
};

}  // namespace

void ShowFormDefaults(platform::Controls& controls, AlertThresholds& thresholds) {
    for (const Selection& selection : Selections) {
        controls.select(selection.combo, selection.index);
    }
    for (const EditText& edit : Texts) {
        controls.setText(edit.edit, std::u16string(edit.text));
    }
    controls.setChecked(ids::AutoStartBox, true);
    // The thresholds the temperature edits above show, in both units.
    const AlertThresholds shown;
    thresholds.lowC = shown.lowC;
    thresholds.lowF = shown.lowF;
    thresholds.highC = shown.highC;
    thresholds.highF = shown.highF;
}

}  // namespace lc
