/*
 * Drives FillForm directly against fake controls and an information block built byte by byte. It
 * checks which control texts, selections, enabled states and check marks the fill sets, what it
 * writes into the alert thresholds and which change flags it raises. The fixture's fill() copies
 * only the model code and capability flags from the block into a DeviceInfo before the call, so
 * the fill reads those two bytes both from the block and from the info. Controls, block builder,
 * thresholds and change flags live for a whole test, so in the table-driven tests each case starts
 * from the form the previous case left.
 */
#include "protocol/FormFill.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/CodePage936.h"
#include "platform/Text.h"
#include "tests/fakes/FakeControls.h"
#include "tests/protocol/InfoBlockFixture.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

using namespace infoblock;
using testing::InfoBlockBuilder;

// Logger text slots hold code page 936 bytes, while text() reads the form back as UTF-8, so a
// Chinese literal is written in one encoding and compared in the other.
std::string CodePage(const char16_t* text) {
    return platform::ToCodePage936(text);
}

// The controls that say what a logger measures.
struct SensorControls {
    int channel;
    bool channelEnabled;
    int unit;
    bool unitEnabled;
    // A count rather than a flag, so a case where only one edit of the pair is enabled shows up as
    // 1 in the failure output.
    int temperatureEditsEnabled;  // of the high and low edit, 0..2
    int humidityEditsEnabled;

    // Gathers six sensor-related facts into one comparable value, so a table row is checked with a
    // single EXPECT_EQ and printed through operator<< when it fails.
    static SensorControls Of(const fakes::FakeControls& controls) {
        const auto enabledOf = [&](platform::ControlId high, platform::ControlId low) {
            return int{controls.isEnabled(high)} + int{controls.isEnabled(low)};
        };
        return {controls.selection(ids::ChannelCombo),
                controls.isEnabled(ids::ChannelCombo),
                controls.selection(ids::UnitCombo),
                controls.isEnabled(ids::UnitCombo),
                enabledOf(ids::HighTempEdit, ids::LowTempEdit),
                enabledOf(ids::HighHumidityEdit, ids::LowHumidityEdit)};
    }
    bool operator==(const SensorControls&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const SensorControls& s) {
        // Enabled prints as + and disabled as -, e.g. "channel 2+ unit 0- temperature edits 2
        // humidity edits 0".
        return out << "channel " << s.channel << (s.channelEnabled ? "+" : "-") << " unit " << s.unit
                   << (s.unitEnabled ? "+" : "-") << " temperature edits " << s.temperatureEditsEnabled
                   << " humidity edits " << s.humidityEditsEnabled;
    }
};

class FormFillTest : public ::testing::Test {
  protected:
    void fill() {
        DeviceInfo info;
        info.modelCode = Byte(logger.block, ModelCode);
        info.capabilityFlags = Byte(logger.block, CapabilityFlags);
        // FillForm writes its results into controls, thresholds and changes, which the tests read
        // back afterwards.
        FillForm(controls, logger.block, info, thresholds, changes);
    }
    std::string text(platform::ControlId id) const { return platform::Utf16ToUtf8(controls.text(id)); }
    bool enabled(platform::ControlId id) const { return controls.isEnabled(id); }
    int selection(platform::ControlId id) const { return controls.selection(id); }

    fakes::FakeControls controls;
    InfoBlockBuilder logger;
    AlertThresholds thresholds;
    ChangeFlags changes;
};

TEST_F(FormFillTest, StoredSettingsAppearInTheForm) {
    // Raw values as the logger keeps them. The zone is stored as signed hours and minutes. Delays
    // are in seconds. Temperature raws are divided by 20 (-100 gives -5.0 and 506 gives 25.3), and
    // humidity raws are divided by 10 (755 gives 75.5 and 200 gives 20.0).
    logger.logger(0x65, 0xE1)
        .byte(ZoneHours, static_cast<std::uint8_t>(-5))
        .byte(ZoneMinutes, static_cast<std::uint8_t>(-30))
        .byte(ReportLanguageCode, 1)
        .byte(DateFormatCode, 1)
        .byte(ChannelCode, 3)
        .byte(UnitCode, 1)
        .byte(BatteryCode, 2)
        .dword(StartDelaySeconds, 3600)
        .dword(IntervalSeconds, 59)
        .word(HighTempRaw, static_cast<std::uint16_t>(-100))
        .word(LowTempRaw, 506)
        .word(HighHumidityRaw, 755)
        .word(LowHumidityRaw, 200)
        .word(IgnoreLastCount, 99)
        .text(DeviceName, CodePage(u"冷库记录仪"))
        .text(DeviceId, "ID-0042")
        .text(WebAddress, "www.example.com")
        .text(CustomText, CodePage(u"疫苗专用"))
        .text(BrandText, "Frost")
        .byte(PushDeleteFlag, 7)
        .byte(AlertFlag, 1);
    // Disabled beforehand, so the expectations prove that the fill enables these controls rather
    // than finding them already enabled.
    controls.enable(ids::ZoneCombo, false);
    controls.enable(ids::AlertBox, false);

    fill();

    EXPECT_EQ(text(ids::ZoneCombo), "UTC-05:30");
    EXPECT_TRUE(enabled(ids::ZoneCombo));
    EXPECT_TRUE(enabled(ids::DateFormatCombo));
    EXPECT_EQ(selection(ids::ReportLanguageCombo), 1);
    EXPECT_EQ(selection(ids::DateFormatCombo), 1);
    // Stored channel code 3 is shown as selection 2, one below the code.
    EXPECT_EQ(selection(ids::ChannelCombo), 2);
    EXPECT_TRUE(enabled(ids::ChannelCombo));
    EXPECT_EQ(selection(ids::UnitCombo), 1);
    EXPECT_TRUE(enabled(ids::UnitCombo));
    EXPECT_EQ(selection(ids::BatteryCombo), 2);
    // 3600 seconds is shown as 60 minutes. The interval of 59 seconds is shown as 0, so seconds
    // are truncated to whole minutes.
    EXPECT_EQ(text(ids::StartDelayEdit), "60");
    EXPECT_EQ(text(ids::IntervalEdit), "0");
    EXPECT_DOUBLE_EQ(thresholds.highC, -5.0);
    // Fahrenheit is derived from Celsius as C × 1.8 + 32: -5.0 × 1.8 + 32 = 23.0.
    EXPECT_DOUBLE_EQ(thresholds.highF, 23.0);
    EXPECT_DOUBLE_EQ(thresholds.lowC, 25.3);
    EXPECT_DOUBLE_EQ(thresholds.lowF, 25.3 * 1.8 + 32);
    // The temperature thresholds go into thresholds and the fill raises RefreshUnit; this test
    // does not read the temperature edits.
    EXPECT_TRUE(changes.isSet(change::RefreshUnit));
    EXPECT_EQ(text(ids::HighHumidityEdit), "75.5");
    EXPECT_EQ(text(ids::LowHumidityEdit), "20.0");
    EXPECT_TRUE(enabled(ids::HighHumidityEdit));
    EXPECT_TRUE(enabled(ids::LowHumidityEdit));
    EXPECT_EQ(text(ids::IgnoreLastEdit), "99");
    EXPECT_EQ(text(ids::DeviceNameEdit), "冷库记录仪");
    EXPECT_EQ(text(ids::DeviceIdEdit), "ID-0042");
    EXPECT_EQ(text(ids::WebAddressEdit), "www.example.com");
    EXPECT_EQ(text(ids::CustomTextEdit), "疫苗专用");
    EXPECT_EQ(text(ids::BrandEdit), "Frost");
    EXPECT_TRUE(controls.isChecked(ids::PushDeleteBox));
    EXPECT_TRUE(controls.isChecked(ids::AlertBox));
    EXPECT_TRUE(enabled(ids::AlertBox));
    // The fake counts invalidations per control, and both of these edits are expected to have been
    // redrawn at least once.
    EXPECT_GT(controls.control(ids::DeviceIdEdit).invalidations, 0);
    EXPECT_GT(controls.control(ids::WebAddressEdit).invalidations, 0);
}

TEST_F(FormFillTest, StoredCodesOutOfRangeFallBack) {
    struct Case {
        std::uint8_t language, dateFormat, battery, unit;
        std::uint16_t ignoreLast;
        int languageShown, dateFormatShown, batteryShown, unitShown;
        const char* ignoreLastShown;
    };
    // In the first row each out-of-range code falls back to 0. Date format code 9 shows 0 when the
    // language has fallen back to 0, but 2 when language 1 is valid, so the date format's fallback
    // depends on the shown language. Ignore-last counts of 100 and 65535 both show 0.
    const Case cases[] = {
        {5, 9, 4, 2, 100, 0, 0, 0, 0, "0"},
        {1, 9, 3, 1, 65535, 1, 2, 3, 1, "0"},
        {0, 2, 0, 0, 0, 0, 2, 0, 0, "0"},
    };
    for (const Case& c : cases) {
        // The block is rebuilt for each case, but the controls keep what the previous case filled,
        // so each expectation must hold whatever was shown before.
        logger.logger(0x65, 0xE1)
            .byte(ReportLanguageCode, c.language)
            .byte(DateFormatCode, c.dateFormat)
            .byte(BatteryCode, c.battery)
            .byte(UnitCode, c.unit)
            .word(IgnoreLastCount, c.ignoreLast);
        fill();
        // Streamed as an int, because a uint8_t would print as a character.
        EXPECT_EQ(selection(ids::ReportLanguageCombo), c.languageShown) << int{c.language};
        EXPECT_EQ(selection(ids::DateFormatCombo), c.dateFormatShown) << int{c.dateFormat};
        EXPECT_EQ(selection(ids::BatteryCombo), c.batteryShown);
        EXPECT_EQ(selection(ids::UnitCombo), c.unitShown);
        EXPECT_EQ(text(ids::IgnoreLastEdit), c.ignoreLastShown);
    }
}

TEST_F(FormFillTest, StoredChannelAndUnitFollowTheLoggersSensors) {
    struct Case {
        std::uint8_t model, capabilities, channelCode;
        SensorControls shown;  // the temperature edits are left to the capacity refresh
    };
    // With both sensors, channel codes 1 and 2 show selections 0 and 1. In the rows marked
    // humidity only and temperature only, the combo is disabled and shows that sensor whatever
    // code is stored. Unit code 1 shows selection 1 with an enabled combo only in the
    // Fahrenheit-capable row; elsewhere it shows 0, disabled. Models 4 and 6 show code 3 as
    // selection 2, but only model 6 keeps the humidity edits.
    const Case cases[] = {
        {0x65, 0x61, 1, {0, true, 0, false, 2, 0}},  // both sensors, temperature stored
        {0x65, 0x61, 2, {1, true, 0, false, 2, 2}},
        {0x45, 0x41, 3, {1, false, 0, false, 2, 2}},  // humidity only
        {0x25, 0xA1, 3, {0, false, 1, true, 2, 0}},   // temperature only, Fahrenheit capable
        {0x04, 0x61, 3, {2, true, 0, false, 2, 0}},   // model 4 has no humidity whatever the combo offers
        {0x06, 0x61, 3, {2, true, 0, false, 2, 2}},
    };
    for (const Case& c : cases) {
        // Re-enabled before each case, so a 0 for humidity edits proves that this fill disabled
        // them, not an earlier case.
        controls.enable(ids::HighHumidityEdit, true);
        controls.enable(ids::LowHumidityEdit, true);
        logger.logger(c.model, c.capabilities).byte(ChannelCode, c.channelCode).byte(UnitCode, 1);
        fill();
        EXPECT_EQ(SensorControls::Of(controls), c.shown)
            << "model " << int{c.model} << " caps " << int{c.capabilities};
    }
}

TEST_F(FormFillTest, HumidityTextsAreTheWindowsDefaultsWhenTheLoggerHasNone) {
    // Texts left by an earlier logger. The fill must replace them with the defaults 80.0 and 20.0
    // even though the block holds a humidity raw of 755.
    controls.setText(ids::HighHumidityEdit, u"55.0");  // an earlier logger's
    controls.setText(ids::LowHumidityEdit, u"45.0");
    logger.logger(0x25, 0x21).word(HighHumidityRaw, 755);
    fill();
    EXPECT_EQ(text(ids::HighHumidityEdit), "80.0");
    EXPECT_EQ(text(ids::LowHumidityEdit), "20.0");
    EXPECT_FALSE(enabled(ids::HighHumidityEdit));
}

TEST_F(FormFillTest, TextSlotsShowWhatComesBeforeTheirTerminatorOrTheirWholeWidth) {
    // DeviceName and DeviceId are 20-byte slots. A value filling the slot shows whole without a
    // terminator, so ten code page 936 characters of two bytes each come back as ten characters. A
    // zero byte ends the shown text, hiding what follows in the brand and web address, and the
    // custom text slot shows all 100 bytes.
    logger.logger(0x65, 0xE1)
        .text(DeviceName, "ABCDEFGHIJKLMNOPQRSTUVWXYZ")  // all 20 bytes used, no terminator
        .text(BrandText, std::string("\0tail", 5))
        .text(WebAddress, std::string("short\0old-longer-address", 24))
        .text(CustomText, std::string(100, 'x'))
        .text(DeviceId, CodePage(u"一二三四五六七八九十"));  // 20 bytes, no terminator
    fill();
    EXPECT_EQ(text(ids::DeviceNameEdit), "ABCDEFGHIJKLMNOPQRST");
    EXPECT_EQ(text(ids::BrandEdit), "");
    EXPECT_EQ(text(ids::WebAddressEdit), "short");
    EXPECT_EQ(text(ids::CustomTextEdit), std::string(100, 'x'));
    EXPECT_EQ(text(ids::DeviceIdEdit), "一二三四五六七八九十");
}

// A logger without stored settings is shown with the window's defaults, whatever an earlier logger
// left in the form, and with its own device ID; its model decides the sensor controls.
TEST_F(FormFillTest, WithoutStoredSettingsTheFormShowsTheDefaultsTheModelsSensorsAndTheLoggersId) {
    struct Case {
        std::uint8_t model, capabilities;
        SensorControls shown;
    };
    // Before each fill an earlier logger's form shows channel 2 and unit 1.
    const Case cases[] = {
        {0x45, 0x00, {1, false, 0, false, 0, 2}},  // model code says humidity only
        {0x65, 0x00, {0, true, 0, false, 2, 2}},   // model code says both, no Fahrenheit
        {0x65, 0x80, {0, true, 0, true, 2, 2}},   {0x25, 0x00, {0, false, 0, false, 2, 0}},
        {0x01, 0x40, {1, false, 0, false, 0, 2}},  // model 1 says it in its capabilities
        {0x89, 0xE0, {0, true, 0, true, 2, 2}},    // model 9, top bit ignored
        {0x06, 0x00, {0, false, 0, false, 2, 0}},  // neither sensor named: temperature
        {0x04, 0xC0, {0, false, 0, true, 2, 0}},   // model 4 measures temperature
    };
    for (const Case& c : cases) {
        // An earlier logger's form. Each of these states is expected to be overwritten or reset by
        // the fill: selections, start delay, brand, device ID, both boxes and the high threshold.
        controls.select(ids::ChannelCombo, 2);
        controls.select(ids::UnitCombo, 1);
        controls.setText(ids::StartDelayEdit, u"15");
        controls.setText(ids::BrandEdit, u"EARLIER");
        controls.setText(ids::DeviceIdEdit, u"EARLIER-ID");
        controls.setChecked(ids::PushDeleteBox, true);
        controls.setChecked(ids::AlertBox, false);
        controls.enable(ids::AlertBox, false);
        thresholds.highC = 30.0;
        // Clearing the block leaves only the bytes set below, so this logger has no stored
        // settings but does have a model, capabilities, a start delay and its own ID.
        logger.block = InfoBlock{};
        logger.byte(ModelCode, c.model)
            .byte(CapabilityFlags, c.capabilities)
            .dword(StartDelaySeconds, 600)
            .text(DeviceId, "OWN-ID");
        fill();
        const std::string where =
            "model " + std::to_string(c.model) + " caps " + std::to_string(c.capabilities);
        EXPECT_EQ(SensorControls::Of(controls), c.shown) << where;
        EXPECT_TRUE(controls.isChecked(ids::AlertBox)) << where;
        EXPECT_TRUE(enabled(ids::AlertBox)) << where;
        // The block's StartDelaySeconds of 600 is not used; the form shows its default of 60.
        EXPECT_EQ(text(ids::StartDelayEdit), "60") << where;
        EXPECT_EQ(text(ids::BrandEdit), "") << where;
        EXPECT_EQ(text(ids::DeviceIdEdit), "OWN-ID") << where;
        EXPECT_FALSE(controls.isChecked(ids::PushDeleteBox)) << where;
        // Compared with a default-constructed AlertThresholds, so the test holds whatever default
        // the type carries.
        EXPECT_DOUBLE_EQ(thresholds.highC, AlertThresholds{}.highC) << where;
    }
}

}  // namespace
}  // namespace lc
