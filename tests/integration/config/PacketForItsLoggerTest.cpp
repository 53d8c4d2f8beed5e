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
// and none is counted (queued before the button was disabled) builds a packet for that logger. The
// packet is dropped at once with the send failure, in the window language; the logger plugged in next
// is read, and gets no configuration frame.
TEST(APacketForALoggerThatIsGone, IsDroppedWithTheSendFailureAndTheNextLoggerGetsNothing) {
    struct Case {
        int windowLanguage;
        const char* ready;
        const char* noLogger;
        const char* sendFailure;
    };
    const Case cases[] = {
        {0, "写入配置(HID)", "请插入设备", "配置失败(命令发送失败)!"},
        {1, "Write Configuring(HID)", "Please connect the device", "Setting failed(Send Command Failed)!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sendFailure);
        WindowOnBus tool;
        tool.timer.fire();
        ASSERT_TRUE(tool.controls.userSelect(ids::WindowLanguageCombo, c.windowLanguage));
        const sim::VirtualLogger& first = tool.bus.plugIn(DemoWithDeviceId("FIRST-1"));
        ASSERT_TRUE(tool.runWindowUntil([&] { return tool.text(ids::WriteButton) == c.ready; }));

        tool.bus.unplug(first);
        ASSERT_TRUE(tool.runWindowUntil([&] {
            return tool.text(ids::WriteButton) == c.noLogger &&
                   tool.window.state().session.loggerCount.load() == 0;
        }));
        tool.window.onClicked(ids::WriteButton);
        tool.timer.fire();
        EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{c.sendFailure});

        const sim::VirtualLogger& second = tool.bus.plugIn(DemoWithDeviceId("SECOND-2"));
        ASSERT_TRUE(tool.runWindowUntil([&] { return tool.text(ids::DeviceIdEdit) == "SECOND-2"; }));
        for (int tick = 0; tick < 5; ++tick) {
            tool.timer.fire();
        }
        EXPECT_EQ(CommandsReceived(second, 0x91), static_cast<long>(second.receivedReports().size()));
        EXPECT_EQ(tool.text(ids::WriteButton), c.ready);
        EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{c.sendFailure});
    }
}

}  // namespace
}  // namespace lc::testing
