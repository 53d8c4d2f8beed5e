// A configuration packet goes only to the logger it was built for, through the window logic, the real
// link worker and virtual loggers on the virtual bus.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/BlockFields.h"
#include "sim/LoggerPresets.h"
#include "tests/integration/WindowOnBus.h"
#include "vocabulary/ControlIds.h"

namespace lc::testing {
namespace {

sim::LoggerDescription DemoWithDeviceId(const char* deviceId) {
    sim::LoggerDescription description = sim::DemoLogger();
    sim::PutText(description.block, sim::field::DeviceId, 20, deviceId);
    return description;
}

// The race forced: a click on the write button that reaches the tick only after its logger has gone
// (queued before the button was disabled) builds a packet for that logger, either in a later tick,
// none counted, or in the very tick that takes the removal, when the worker may open the next logger
// at any moment. The packet is dropped with the send failure, in the window language; the next logger
// is read and gets no configuration frame.
TEST(APacketForALoggerThatIsGone, IsDroppedWithTheSendFailureAndTheNextLoggerGetsNothing) {
    struct Case {
        const char* name;
        int windowLanguage;
        bool clickWithTheRemoval;
        const char* sendFailure;
    };
    const Case cases[] = {
        {"a later tick, Chinese window", 0, false, "配置失败(命令发送失败)!"},
        {"a later tick, English window", 1, false, "Setting failed(Send Command Failed)!"},
        {"the tick of the removal", 0, true, "配置失败(命令发送失败)!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WindowOnBus tool;
        tool.timer.fire();
        ASSERT_TRUE(tool.controls.userSelect(ids::WindowLanguageCombo, c.windowLanguage));
        const sim::VirtualLogger& first = tool.bus.plugIn(DemoWithDeviceId("FIRST-1"));
        ASSERT_TRUE(tool.runWindowUntil([&] { return tool.window.state().writeReady == 1; }));

        tool.bus.unplug(first);
        const sim::VirtualLogger* second = nullptr;
        if (c.clickWithTheRemoval) {
            ASSERT_TRUE(WindowOnBus::eventually(
                [&] { return tool.window.state().session.linkEvent.load() == LinkEvent::Removed; }));
            second = &tool.bus.plugIn(DemoWithDeviceId("SECOND-2"));
        } else {
            ASSERT_TRUE(tool.runWindowUntil([&] {
                return tool.window.state().writeReady == 0 &&
                       tool.window.state().session.loggerCount.load() == 0;
            }));
        }
        tool.window.onClicked(ids::WriteButton);
        tool.timer.fire();
        EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{c.sendFailure});

        if (second == nullptr) {
            second = &tool.bus.plugIn(DemoWithDeviceId("SECOND-2"));
        }
        ASSERT_TRUE(tool.runWindowUntil([&] {
            return tool.text(ids::DeviceIdEdit) == "SECOND-2" && tool.window.state().writeReady == 1;
        }));
        for (int tick = 0; tick < 5; ++tick) {
            tool.timer.fire();
        }
        EXPECT_EQ(CommandsReceived(*second, 0x91), static_cast<long>(second->receivedReports().size()));
        EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{c.sendFailure});
    }
}

}  // namespace
}  // namespace lc::testing
