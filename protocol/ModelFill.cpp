/*
 * Lays out the form for a logger from its model alone, using ModelSensors to pick which sensors
 * the form offers and ReportsFahrenheit to decide whether the unit may be changed. Single-sensor
 * models get a fixed, disabled channel combo and only their own threshold edits, while models with
 * both sensors leave the channel free.
 */
#include "protocol/FormFill.h"
#include "protocol/InfoBlockLayout.h"
#include "protocol/ModelSensors.h"
#include "vocabulary/ControlIds.h"

namespace lc {

namespace {

constexpr int TemperatureChannel = 0;
constexpr int HumidityChannel = 1;
constexpr int CelsiusUnit = 0;

void EnableTemperatureEdits(platform::Controls& controls, bool enabled) {
    controls.enable(ids::HighTempEdit, enabled);
    controls.enable(ids::LowTempEdit, enabled);
}

void EnableHumidityEdits(platform::Controls& controls, bool enabled) {
    controls.enable(ids::HighHumidityEdit, enabled);
    controls.enable(ids::LowHumidityEdit, enabled);
}

}  // namespace

void FillFromModel(platform::Controls& controls, const DeviceInfo& info) {
    const bool reportsFahrenheit = ReportsFahrenheit(info);
    switch (ModelSensors(info)) {
        case SensorKind::Humidity:
            // A humidity-only logger gets the channel fixed on humidity, and the unit combo is
            // locked because no temperature is shown.
            controls.select(ids::ChannelCombo, HumidityChannel);
            controls.enable(ids::ChannelCombo, false);
            controls.enable(ids::UnitCombo, false);
            EnableTemperatureEdits(controls, false);
            EnableHumidityEdits(controls, true);
            break;
        case SensorKind::TemperatureAndHumidity:
            controls.enable(ids::ChannelCombo, true);
            // A Celsius-only logger has its unit forced to Celsius before the combo is locked,
            // while a Fahrenheit-capable one keeps the unit already selected.
            if (!reportsFahrenheit) {
                controls.select(ids::UnitCombo, CelsiusUnit);
            }
            controls.enable(ids::UnitCombo, reportsFahrenheit);
            EnableTemperatureEdits(controls, true);
            EnableHumidityEdits(controls, true);
            break;
        // A model stating no sensor gets the same layout as a temperature-only one.
        case SensorKind::None:
        case SensorKind::Temperature:
            controls.select(ids::ChannelCombo, TemperatureChannel);
            controls.enable(ids::ChannelCombo, false);
            controls.enable(ids::UnitCombo, reportsFahrenheit);
            EnableTemperatureEdits(controls, true);
            EnableHumidityEdits(controls, false);
            break;
    }
    // The alert box is checked and enabled here for every model.
    controls.setChecked(ids::AlertBox, true);
    controls.enable(ids::AlertBox, true);
}

}  // namespace lc
