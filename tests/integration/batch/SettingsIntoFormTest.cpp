/*
 * Tests that a settings file read with ReadSettingsFile fills the window's form through
 * LoadSettingsIntoForm without sending anything to the logger, and that ReadFormSettings followed
 * by WriteSettingsFile turns the form back into a file. The fixture fires the timer, plugs in a
 * demo logger and waits for the write button's ready caption, so each test begins with a form
 * already filled from a connected logger. A form value the form itself would refuse comes back as
 * a refusal instead of settings.
 */
#include <gtest/gtest.h>

#include <variant>

#include "app/SettingsForm.h"
#include "settings/SettingsFile.h"
#include "sim/LoggerPresets.h"
#include "tests/integration/WindowOnBus.h"
#include "vocabulary/ControlIds.h"

namespace lc::testing {
namespace {

// Unwraps the settings alternative of ReadSettingsFile's variant; if the JSON is refused, std::get
// throws bad_variant_access and the test fails there.
settings::LoggerSettings File(const char* json) {
    return std::get<settings::LoggerSettings>(
        settings::ReadSettingsFile(json, settings::SettingsLanguage::English));
}

class SettingsIntoForm : public ::testing::Test {
  protected:
    SettingsIntoForm() {
        tool.timer.fire();
        logger = &tool.bus.plugIn(sim::DemoLogger());
        // The ready caption on the write button shows the logger has been read, so the form holds
        // its values before any test changes them.
        EXPECT_TRUE(tool.runWindowUntil([&] { return tool.text(ids::WriteButton) == "写入配置(HID)"; }));
    }

    WindowOnBus tool;
    const sim::VirtualLogger* logger = nullptr;
};

TEST_F(SettingsIntoForm, FillsTheFormAsTypedAndWritesNothing) {
    const std::string brandBefore = tool.text(ids::BrandEdit);
    // The number of reports the logger has received so far, compared at the end to show that
    // loading the file sent nothing.
    const std::size_t framesBefore = logger->receivedReports().size();
    const std::string refusal = LoadSettingsIntoForm(
        tool.window, tool.controls,
        File(R"({"version": 1, "temperatureUnit": "F", "lowTemperature": 33.0, "highTemperature": 100.0,
                 "lowHumidity": 25.57, "zone": "UTC-05:30", "dateFormat": "month/day/year",
                 "intervalMinutes": 15, "pushToDelete": true})"));
    // An empty refusal means every field of the file was accepted by the form.
    EXPECT_EQ(refusal, "");
    EXPECT_EQ(tool.text(ids::UnitCombo), "℉");
    EXPECT_EQ(tool.text(ids::LowTempEdit), "33");
    EXPECT_EQ(tool.text(ids::HighTempEdit), "100");
    // The threshold pair follows the edit as when typed: 33.0 °F holds 0.55001 °C.
    EXPECT_NEAR(tool.window.state().thresholds.lowC, 0.55001, 1e-9);
    // The edit's own one-decimal cut.
    EXPECT_EQ(tool.text(ids::LowHumidityEdit), "25.5");
    EXPECT_EQ(tool.text(ids::ZoneCombo), "UTC-05:30");
    EXPECT_EQ(tool.text(ids::DateFormatCombo), "月/日/年");
    EXPECT_EQ(tool.text(ids::IntervalEdit), "15");
    EXPECT_TRUE(tool.controls.isChecked(ids::PushDeleteBox));
    // What the file leaves out keeps what the logger has.
    EXPECT_EQ(tool.text(ids::BrandEdit), brandBefore);
    EXPECT_EQ(logger->receivedReports().size(), framesBefore);
    EXPECT_EQ(tool.text(ids::WriteButton), "写入配置(HID)");
}

TEST_F(SettingsIntoForm, SavesWhatTheFormHoldsButNeverTheDeviceId) {
    // userType reports whether the edit accepted the typed text; the test cannot go on if it did
    // not.
    ASSERT_TRUE(tool.controls.userType(ids::IntervalEdit, u"42"));
    const FormReading form = ReadFormSettings(tool.controls);
    ASSERT_FALSE(form.refusal) << *form.refusal;
    EXPECT_EQ(form.settings.intervalMinutes, 42);
    const std::string file = settings::WriteSettingsFile(form.settings);
    // The device ID shown in the form must not appear anywhere in the written file text.
    EXPECT_EQ(file.find(tool.text(ids::DeviceIdEdit)), std::string::npos) << file;
    // Reading the written text back gives settings equal to the form's, so the round trip loses
    // nothing.
    EXPECT_EQ(File(file.c_str()), form.settings);
}

TEST_F(SettingsIntoForm, AFormFieldTheFormWouldRefuseIsNotSaved) {
    // 9999 lies outside the 0 to 1440 range named in the expected refusal, so reading the form
    // yields a refusal tagged with the field's file name.
    ASSERT_TRUE(tool.controls.userType(ids::StartDelayEdit, u"9999"));
    EXPECT_EQ(ReadFormSettings(tool.controls).refusal,
              "startDelayMinutes: 启动延时参数错误: 数值必须在0至1440之内!");
}

}  // namespace
}  // namespace lc::testing
