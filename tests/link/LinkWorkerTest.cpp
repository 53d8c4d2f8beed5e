/*
 * Checks how LinkWorker reads, opens, enumerates and stops against the virtual HID bus. The worker
 * publishes a valid frame into session.rxReport and sets rxMarker; other frames it drops. It shows
 * one illegal-frame message per opening and counts the rest in messagesNotShown. It opens the
 * first matching logger found by EnumerateLoggers, reports Removed and Opened through
 * session.linkEvent, and stops promptly whatever it is waiting on. Tests drive it by plugging,
 * unplugging and sending input reports, and pump the fake UI dispatch until the state they expect
 * shows.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "link/EnumerateLoggers.h"
#include "link/SendCommand.h"
#include "tests/link/LinkBench.h"

namespace lc::testing {
namespace {

// The message the worker shows for a frame whose length byte is out of range.
constexpr const char* IllegalFrame = "HID接收到非法帧!";

// frameLength is the frame's length byte, reportBytes the size of the input report that carries
// it; published is the rxMarker value expected when the frame is kept.
struct ReportCase {
    std::uint8_t frameLength;
    int reportBytes;
    std::optional<std::int32_t> published;  // nullopt: dropped
    std::vector<std::string> messages;
};

void PrintTo(const ReportCase& report, std::ostream* out) {
    *out << "frame length " << int(report.frameLength) << " in " << report.reportBytes << " bytes";
}

class WorkerInputReports : public ::testing::TestWithParam<ReportCase> {};

// The 0x55 frame is either published itself or dropped, and then a 0x66 follow-up frame is
// published instead.
TEST_P(WorkerInputReports, PublishesValidFramesAndDropsTheRest) {
    const ReportCase report = GetParam();
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    bench.awaitReply();

    bench.bus.sendInputReport(logger, Frame(0x55, report.frameLength, report.reportBytes));
    // A valid report after it shows whether the worker read on.
    if (!report.published) {
        // Waits for the drop's messages first, so the follow-up cannot overtake the frame under
        // test; with no message expected the wait ends at once.
        ASSERT_TRUE(bench.pumpUntil([&] { return bench.messages.shown.size() == report.messages.size(); }));
        bench.bus.sendInputReport(logger, Frame(0x66, 7));
    }

    ASSERT_TRUE(bench.pumpUntil([&] { return bench.published(); }, 2500ms));
    EXPECT_EQ(bench.session.rxReport[1], report.published ? 0x55 : 0x66);
    // A 0x66 follow-up of length 7 publishes marker 1, hence value_or(1).
    EXPECT_EQ(bench.session.rxMarker.load(), report.published.value_or(1));
    EXPECT_EQ(bench.messages.texts(), report.messages);
}

// Length 6 gives marker 0 and length 64 gives 58, so the marker is the length minus 6; lengths 5
// and 65 fall outside and draw the message, while a length of 10 in a 20-byte report is dropped
// with no message.
INSTANTIATE_TEST_SUITE_P(Logger, WorkerInputReports,
                         ::testing::Values(ReportCase{6, 64, 0, {}},  //
                                           ReportCase{64, 64, 58, {}},
                                           ReportCase{5, 64, std::nullopt, {IllegalFrame}},
                                           ReportCase{65, 64, std::nullopt, {IllegalFrame}},
                                           ReportCase{10, 20, std::nullopt, {}}  // a short report
                                           ));

// A logger that sends a report of an illegal length every millisecond: the worker tells it once per
// opening and counts the rest, and the replies asked for still come through between them.
TEST(LinkWorker, TellsAFloodOfIllegalFramesOncePerOpeningAndAnswersStillComeThrough) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    logger.floodIllegalFrames();
    // Over 100 counted frames shows the flood is running while only one message was shown.
    ASSERT_TRUE(bench.pumpUntil([&] { return bench.session.messagesNotShown.load() > 100; }, 5s));
    EXPECT_EQ(bench.messages.texts(), std::vector<std::string>{IllegalFrame});
    EXPECT_EQ(SendCommand(bench.link, 0x15, 6, 0, {}), 0);
    EXPECT_EQ(bench.session.rxReport[1], 0x15);
    // Gives the published reply back, so the worker is not left holding it when the logger is
    // pulled.
    HandBackReport(bench.session);

    bench.bus.unplug(logger);
    ASSERT_TRUE(bench.takeNotice(LinkEvent::Removed, 5s));
    bench.bus.plugBackIn(logger);
    ASSERT_TRUE(bench.takeNotice(LinkEvent::Opened));
    // The count is not reset by the new opening, so growth is measured from its value now.
    const std::uint32_t before = bench.session.messagesNotShown.load();
    ASSERT_TRUE(bench.pumpUntil([&] { return bench.session.messagesNotShown.load() > before + 100; }, 5s));
    // A second message after the new opening shows the limit is once per opening, not once in all.
    EXPECT_EQ(bench.messages.texts(), (std::vector<std::string>{IllegalFrame, IllegalFrame}));
}

TEST(LinkWorker, OpensTheFirstOfTwoLoggersAndCountsBoth) {
    LinkBench bench;
    sim::LoggerDescription wrongRelease = sim::DemoLogger();
    // A different release number keeps this device out of the logger count.
    wrongRelease.identity.releaseNumber = 0x0401;
    sim::LoggerDescription wrongProduct = sim::DemoLogger();
    // A different product id keeps this device out too.
    wrongProduct.identity.productId = 0x0004;
    bench.bus.plugIn(wrongRelease);
    sim::VirtualLogger& first = bench.bus.plugIn(sim::DemoLogger());
    bench.bus.plugIn(wrongProduct);
    sim::VirtualLogger& second = bench.bus.plugIn(sim::DemoLogger());
    bench.start();

    ASSERT_TRUE(bench.takeNotice(LinkEvent::Opened));

    // Only the two matching loggers are counted, and the first of them in bus order is opened.
    EXPECT_EQ(bench.session.loggerCount.load(), 2);
    EXPECT_EQ(bench.session.devicePath, bench.bus.pathOf(first));
    EXPECT_EQ(bench.session.interfacePaths[1], bench.bus.pathOf(second));
    // Slots after the last logger found are left empty.
    EXPECT_EQ(bench.session.interfacePaths[2], "");
    EXPECT_NE(bench.session.readHandle.load(), platform::InvalidHidHandle);
    EXPECT_NE(bench.session.writeHandle.load(), platform::InvalidHidHandle);
}

TEST(EnumerateLoggers, NeverWritesPastTheTableAndCountsEveryLogger) {
    DeviceSession session;
    sim::VirtualHidBus bus;
    for (int logger = 0; logger < 29; ++logger) {
        bus.plugIn(sim::DemoLogger());
    }

    // All 29 loggers are counted even though the table holds fewer paths.
    EXPECT_EQ(EnumerateLoggers(session, bus), 29);

    // The last slot holds virtual/26 and no later logger's path, so loggers past the table are
    // counted but not stored.
    EXPECT_EQ(session.interfacePaths.back(), "virtual/26");
}

TEST(EnumerateLoggers, ClearsThePathsWhenNoLoggerIsPresent) {
    DeviceSession session;
    // Stale paths show the table is cleared even when nothing is found.
    session.interfacePaths.fill("stale");
    sim::VirtualHidBus bus;

    EXPECT_EQ(EnumerateLoggers(session, bus), 0);

    for (const std::string& path : session.interfacePaths) {
        EXPECT_EQ(path, "");
    }
}

TEST(LinkWorker, ReportsAnUnpluggedLoggerRemovedAndOpensItAgainWhenItIsBack) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    const auto unplugged = std::chrono::steady_clock::now();

    bench.bus.unplug(logger);

    ASSERT_TRUE(bench.takeNotice(LinkEvent::Removed, 5s));
    // Within about one read slice (a second), not at some later look.
    EXPECT_LT(std::chrono::steady_clock::now() - unplugged, 2500ms);
    EXPECT_EQ(bench.session.readHandle.load(), platform::InvalidHidHandle);
    EXPECT_EQ(bench.session.writeHandle.load(), platform::InvalidHidHandle);
    // After removal both handles are invalid and the path is cleared, so nothing refers to the
    // logger that left.
    EXPECT_TRUE(bench.session.devicePath.empty());
    bench.bus.plugBackIn(logger);
    EXPECT_TRUE(bench.takeNotice(LinkEvent::Opened));
    EXPECT_TRUE(bench.messages.shown.empty());
}

// As when one logger is swapped for the next within a moment and the system gives the new one the
// old one's node: the path never went away, but the handle no longer reads.
TEST(LinkWorker, ALoggerPulledOutAndPluggedInAgainBetweenTwoLooksIsOpenedAfresh) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();

    // Pulled out and plugged in again at once on the same path, so only the handle's failed read
    // can show the removal.
    bench.bus.replugAtOnce(logger);

    ASSERT_TRUE(bench.takeNotice(LinkEvent::Removed, 5s));
    EXPECT_TRUE(bench.takeNotice(LinkEvent::Opened));
    EXPECT_TRUE(bench.messages.shown.empty());
}

TEST(LinkWorker, ALoggerPluggedInAfterOneLeftWithItsReplyHeldIsReadAfresh) {
    LinkBench bench;
    sim::VirtualLogger& first = bench.openLogger();
    bench.awaitReply();
    bench.bus.sendInputReport(first, Frame(0x55, 6));
    // The reply is published and held, not yet given back, when the logger leaves.
    ASSERT_TRUE(bench.pumpUntil([&] { return bench.published(); }));
    bench.bus.unplug(first);
    ASSERT_TRUE(bench.takeNotice(LinkEvent::Removed, 5s));

    // The transaction that held the reply is still waiting for one: the new logger's reply reaches it.
    sim::VirtualLogger& second = bench.bus.plugIn(sim::DemoLogger());
    ASSERT_TRUE(bench.takeNotice(LinkEvent::Opened));
    bench.bus.sendInputReport(second, Frame(0x66, 7));

    // The second logger's length-7 frame reaches the waiting transaction with marker 1.
    EXPECT_TRUE(bench.pumpUntil([&] { return bench.session.rxMarker.load() == 1; }));
    EXPECT_EQ(bench.session.rxReport[1], 0x66);
}

TEST(LinkWorker, ReadsNothingWhileTheOpenedNoticeIsPending) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.bus.plugIn(sim::DemoLogger());
    bench.start();
    // pumpUntil leaves linkEvent at Opened, unlike takeNotice, so the notice stays pending.
    ASSERT_TRUE(bench.pumpUntil([&] { return bench.session.linkEvent.load() == LinkEvent::Opened; }));
    bench.awaitReply();

    bench.bus.sendInputReport(logger, Frame(0x55, 6));
    std::this_thread::sleep_for(50ms);

    // The marker is still NothingOutstanding: the worker took no report while the Opened notice
    // was pending.
    EXPECT_EQ(bench.session.rxMarker.load(), NothingOutstanding);
    // Clearing the notice lets the worker read, and the held frame is published.
    bench.session.linkEvent.store(LinkEvent::None);
    EXPECT_TRUE(bench.pumpUntil([&] { return bench.published(); }));
}

// What the worker is busy with when the tool is closed.
enum class Busy { Reading, AwaitingHandBack, AwaitingDismissal, Searching };

void PrintTo(Busy busy, std::ostream* out) {
    // Indexed by the enum's value, so these names must keep the enum's order.
    constexpr const char* Names[] = {"reading", "awaiting hand-back", "awaiting dismissal", "searching"};
    *out << Names[static_cast<int>(busy)];
}

class LinkWorkerStop : public ::testing::TestWithParam<Busy> {};

TEST_P(LinkWorkerStop, StopsAndJoinsPromptly) {
    LinkBench bench;
    // Read slices far longer than the stop may take, so that a stop that waits one out shows.
    LinkTiming longSlices;
    // Each read slice is 20 s, so a stop that waited out even one would break the 2 s check below.
    longSlices.readSlice = 20s;
    if (GetParam() == Busy::Searching) {
        // No logger is plugged in, so the worker is searching when stopped.
        bench.start(nullptr, longSlices);
    } else {
        sim::VirtualLogger& logger = bench.bus.plugIn(sim::DemoLogger());
        bench.start(nullptr, longSlices);
        ASSERT_TRUE(bench.takeNotice(LinkEvent::Opened));
        if (GetParam() == Busy::AwaitingHandBack) {
            bench.awaitReply();
            bench.bus.sendInputReport(logger, Frame(0x55, 6));
            ASSERT_TRUE(bench.pumpUntil([&] { return bench.published(); }));
        }
        if (GetParam() == Busy::AwaitingDismissal) {
            // Length 70 is out of range, so the worker asks the UI to show the message and waits
            // for its dismissal.
            bench.bus.sendInputReport(logger, Frame(0x55, 70));
        }
    }
    // Nobody pumps the UI thread now: a message the worker asked for is never dismissed.
    std::this_thread::sleep_for(30ms);
    const auto stopping = std::chrono::steady_clock::now();

    // Destroying the worker stops and joins its thread.
    bench.worker.reset();

    EXPECT_LT(std::chrono::steady_clock::now() - stopping, 2s);
    // A queued UI request is left over only when the worker was waiting for a message to be
    // dismissed.
    EXPECT_EQ(bench.uiDispatch.runPending() > 0, GetParam() == Busy::AwaitingDismissal);
    EXPECT_TRUE(bench.messages.shown.empty());  // the stopped worker's message is never shown
}

INSTANTIATE_TEST_SUITE_P(Worker, LinkWorkerStop,
                         ::testing::Values(Busy::Reading, Busy::AwaitingHandBack, Busy::AwaitingDismissal,
                                           Busy::Searching));

}  // namespace
}  // namespace lc::testing
