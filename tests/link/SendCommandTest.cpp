/*
 * Pins SendCommand's frame layout and result codes against a LinkBench. It returns 0 when the
 * logger's reply is taken into session.rxReport, and 1 when there is no logger or it leaves before
 * replying. It returns 2 when the reply never comes, or when the logger is pulled out while the
 * worker waits on the UI thread, and -1 for an illegal frame length. Other tests fix timing: a
 * stale published report is dropped, a reply 1.5 s late is still taken, refused writes are retried
 * every half second, and a request after an unanswered one is not delayed.
 */
#include <gtest/gtest.h>

#include <array>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "link/SendCommand.h"
#include "tests/link/LinkBench.h"

namespace lc::testing {
namespace {

// Every byte is 0x5A, so any write into txReport by a call that should do nothing shows as a
// mismatch.
platform::HidReport Patterned() {
    platform::HidReport report;
    report.fill(0x5A);
    return report;
}

class SendCommandWithoutLogger : public ::testing::TestWithParam<std::pair<std::uint8_t, int>> {};

TEST_P(SendCommandWithoutLogger, LeavesTheReportAlone) {
    const auto [command, result] = GetParam();
    LinkBench bench;
    bench.session.txReport = Patterned();

    // Without an open logger each command returns 1 before touching txReport or showing a message.
    EXPECT_EQ(SendCommand(bench.link, command, 6, 0, {}), result);

    EXPECT_EQ(bench.session.txReport, Patterned());
    EXPECT_TRUE(bench.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Commands, SendCommandWithoutLogger,
                         ::testing::Values(std::pair<std::uint8_t, int>{0x15, 1},
                                           std::pair<std::uint8_t, int>{0x94, 1},
                                           std::pair<std::uint8_t, int>{0x7F, 1}));

TEST(SendCommand, SendsTheFrameAndLeavesTheReplyPublished) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    const std::array<std::uint8_t, 3> payload{0x0A, 0x0B, 0x0C};

    ASSERT_EQ(SendCommand(bench.link, 0x15, 9, 0x12345678, payload), 0);

    // Bits 24..31 of the offset stay behind.
    platform::HidReport expected{0x01, 0x15, 9, 0x78, 0x56, 0x34, 0x0A, 0x0B, 0x0C};
    // Exactly one report reached the logger. It holds 0x01, the command, length 9 (six header
    // bytes plus three payload bytes), three offset bytes least significant first, then the
    // payload.
    ASSERT_EQ(logger.receivedReports().size(), 1u);
    EXPECT_EQ(logger.receivedReports()[0], expected);
    EXPECT_EQ(bench.session.rxMarker.load(), 0);
    EXPECT_EQ(bench.session.rxReport[1], 0x15);
}

TEST(SendCommand, AReportLeftPublishedFromEarlierIsNeverTakenForTheReply) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    bench.awaitReply();  // kept for a transaction, as a reply is while its reader looks at it
    // A 0x55 frame is published before the request. The reply checked at rxReport[1] must be the
    // 0x15 answer, and only one report is sent, so the stale frame was not taken as the reply.
    bench.bus.sendInputReport(logger, Frame(0x55, 6));
    ASSERT_TRUE(bench.pumpUntil([&] { return bench.published(); }));

    EXPECT_EQ(SendCommand(bench.link, 0x15, 6, 0, {}), 0);

    EXPECT_EQ(logger.receivedReports().size(), 1u);
    EXPECT_EQ(bench.session.rxReport[1], 0x15);
}

TEST(SendCommand, AReplyThatTakesOneAndAHalfSecondsIsStillTaken) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    // The logger's own reply is dropped, so the only reply is the one the thread sends after 1500
    // ms, and SendCommand's wait must last beyond that.
    logger.swallowReplies(1);
    std::jthread lateReply([&] {
        std::this_thread::sleep_for(1500ms);
        bench.bus.sendInputReport(logger, Frame(0x15, 7));
    });

    EXPECT_EQ(SendCommand(bench.link, 0x15, 6, 0, {}), 0);

    EXPECT_EQ(bench.session.rxReport[1], 0x15);
    EXPECT_EQ(bench.session.rxMarker.load(), 1);
}

TEST(SendCommand, AReportTheLoggerRefusesIsWrittenAgainEveryHalfSecondUntilTaken) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    // The first two writes are refused. At one retry every half second the third lands after two
    // intervals, checked as 900 ms to allow timer slack, and only that write reaches the logger.
    logger.refuseOutputReports(2);
    const auto started = std::chrono::steady_clock::now();

    EXPECT_EQ(SendCommand(bench.link, 0x15, 6, 0, {}), 0);

    EXPECT_GE(std::chrono::steady_clock::now() - started, 900ms);
    EXPECT_EQ(logger.receivedReports().size(), 1u);
}

TEST(SendCommand, ALoggerPulledOutWhileTheWorkerHoldsForItsMessageEndsTheRequest) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    bench.bus.sendInputReport(logger, Frame(0x55, 5));  // an illegal frame: the worker tells and waits
    const auto deadline = std::chrono::steady_clock::now() + 2s;
    // Polls for up to 2 s until the worker has queued its message on the UI dispatch, so the
    // unplug happens while the worker is held there.
    while (!bench.uiDispatch.hasPending() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(bench.uiDispatch.hasPending());
    bench.bus.unplug(logger);

    // The UI thread has not shown the message yet, and is the one making the request.
    auto request = std::async(std::launch::async, [&] { return SendCommand(bench.link, 0x15, 6, 0, {}); });
    // The request runs on another thread and must finish within 10 s with result 2, even though
    // the worker cannot go on until runPending shows its message.
    const bool ended = request.wait_for(10s) == std::future_status::ready;
    bench.uiDispatch.runPending();  // lets the worker go on either way, so the test ends

    EXPECT_TRUE(ended) << "the request must not wait for a worker that waits for this thread";
    EXPECT_EQ(request.get(), 2);
    EXPECT_EQ(bench.messages.texts(), std::vector<std::string>{"HID接收到非法帧!"});
}

TEST(SendCommand, TheEndOfAWriteIsNotWaitedFor) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    logger.swallowReplies(1);
    // With the reply swallowed, this 0x0D request ends with 2. The 0x94 request that follows gets
    // no reply from the logger, yet must go out and return 0 within 100 ms.
    ASSERT_EQ(SendCommand(bench.link, 0x0D, 7, 0, std::array<std::uint8_t, 1>{0}), 2);
    const auto started = std::chrono::steady_clock::now();

    EXPECT_EQ(SendCommand(bench.link, 0x94, 6, 0, {}), 0);

    EXPECT_LT(std::chrono::steady_clock::now() - started, 100ms);
    EXPECT_EQ(logger.receivedReports().back()[1], 0x94);
}

TEST(SendCommand, RefusesAnIllegalFrameLengthWithoutSendingIt) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    const std::vector<std::uint8_t> payload(64, 0x11);

    // Length byte 65 with a 64-byte payload is refused with -1 and one message, and nothing
    // reaches the logger.
    EXPECT_EQ(SendCommand(bench.link, 0x19, 65, 0, payload), -1);

    EXPECT_EQ(bench.messages.texts(), std::vector<std::string>{"HID命令非法:PL错误!"});
    EXPECT_TRUE(logger.receivedReports().empty());
}

TEST(SendCommand, ALoggerLeavingBeforeItRepliesMeansNoLogger) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    logger.leaveAtRequest(1);

    // The logger leaves at the first request, so the result is 1, as with no logger, with a
    // Removed notice and no message.
    EXPECT_EQ(SendCommand(bench.link, 0x15, 6, 0, {}), 1);

    EXPECT_TRUE(bench.takeNotice(LinkEvent::Removed));
    EXPECT_TRUE(bench.messages.shown.empty());
}

}  // namespace
}  // namespace lc::testing
