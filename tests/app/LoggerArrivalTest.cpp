/*
 * Tests how the configuration window reacts as a logger arrives or leaves, driving ToolUnderTest
 * tick by tick with simulated loggers plugged into its bus. An arrival takes two ticks: the tick
 * that follows the Opened notice leaves the window as it was, and only the next one fills the form
 * and offers the write. Further cases check the recording duration shown a tick after arrival, the
 * lock box keeping every field but the device id, loggers the window leaves alone, and a removal
 * that resets the button and duration but keeps the form's values.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "sim/BlockFields.h"
#include "sim/LoggerPresets.h"
#include "tests/app/ToolUnderTest.h"
#include "vocabulary/ControlIds.h"

namespace lc::testing {
namespace {

TEST(LoggerArrival, TheFirstTickLeavesAnOpenedLoggerForTheSecond) {
    ToolUnderTest tool;
    tool.bus.plugIn(sim::DemoLogger());
    ASSERT_TRUE(tool.noticePosted(LinkEvent::Opened));

    // The first tick after the Opened notice still shows the no-logger button, disabled, and
    // leaves linkEvent at Opened, so the arrival is still pending for the next tick.
    tool.tick();
    EXPECT_EQ(tool.text(ids::WriteButton), "请插入设备");
    EXPECT_FALSE(tool.controls.isEnabled(ids::WriteButton));
    EXPECT_EQ(tool.state().session.linkEvent.load(), LinkEvent::Opened);

    // Only this tick reads the logger: the button becomes the enabled write offer, writeReady
    // turns 1 and the demo logger's name fills the form, with no message shown.
    tool.tick();
    EXPECT_EQ(tool.text(ids::WriteButton), "写入配置(HID)");
    EXPECT_TRUE(tool.controls.isEnabled(ids::WriteButton));
    EXPECT_EQ(tool.state().writeReady, 1);
    EXPECT_EQ(tool.text(ids::DeviceNameEdit), "Demo TH Logger");
    EXPECT_TRUE(tool.messages.shown.empty());
}

TEST(LoggerArrival, ShowsTheRecordingDurationOnTheTickAfter) {
    ToolUnderTest tool;
    tool.tick();
    // The duration is checked only after one more tick past the arrival.
    tool.plugInAndTake(sim::DemoLogger());
    tool.tick();
    // 64 KiB of 26-bit temperature and humidity records, one every 10 minutes.
    EXPECT_EQ(tool.text(ids::DurationDisplay), "最大记录时长:140.0天/20164点");
}

TEST(LoggerArrival, WithTheSettingsLockedOnlyTheDeviceIdChanges) {
    ToolUnderTest tool;
    tool.tick();
    // Checked before the logger arrives, the lock box lets the arrival fill the device id alone;
    // the name stays empty and the interval keeps the form's "5".
    tool.controls.setChecked(ids::LockBox, true);
    tool.plugInAndTake(sim::DemoLogger());
    EXPECT_EQ(tool.text(ids::DeviceIdEdit), "DEMO-000001");
    EXPECT_EQ(tool.text(ids::DeviceNameEdit), "");
    EXPECT_EQ(tool.text(ids::IntervalEdit), "5");
    EXPECT_EQ(tool.text(ids::WriteButton), "写入配置(HID)");
}

// Left as it is; one of a foreign type silently, one whose information cannot be read with a word.
TEST(LoggerArrival, ALoggerThatIsNotReadOrNotOfAConfigurableTypeIsLeftAlone) {
    // describe edits the demo logger's description before it is plugged in, misbehave sets its
    // faults once it is on the bus, and messages lists every message the case expects.
    struct Case {
        const char* name;
        std::function<void(sim::LoggerDescription&)> describe;
        std::function<void(sim::VirtualLogger&)> misbehave;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"foreign device type",
         [](sim::LoggerDescription& d) { d.block[sim::field::DeviceType] = 0x55; },
         [](sim::VirtualLogger&) {},
         {}},
        {"information read fails",
         [](sim::LoggerDescription&) {},
         [](sim::VirtualLogger& logger) { logger.answerWithForeignCode(100, 0x42); },
         {"无法读取记录仪的信息,请拔下记录仪再重新插入!"}},
    };
    // Each case gets a fresh tool and a single tick after the Opened notice; both cases must end
    // with the button disabled, writeReady 0 and exactly the case's messages.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ToolUnderTest tool;
        tool.tick();
        sim::LoggerDescription description = sim::DemoLogger();
        c.describe(description);
        c.misbehave(tool.bus.plugIn(description));
        ASSERT_TRUE(tool.noticePosted(LinkEvent::Opened));
        tool.tick();
        EXPECT_EQ(tool.text(ids::WriteButton), "请插入设备");
        EXPECT_FALSE(tool.controls.isEnabled(ids::WriteButton));
        EXPECT_EQ(tool.text(ids::DeviceNameEdit), "");
        EXPECT_EQ(tool.messages.texts(), c.messages);
        EXPECT_EQ(tool.state().writeReady, 0);
    }
}

// Selecting language 1 before the first tick switches the window texts to English; after the
// removal the button and duration show the English no-logger texts while the device name read from
// the logger stays in the form.
TEST(LoggerRemoval, ReturnsTheWindowToItsNoLoggerStateKeepingTheForm) {
    ToolUnderTest tool;
    tool.controls.userSelect(ids::WindowLanguageCombo, 1);
    tool.tick();
    sim::VirtualLogger& logger = tool.plugInAndTake(sim::DemoLogger());
    tool.tick();
    tool.unplugAndTake(logger);
    EXPECT_EQ(tool.text(ids::WriteButton), "Please connect the device");
    EXPECT_FALSE(tool.controls.isEnabled(ids::WriteButton));
    EXPECT_EQ(tool.text(ids::DurationDisplay), "Lasting Days:");
    EXPECT_EQ(tool.state().writeReady, 0);
    EXPECT_EQ(tool.text(ids::DeviceNameEdit), "Demo TH Logger");
    EXPECT_TRUE(tool.messages.shown.empty());
}

}  // namespace
}  // namespace lc::testing
