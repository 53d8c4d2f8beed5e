/*
 * Tests how the threshold form reads the low and high temperature entries, keeps a Celsius and
 * Fahrenheit pair for each, checks entries against the logger's range, and rewrites the edits when
 * the unit changes. ThresholdWindow is a form window set up for a -40.0 to 85.0 °C logger. Its
 * tick replays the form's change bits in a fixed order: read low, read high, then refresh the
 * unit, so typing followed by tick acts like one pass of the form. Some tests call the read
 * functions directly to see their result and message. Others go through tick, which reads silently
 * and drops the result.
 */
#include <gtest/gtest.h>

#include <string>

#include "form/TemperatureThresholds.h"
#include "platform/Text.h"
#include "tests/form/FormWindow.h"

namespace lc {
namespace {

// Index of Fahrenheit in the unit combo; index 0 is Celsius, as the tests that select 0 and read
// 85.0 as highC show.
constexpr int Fahrenheit = 1;

// A logger measuring -40.0 to 85.0 °C, with the window in the given unit.
class ThresholdWindow : public testing::FormWindow {
  public:
    explicit ThresholdWindow(int unit = 0) {
        // The logger's limits are held in tenths of a degree Celsius: -400 is -40.0 and 850 is
        // 85.0.
        info.tempLimitLow = -400;
        info.tempLimitHigh = 850;
        controls.select(ids::UnitCombo, unit);
    }

    // The tick's steps for the threshold bits, in the tick's order; as there, a text that does not read
    // keeps the held value.
    void tick() {
        // take clears each bit it finds, so one tick uses up a pending read; the later checks that
        // changeFlags.bits is zero depend on this.
        if (changeFlags.take(change::ReadLowThreshold)) {
            // Silent shows no message, and a refused or unreadable entry leaves the held pair
            // unchanged, so the tick needs no result.
            static_cast<void>(ReadLowTempThreshold(ui, info, thresholds, Silent));
        }
        if (changeFlags.take(change::ReadHighThreshold)) {
            static_cast<void>(ReadHighTempThreshold(ui, info, thresholds, Silent));
        }
        // The refresh runs after both reads, so the edits are rewritten from values that already
        // include anything just typed.
        if (changeFlags.take(change::RefreshUnit)) {
            ShowThresholdsInUnit(controls, thresholds);
        }
    }

    // A user's choice in the combo raises no bit on its own here, so RefreshUnit is set by hand
    // before the tick rewrites both edits.
    void switchUnit(int unit) {
        controls.userSelect(ids::UnitCombo, unit);
        changeFlags.set(change::RefreshUnit);
        tick();
    }
};

TEST(RoundCelsius, StepsToTheNearestTwentiethAndNudgesAwayFromZero) {
    struct RoundCase {
        double celsius;
        double rounded;
    };
    // The rounding steps to the nearest 0.05 and then adds 0.00001 in the value's direction. For
    // example, 0.5251 lies past the midpoint 0.525, so it goes to 0.55 and then 0.55001, while
    // 0.5249 goes to 0.50001. Zero gives -0.00001, which later shows as "-0.0".
    const RoundCase cases[] = {
        {25.2777, 25.30001}, {0.5555, 0.55001}, {0.5249, 0.50001},     {0.5251, 0.55001}, {0.5759, 0.55001},
        {0.5761, 0.60001},   {2.0, 2.00001},    {-17.7777, -17.80001}, {0.0, -0.00001},   {85.0, 85.00001},
    };
    for (const RoundCase& c : cases) {
        SCOPED_TRACE(c.celsius);
        EXPECT_NEAR(RoundCelsius(c.celsius), c.rounded, 1e-9);
    }
}

// lowF keeps the typed number as it is, while lowC is converted and rounded. For example, 77.5 °F
// gives (77.5 - 32) / 1.8 = 25.277…, which becomes 25.30001.
TEST(TemperatureThresholds, FahrenheitEntriesKeepTheTypedValueAndARoundedCelsiusTwin) {
    struct FahrenheitCase {
        std::u16string typed;
        double celsius;
    };
    const FahrenheitCase cases[] = {
        {u"77.5", 25.30001},  {u"100.0", 37.80001}, {u"0.0", -17.80001},   {u"33.0", 0.55001},
        {u"185.0", 85.00001}, {u"32.0", -0.00001},  {u"-40.0", -40.00001},
    };
    for (const FahrenheitCase& c : cases) {
        SCOPED_TRACE(platform::Utf16ToUtf8(c.typed));
        ThresholdWindow window(Fahrenheit);
        window.controls.userType(ids::LowTempEdit, c.typed);
        window.tick();
        EXPECT_DOUBLE_EQ(window.thresholds.lowF, std::stod(platform::Utf16ToUtf8(c.typed)));
        EXPECT_NEAR(window.thresholds.lowC, c.celsius, 1e-9);
    }
}

TEST(TemperatureThresholds, TheLoggersRangeIsAppliedInTheChosenUnit) {
    ThresholdWindow window(Fahrenheit);
    window.controls.userType(ids::HighTempEdit, u"185.1");
    // 185.1 °F is above 85.0 °C (185.0 °F). The message gives the logger's range converted to the
    // chosen unit.
    EXPECT_FALSE(ReadHighTempThreshold(window.ui, window.info, window.thresholds, "高温警告参数错误"));
    EXPECT_EQ(window.messages.texts(),
              std::vector<std::string>{"高温警告参数错误: 数值必须在-40.0至185.0之内!"});
    // A refused entry keeps the window's starting high threshold of 8.0 °C / 46.4 °F.
    EXPECT_DOUBLE_EQ(window.thresholds.highC, 8.0);
    EXPECT_DOUBLE_EQ(window.thresholds.highF, 46.4);

    // Back in Celsius the same limits apply without conversion: 85.1 is refused, and 85.0 is
    // accepted with highF worked out as 185.0.
    window.controls.select(ids::UnitCombo, 0);
    window.controls.userType(ids::HighTempEdit, u"85.1");
    EXPECT_FALSE(ReadHighTempThreshold(window.ui, window.info, window.thresholds, Silent));
    window.controls.userType(ids::HighTempEdit, u"85.0");
    EXPECT_TRUE(ReadHighTempThreshold(window.ui, window.info, window.thresholds, Silent));
    EXPECT_DOUBLE_EQ(window.thresholds.highC, 85.0);
    EXPECT_DOUBLE_EQ(window.thresholds.highF, 185.0);
}

TEST(TemperatureThresholds, AFahrenheitBoundTypedAsShownIsAccepted) {
    ThresholdWindow window(Fahrenheit);
    // A lower limit whose Fahrenheit form, -0.4, is typed exactly must pass even though converting
    // it back lands at the bound. -0.5 °F is about -18.06 °C and is refused.
    window.info.tempLimitLow = -180;  // -18.0 °C is -0.4 °F
    window.controls.userType(ids::LowTempEdit, u"-0.4");
    EXPECT_TRUE(ReadLowTempThreshold(window.ui, window.info, window.thresholds, Silent));
    EXPECT_NEAR(window.thresholds.lowC, -18.00001, 1e-9);
    window.controls.userType(ids::LowTempEdit, u"-0.5");
    EXPECT_FALSE(ReadLowTempThreshold(window.ui, window.info, window.thresholds, "低温警告参数错误"));
    EXPECT_EQ(window.messages.texts(),
              std::vector<std::string>{"低温警告参数错误: 数值必须在-0.4至185.0之内!"});
}

TEST(TemperatureThresholds, TypingFollowsWithinOneTickAndAnUnfinishedNumberChangesNothing) {
    ThresholdWindow window;
    // A lone "-" does not read as a number, so the starting 2.0 °C / 35.6 °F stays and nothing is
    // shown.
    window.controls.userType(ids::LowTempEdit, u"-");
    window.tick();
    EXPECT_DOUBLE_EQ(window.thresholds.lowC, 2.0);
    EXPECT_DOUBLE_EQ(window.thresholds.lowF, 35.6);
    EXPECT_TRUE(window.messages.shown.empty());

    window.controls.userType(ids::LowTempEdit, u"-5");
    window.tick();
    EXPECT_DOUBLE_EQ(window.thresholds.lowC, -5.0);
    EXPECT_DOUBLE_EQ(window.thresholds.lowF, 23.0);
}

TEST(TemperatureThresholds, SwitchingUnitsBackAndForthNeitherDriftsNorRereads) {
    ThresholdWindow window;
    window.controls.userType(ids::LowTempEdit, u"25.3");
    window.tick();
    // Typing 25.3 °C stores lowF unrounded, 77.54, although the Fahrenheit edit later shows 77.5.
    EXPECT_DOUBLE_EQ(window.thresholds.lowF, 25.3 * 1.8 + 32.0);

    window.switchUnit(Fahrenheit);
    EXPECT_EQ(window.controls.text(ids::LowTempEdit), u"77.5");
    EXPECT_EQ(window.controls.text(ids::HighTempEdit), u"46.4");
    EXPECT_EQ(window.controls.text(ids::LowTempUnit), u"℉");
    EXPECT_EQ(window.controls.text(ids::HighTempUnit), u"℉");
    // Writing the edits during the refresh must not queue new reads or leave an edit guard set.
    // Otherwise the shown 77.5 would be read back and the held values would drift.
    EXPECT_EQ(window.changeFlags.bits, 0u);
    EXPECT_EQ(window.thresholds.lowEditGuard, 0);
    EXPECT_EQ(window.thresholds.highEditGuard, 0);

    window.switchUnit(0);
    // Switching back shows lowC, not 77.5 converted again, so 25.3 survives the round trip.
    EXPECT_EQ(window.controls.text(ids::LowTempEdit), u"25.3");
    EXPECT_EQ(window.controls.text(ids::HighTempEdit), u"8.0");
    EXPECT_EQ(window.controls.text(ids::LowTempUnit), u"℃");
    EXPECT_DOUBLE_EQ(window.thresholds.lowC, 25.3);
    EXPECT_DOUBLE_EQ(window.thresholds.lowF, 25.3 * 1.8 + 32.0);
    EXPECT_GT(window.controls.control(ids::LowTempEdit).invalidations, 0);
    EXPECT_GT(window.controls.control(ids::HighTempUnit).invalidations, 0);
}

TEST(TemperatureThresholds, FreezingTypedInFahrenheitShowsMinusZeroCelsius) {
    ThresholdWindow window(Fahrenheit);
    window.controls.userType(ids::LowTempEdit, u"32.0");
    window.tick();
    window.switchUnit(0);
    // 32.0 °F gives lowC -0.00001, which prints with one decimal as "-0.0".
    EXPECT_EQ(window.controls.text(ids::LowTempEdit), u"-0.0");
}

TEST(TemperatureThresholds, ALoggersThresholdsShownInFahrenheitLeaveNoReadPending) {
    ThresholdWindow window(Fahrenheit);
    // The thresholds are set straight into the pair, as values from a logger would be, so only a
    // refresh is needed to show them.
    window.thresholds.lowC = -10.0;
    window.thresholds.lowF = 14.0;
    window.thresholds.highC = 30.0;
    window.thresholds.highF = 86.0;
    window.changeFlags.set(change::RefreshUnit);
    window.tick();
    EXPECT_EQ(window.controls.text(ids::LowTempEdit), u"14.0");
    EXPECT_EQ(window.controls.text(ids::HighTempEdit), u"86.0");
    EXPECT_EQ(window.changeFlags.bits, 0u);
}

}  // namespace
}  // namespace lc
