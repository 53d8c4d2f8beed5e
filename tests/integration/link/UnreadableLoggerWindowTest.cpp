// Loggers that cannot be read, or that send what nobody asked for without end, through the real window
// logic, the real link worker and a virtual logger: each costs the technician one message per plug-in.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "sim/LoggerPresets.h"
#include "tests/integration/WindowOnBus.h"
#include "vocabulary/ControlIds.h"

namespace lc::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* IllegalFrame = "HID接收到非法帧!";
constexpr const char* ReadFailed = "无法读取记录仪的信息,请拔下记录仪再重新插入!";
constexpr const char* Ready = "写入配置(HID)";

// A request answered by nothing gives up soon, so that the read fails in good time.
constexpr LinkTiming ScaledRequests{.requestBound = 250ms};

struct LanguageCase {
    UiLanguage language;
    const char* readFailed;
};

void PrintTo(const LanguageCase& tested, std::ostream* out) {
    *out << (tested.language == UiLanguage::English ? "English" : "Chinese");
}

class UnreadableLogger : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(UnreadableLogger, IsToldOnceInTheWindowLanguageAndReadAgainWhenPluggedInAgain) {
    WindowOnBus tool{FirmwareImages::Load({}), ScaledRequests};
    tool.controls.userSelect(ids::WindowLanguageCombo, static_cast<int>(GetParam().language));
    tool.timer.fire();
    sim::VirtualLogger& logger = tool.bus.takeOutOfTheBox(sim::DemoLogger());
    logger.faultAtRequest(3, sim::RequestFault::SwallowsReply);
    tool.bus.plugBackIn(logger);

    ASSERT_TRUE(tool.runWindowUntil([&] { return !tool.messages.shown.empty(); }));
    EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{GetParam().readFailed});
    EXPECT_FALSE(tool.controls.isEnabled(ids::WriteButton));
    // It stays plugged in and is not read again, nor told again.
    const std::size_t requests = logger.receivedReports().size();
    for (int tick = 0; tick < 20; ++tick) {
        tool.uiDispatch.runPending();
        tool.timer.fire();
    }
    EXPECT_EQ(logger.receivedReports().size(), requests);
    EXPECT_EQ(tool.messages.shown.size(), 1u);

    tool.bus.unplug(logger);
    ASSERT_TRUE(tool.runWindowUntil([&] { return tool.bus.openHandles(logger) == 0; }));
    tool.bus.plugBackIn(logger);
    ASSERT_TRUE(tool.runWindowUntil([&] { return tool.controls.isEnabled(ids::WriteButton); }));
    EXPECT_EQ(tool.messages.shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Window, UnreadableLogger,
    ::testing::Values(LanguageCase{UiLanguage::Chinese, ReadFailed},
                      LanguageCase{UiLanguage::English,
                                   "The logger's information could not be read; unplug the logger and plug "
                                   "it in again!"}));

TEST(UnreadableLogger, OneThatLeavesDuringItsReadIsNotTold) {
    WindowOnBus tool{FirmwareImages::Load({}), ScaledRequests};
    tool.timer.fire();
    sim::VirtualLogger& logger = tool.bus.takeOutOfTheBox(sim::DemoLogger());
    logger.leaveAtRequest(3);
    tool.bus.plugBackIn(logger);

    ASSERT_TRUE(tool.runWindowUntil([&] {
        return !tool.bus.exists(tool.bus.pathOf(logger)) && tool.bus.openHandles(logger) == 0 &&
               tool.window.state().session.linkEvent.load() == LinkEvent::None;
    }));
    tool.uiDispatch.runPending();
    EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{});
}

// A logger that sends a report of an illegal length every millisecond: one box per fault and plug-in,
// not one per report; the repeats are counted for those who report them.
TEST(FloodingLogger, RaisesOneMessagePerPlugInAndTheRestAreCounted) {
    WindowOnBus tool{FirmwareImages::Load({}), ScaledRequests};
    tool.timer.fire();
    sim::VirtualLogger& logger = tool.bus.plugIn(sim::DemoLogger());
    ASSERT_TRUE(tool.runWindowUntil([&] { return tool.text(ids::WriteButton) == Ready; }));
    logger.floodIllegalFrames();

    const auto flooded = std::chrono::steady_clock::now();
    tool.runWindowUntil([&] { return std::chrono::steady_clock::now() - flooded > 3s; });
    const std::uint32_t notShown = tool.window.state().session.messagesNotShown.load();
    std::printf("a logger shown, then 3 s of flood: %zu message(s), %u held back\n",
                tool.messages.shown.size(), notShown);
    EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{IllegalFrame});
    EXPECT_GT(notShown, 100u);
    EXPECT_EQ(tool.text(ids::WriteButton), Ready) << "the logger stays shown";

    // Plugged in again, it floods from the start: its first report holds the worker in the box, so its
    // information read cannot finish, and that is told too; then nothing more.
    tool.bus.unplug(logger);
    ASSERT_TRUE(tool.runWindowUntil([&] { return tool.text(ids::WriteButton) != Ready; }));
    tool.bus.plugBackIn(logger);
    const auto replugged = std::chrono::steady_clock::now();
    tool.runWindowUntil([&] { return std::chrono::steady_clock::now() - replugged > 3s; });
    std::printf("plugged in flooding, 3 s: %zu message(s), %u held back\n", tool.messages.shown.size() - 1,
                tool.window.state().session.messagesNotShown.load() - notShown);
    EXPECT_EQ(tool.messages.texts(), (std::vector<std::string>{IllegalFrame, ReadFailed, IllegalFrame}));
    EXPECT_GT(tool.window.state().session.messagesNotShown.load(), notShown + 100);
}

}  // namespace
}  // namespace lc::testing
