// A logger plugged in is taken as soon as the worker has opened it, not at the window's next tick.
#include <gtest/gtest.h>

#include "sim/LoggerPresets.h"
#include "tests/integration/WindowOnBus.h"
#include "vocabulary/ControlIds.h"

namespace lc::testing {
namespace {

TEST(ArrivalWithoutTick, TheOpenedLoggerIsReadWithoutWaitingForTheTimer) {
    WindowOnBus tool;
    tool.timer.fire();
    tool.bus.plugIn(sim::DemoLogger());

    // Only the worker's hand-overs run: the timer never fires.
    EXPECT_TRUE(WindowOnBus::eventually([&] {
        tool.uiDispatch.runPending();
        return tool.text(ids::WriteButton) == "写入配置(HID)";
    }));
    EXPECT_EQ(tool.text(ids::DeviceIdEdit), "DEMO-000001");
}

}  // namespace
}  // namespace lc::testing
