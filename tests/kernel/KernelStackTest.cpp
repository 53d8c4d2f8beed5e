/*
 * Runs the whole tool on the machine's own kernel USB stack: LoggerGadget puts a virtual logger on
 * a dummy controller port, and the window, through HidapiAccess, finds it as a /dev/hidraw node.
 * The tests cover enumeration by release number, a configuration write kept across unplugging, a
 * firmware update followed by the write, how quickly removals are noticed, time limits on requests
 * and writes that get no answer, writer threads that cannot be started, and a node the user may
 * not open. Durations are taken with steady_clock and compared against bounds in whole
 * milliseconds.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "app/resources/WindowTexts.h"
#include "platform/Text.h"
#include "platform/hid/HidapiAccess.h"
#include "sim/BlockFields.h"
#include "sim/ForwardingHid.h"
#include "sim/LoggerPresets.h"
#include "tests/integration/WindowOnBus.h"
#include "tests/integration/firmware/TestImages.h"
#include "tests/kernel/LoggerGadget.h"
#include "vocabulary/ControlIds.h"

// These tests run inside the test machine, as root, with the dummy controller's two ports
// (dummy_udc.0 and dummy_udc.1) free and no udev daemon: every hidraw node is root's alone.
namespace lc::testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using KernelWindow = WindowOn<platform::HidapiAccess>;

// Write button captions: ready for a write, and no logger present.
constexpr const char* Ready = "写入配置(HID)";
constexpr const char* NoLogger = "请插入设备";

// Truncates to whole milliseconds, so 1.9 ms counts as 1.
long Milliseconds(Clock::duration duration) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(duration).count());
}

// The whole tool, carrying every firmware image, on the machine's own USB stack.
class OnTheMachine : public ::testing::Test {
  protected:
    std::string button() const { return tool.text(ids::WriteButton); }
    bool shows(const char* caption) {
        return tool.runWindowUntil([&] { return button() == caption; });
    }
    // The click alone sends nothing; the timer tick after it builds and sends, as in the window.
    void press() {
        ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
        tool.timer.fire();
    }

    // Declared before tool, so the folder exists when SupplyEveryImage fills it during tool's
    // construction.
    TemporaryFolder folder;
    KernelWindow tool{SupplyEveryImage(folder)};
};

// Two gadgets share vendor 0x8888 and product 0x0003 but differ in release, 0x0400 and 0x0401;
// both appear as hidraw nodes, yet only the 0x0400 one is read, with nine 0x91 commands, and the
// other receives no report.
TEST_F(OnTheMachine, FindsTheLoggerByItsReleaseNumberAndLeavesAnotherReleaseAlone) {
    sim::LoggerDescription otherRelease = sim::DemoLogger();
    otherRelease.identity.releaseNumber = 0x0401;
    LoggerGadget other("other", "dummy_udc.1", otherRelease);
    LoggerGadget gadget("logger", "dummy_udc.0", sim::DemoLogger());

    ASSERT_TRUE(shows(Ready));

    std::vector<std::uint16_t> releases;
    for (const platform::HidInterfaceInfo& found : tool.bus.enumerate()) {
        EXPECT_EQ(found.path.rfind("/dev/hidraw", 0), 0u) << found.path;
        EXPECT_EQ(found.vendorId, 0x8888);
        EXPECT_EQ(found.productId, 0x0003);
        releases.push_back(found.releaseNumber);
    }
    std::ranges::sort(releases);
    EXPECT_EQ(releases, (std::vector<std::uint16_t>{0x0400, 0x0401}));
    EXPECT_EQ(CommandsReceived(gadget.logger(), 0x91), 9);
    EXPECT_TRUE(other.logger().receivedReports().empty());
    EXPECT_EQ(tool.text(ids::DeviceNameEdit), "Demo TH Logger");
    EXPECT_TRUE(tool.messages.shown.empty());
}

// The edited name is ticked in before pressing; the write ends at the logger's one 0x94 command,
// 32 reports after the read. The field is typed over while unplugged, so the saved name shown
// after plugging in must come from the logger's fresh read.
TEST_F(OnTheMachine, WritesAWholeConfigurationThatTheLoggerKeepsAndShowsOnTheNextRead) {
    LoggerGadget gadget("logger", "dummy_udc.0", sim::DemoLogger());
    ASSERT_TRUE(shows(Ready));
    const std::size_t beforeWrite = gadget.logger().receivedReports().size();
    ASSERT_TRUE(tool.controls.userType(ids::DeviceNameEdit, u"Cold room 3"));
    tool.timer.fire();

    press();
    ASSERT_TRUE(tool.runWindowUntil([&] { return CommandsReceived(gadget.logger(), 0x94) == 1; }));

    EXPECT_EQ(gadget.logger().receivedReports().size() - beforeWrite, 32u);
    gadget.unplug();
    ASSERT_TRUE(shows(NoLogger));
    ASSERT_TRUE(tool.controls.userType(ids::DeviceNameEdit, u"Typed over"));
    gadget.plugIn();
    ASSERT_TRUE(shows(Ready));
    EXPECT_EQ(tool.text(ids::DeviceNameEdit), "Cold room 3");
    EXPECT_TRUE(tool.messages.shown.empty());
}

// The test waits for the first 0x94 command; by then the logger holds the Model98 image, reports
// 0x4069 and has had exactly one 0x7F frame.
TEST_F(OnTheMachine, UpdatesOutdatedFirmwareThenWritesOnceTheLoggerIsBackWithItsNewVersion) {
    sim::LoggerDescription older = sim::OlderFirmwareLogger();
    older.restartDelay = 300ms;
    LoggerGadget gadget("logger", "dummy_udc.0", older);
    const sim::VirtualLogger& logger = gadget.logger();
    ASSERT_TRUE(shows(Ready));

    press();
    ASSERT_TRUE(tool.runWindowUntil([&] { return CommandsReceived(logger, 0x94) == 1; }));

    EXPECT_EQ(logger.receivedImage(), ImageBytes(KindOf(FirmwareModel::Model98)));
    EXPECT_EQ(logger.firmwareViolations(), std::vector<std::string>{});
    EXPECT_EQ(sim::GetFirmwareVersion(logger.block()), 0x4069);
    EXPECT_EQ(CommandsReceived(logger, 0x7F), 1);
    // The logger left after the closing frame and was read again before the settings went.
    EXPECT_TRUE(gadget.unpluggedAt().has_value());
    const std::vector<platform::HidReport> reports = logger.receivedReports();
    const auto command = [&](std::uint8_t code) {
        return std::ranges::find_if(reports, [&](const platform::HidReport& r) { return r[1] == code; });
    };
    // Reports are kept in receive order, so comparing iterators orders commands: the closing 0x7F
    // must precede 0x94, and a 0x91 must follow the closing frame.
    const auto closing = command(0x7F);
    EXPECT_LT(closing, command(0x94));
    EXPECT_NE(std::find_if(closing, reports.end(), [](const platform::HidReport& r) { return r[1] == 0x91; }),
              reports.end());
    EXPECT_TRUE(tool.messages.shown.empty());
}

// Where the logger is pulled out, and what the technician is told.
struct RemovalCase {
    const char* name;
    sim::LoggerDescription (*describe)();
    int leavesAtRequest;  // 0: unplugged while the tool is idle
    // Pressing write first makes the leave count run into the firmware transfer.
    bool pressWrite;
    std::vector<std::string> messages;
};

void PrintTo(const RemovalCase& removal, std::ostream* out) {
    *out << removal.name;
}

class RemovalOnTheMachine : public OnTheMachine, public ::testing::WithParamInterface<RemovalCase> {};

// leaveAtRequest is armed before pressing, so its count includes the transfer; idle cases unplug
// once the logger is shown. The time from unpluggedAt to the no-logger caption must stay under
// 2000 ms, and the logger must be shown again after plugging in.
TEST_P(RemovalOnTheMachine, IsNoticedWithinAboutASecondAndTheLoggerIsTakenAgainWhenBack) {
    const RemovalCase& removal = GetParam();
    LoggerGadget gadget("logger", "dummy_udc.0", removal.describe());
    if (removal.pressWrite) {
        ASSERT_TRUE(shows(Ready));
    }
    if (removal.leavesAtRequest > 0) {
        gadget.logger().leaveAtRequest(removal.leavesAtRequest);
    }
    if (removal.pressWrite) {
        press();
    }
    if (removal.leavesAtRequest == 0) {
        ASSERT_TRUE(shows(Ready));
        gadget.unplug();
    }

    ASSERT_TRUE(
        tool.runWindowUntil([&] { return gadget.unpluggedAt().has_value() && button() == NoLogger; }));
    const long noticedAfter = Milliseconds(Clock::now() - *gadget.unpluggedAt());

    EXPECT_LT(noticedAfter, 2000) << "removal noticed after " << noticedAfter << " ms";
    EXPECT_EQ(tool.messages.texts(), removal.messages);
    gadget.plugIn();
    EXPECT_TRUE(shows(Ready));
}

// Only a removal during the firmware transfer brings a message; removals while idle or during the
// read are silent.
INSTANTIATE_TEST_SUITE_P(
    Logger, RemovalOnTheMachine,
    ::testing::Values(RemovalCase{"Idle", sim::DemoLogger, 0, false, {}},
                      RemovalCase{"DuringTheInformationRead", sim::DemoLogger, 3, false, {}},
                      RemovalCase{"DuringTheFirmwareTransfer",
                                  sim::OlderFirmwareLogger,
                                  200,
                                  true,
                                  {"升级中断,请确保设备连接良好!"}}),
    [](const ::testing::TestParamInfo<RemovalCase>& removal) { return std::string(removal.param.name); });

TEST_F(OnTheMachine, ALoggerThatStopsAnsweringEndsTheWriteAtTheRequestBound) {
    LoggerGadget gadget("logger", "dummy_udc.0", sim::DemoLogger());
    ASSERT_TRUE(shows(Ready));
    // 1000 swallowed replies leave every request of the write unanswered.
    gadget.logger().swallowReplies(1000);

    const Clock::time_point pressed = Clock::now();
    press();
    ASSERT_TRUE(tool.runWindowUntil([&] { return !tool.messages.shown.empty(); }));
    const long endedAfter = Milliseconds(Clock::now() - pressed);

    EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{"配置失败(命令发送失败)!"});
    // The request waits its 3000 polls, then gives up, and the tool goes on.
    EXPECT_GE(endedAfter, 3000);
    // 12 s bounds the wait so a write that never ends fails the test.
    EXPECT_LT(endedAfter, 12000);
    EXPECT_EQ(CommandsReceived(gadget.logger(), 0x94), 0);
}

// The path of the logger's interface with this release number.
std::string PathOf(platform::HidAccess& hid, std::uint16_t releaseNumber) {
    for (const platform::HidInterfaceInfo& found : hid.enumerate()) {
        if (found.releaseNumber == releaseNumber) {
            return found.path;
        }
    }
    return {};
}

// The node is opened for writing before the gadget stops reading, so the controller's few held
// reports fill up. Each write has a 500 ms limit; the first must complete, the last must time out,
// and none may take 1500 ms or more.
TEST(HidapiOnTheMachine, AWriteToALoggerThatTakesNoMoreReportsEndsWithinItsLimit) {
    LoggerGadget gadget("logger", "dummy_udc.0", sim::DemoLogger());
    platform::HidapiAccess hid;
    std::string path;
    ASSERT_TRUE(KernelWindow::eventually([&] { return !(path = PathOf(hid, 0x0400)).empty(); }));
    const platform::HidHandle handle = hid.openForWriting(path);
    ASSERT_NE(handle, platform::InvalidHidHandle);
    gadget.stopReading();

    // The controller holds a few reports for the device side; the write after them finds no room.
    platform::HidReport request{0x01, 0x91, 0x06};
    std::vector<platform::HidIo> outcomes;
    long longest = 0;
    // Stops at the first outcome other than Completed or after eight writes; if all eight
    // complete, the TimedOut expectation fails.
    while (outcomes.size() < 8 && (outcomes.empty() || outcomes.back() == platform::HidIo::Completed)) {
        const Clock::time_point started = Clock::now();
        outcomes.push_back(hid.write(handle, request, 500).outcome);
        longest = std::max(longest, Milliseconds(Clock::now() - started));
    }

    EXPECT_LT(longest, 1500) << "the longest write took " << longest << " ms";
    EXPECT_EQ(outcomes.front(), platform::HidIo::Completed);
    EXPECT_EQ(outcomes.back(), platform::HidIo::TimedOut);
    hid.close(handle);
}

// Thread creation in the HID layer, failing while the process has none to spare.
std::atomic<bool> threadsLeft{true};
// Counts each refused start, so the test can wait for several tries.
std::atomic<int> threadsRefused{0};

// Throws std::system_error with resource_unavailable_try_again, the error std::thread reports when
// no thread can be made, while threadsLeft is false.
std::thread StartWhileThreadsLeft(std::function<void()> body) {
    if (!threadsLeft.load()) {
        threadsRefused.fetch_add(1);
        throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    }
    return std::thread(std::move(body));
}

// The machine's HID stack, its writer threads started as above.
class ThreadStarvedHidapi final : public sim::ForwardingHid {
  public:
    // Forwards every call to its own HidapiAccess, built with StartWhileThreadsLeft as its thread
    // starter.
    ThreadStarvedHidapi() : ForwardingHid(hidapi_) {}

  private:
    platform::HidapiAccess hidapi_{StartWhileThreadsLeft};
};

// A logger plugged in while the process cannot start a thread is a failed open, never an abort: the
// window waits without it, and takes it once threads can be had again.
TEST(ThreadsOnTheMachine, ALoggerThatCannotGetAWriterThreadIsOpenedOnceOneCanStart) {
    // Threads are refused before the window exists and before the gadget appears, so the very
    // first open meets the refusal.
    threadsLeft.store(false);
    WindowOn<ThreadStarvedHidapi> tool;
    tool.timer.fire();
    LoggerGadget gadget("logger", "dummy_udc.0", sim::DemoLogger());

    // Tried again and again, at the link's pace.
    ASSERT_TRUE(tool.runWindowUntil([&] { return threadsRefused.load() >= 3; }));
    // Three refused tries and still no logger shown, nor any report sent to it.
    EXPECT_EQ(tool.text(ids::WriteButton), NoLogger);
    EXPECT_TRUE(gadget.logger().receivedReports().empty());

    // Once threads can start, a later try opens the logger and reads it with nine 0x91 commands,
    // and no message is shown.
    threadsLeft.store(true);
    ASSERT_TRUE(tool.runWindowUntil([&] { return tool.text(ids::WriteButton) == Ready; }));
    EXPECT_EQ(CommandsReceived(gadget.logger(), 0x91), 9);
    EXPECT_TRUE(tool.messages.shown.empty());
}

// The process acts as an unprivileged user until the end of the scope.
class ActingAsNobody {
  public:
    // Sets the effective uid to 65534 and back to 0 on destruction; a failure is recorded and the
    // test goes on, and copying is deleted so the uid is restored once.
    ActingAsNobody() { EXPECT_EQ(::seteuid(65534), 0); }
    ~ActingAsNobody() { EXPECT_EQ(::seteuid(0), 0); }
    ActingAsNobody(const ActingAsNobody&) = delete;
    ActingAsNobody& operator=(const ActingAsNobody&) = delete;
};

// The gadget is set up as root; only then does the process drop its uid, so the tool runs
// unprivileged and opening the node fails at once. Over three seconds the tool must show no
// logger, send nothing, and show the access message once in the current language.
TEST(PermissionsOnTheMachine, ALoggerTheUserMayNotOpenHangsNothing) {
    LoggerGadget gadget("logger", "dummy_udc.0", sim::DemoLogger());
    ActingAsNobody nobody;
    Clock::time_point closing;
    {
        KernelWindow tool;
        std::string path;
        ASSERT_TRUE(KernelWindow::eventually([&] { return !(path = PathOf(tool.bus, 0x0400)).empty(); }));
        EXPECT_EQ(tool.bus.openForReading(path), platform::InvalidHidHandle);
        const Clock::time_point until = Clock::now() + 3s;
        ASSERT_TRUE(tool.runWindowUntil([&] { return Clock::now() > until; }));

        EXPECT_EQ(tool.text(ids::WriteButton), NoLogger);
        EXPECT_TRUE(gadget.logger().receivedReports().empty());
        // Told once, with what to do, in the window's language.
        const std::u16string told(resources::AccessDeniedMessage.in(CurrentLanguage(tool.controls)));
        EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{platform::Utf16ToUtf8(told)});
        // tool is destroyed at the block's end, before nobody, so its teardown also runs
        // unprivileged and must finish within 3000 ms.
        closing = Clock::now();
    }
    EXPECT_LT(Milliseconds(Clock::now() - closing), 3000);
}

}  // namespace
}  // namespace lc::testing
