/*
 * Checks that the link survives faults injected on the virtual HID bus: stalled, refused, short,
 * failed or vanished writes, failed read waits, half-opened handles and unrequested input reports.
 * Each test opens a simulated logger through LinkBench and injects a fault with a count of how
 * many times it fires. It then checks SendCommand's return code and the exact message texts, and
 * often that a later command 0x15 still comes back. Requests that could hang go through
 * BoundedRequest, which unplugs the logger after 10 s so that the test ends instead of blocking.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <functional>
#include <future>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "link/ReadInfoBlock.h"
#include "link/SendCommand.h"
#include "tests/link/LinkBench.h"

namespace lc::testing {
namespace {

using Fault = sim::VirtualHidBus::Fault;

// More write attempts than fit in a request's bound (one each 500 ms for 3 s): the logger would take
// the report in the end, but not before the request has given up.
constexpr int PastTheBound = 8;

// A request that must end by itself; if it does not, the logger is pulled out so that the test ends.
int BoundedRequest(LinkBench& bench, const sim::VirtualLogger& logger, std::uint8_t command, bool& ended) {
    // SendCommand runs on its own thread so that the wait below can give up on it; the lambda
    // captures bench by reference, which holds because get() is called before this function
    // returns.
    auto request = std::async(std::launch::async, [&] { return SendCommand(bench.link, command, 6, 0, {}); });
    // 10 s is far past the request's own 3 s bound, so a timeout here means the request did not
    // end by itself.
    ended = request.wait_for(10s) == std::future_status::ready;
    if (!ended) {
        // Pulling the logger out frees the stuck request, so the get() below returns instead of
        // blocking the test forever.
        bench.bus.unplug(logger);
    }
    return request.get();
}

// One write fault: the command sent, how the fault is put on the bus or logger, the SendCommand
// result expected and the exact message texts expected, in order.
struct WriteFaultCase {
    const char* what;
    std::uint8_t command;
    std::function<void(LinkBench&, sim::VirtualLogger&)> inject;
    int result;
    std::vector<std::string> messages;
};

// Lets gtest name each parameter by its what text in test names and failure output.
void PrintTo(const WriteFaultCase& tested, std::ostream* out) {
    *out << tested.what;
}

class SendCommandWriteFaults : public ::testing::TestWithParam<WriteFaultCase> {};

TEST_P(SendCommandWriteFaults, EndWithinTheRequestBoundWithTheirResult) {
    const WriteFaultCase& tested = GetParam();
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    tested.inject(bench, logger);

    bool ended = false;
    const int result = BoundedRequest(bench, logger, tested.command, ended);

    EXPECT_TRUE(ended) << "the window would stay frozen";
    EXPECT_EQ(result, tested.result);
    EXPECT_EQ(bench.messages.texts(), tested.messages);
    // Nothing reached the logger: every faulty attempt failed or was given up before delivery.
    EXPECT_TRUE(logger.receivedReports().empty());
    // The logger is still there and the link still works.
    EXPECT_EQ(SendCommand(bench.link, 0x15, 6, 0, {}), 0);
    // The reply's second byte echoes the command, so 0x15 here shows the reply belongs to this
    // request and not to the faulted one.
    EXPECT_EQ(bench.session.rxReport[1], 0x15);
}

INSTANTIATE_TEST_SUITE_P(
    Logger, SendCommandWriteFaults,
    ::testing::Values(WriteFaultCase{"a logger whose endpoint takes nothing",
                                     0x15,
                                     [](LinkBench& bench, sim::VirtualLogger& logger) {
                                         // Eight stalled attempts at 500 ms each take 4 s, past
                                         // the 3 s bound, so the request gives up with 2 while the
                                         // logger would still take the report later.
                                         bench.bus.injectFault(logger, Fault::StallWrite, PastTheBound);
                                     },
                                     2,
                                     {}},
                      WriteFaultCase{"a logger that refuses every output report",
                                     0x15,
                                     [](LinkBench&, sim::VirtualLogger& logger) {
                                         // Refusals follow the same count as the stall and end
                                         // with the same result 2.
                                         logger.refuseOutputReports(PastTheBound);
                                     },
                                     2,
                                     {}},
                      WriteFaultCase{"the store command on a stalled endpoint",
                                     0x94,
                                     [](LinkBench& bench, sim::VirtualLogger& logger) {
                                         // The store command 0x94 gets the same bound and the same
                                         // result 2 as an ordinary command.
                                         bench.bus.injectFault(logger, Fault::StallWrite, PastTheBound);
                                     },
                                     2,
                                     {}},
                      WriteFaultCase{"a short write",
                                     0x15,
                                     [](LinkBench& bench, sim::VirtualLogger& logger) {
                                         // A single short write is enough for result 3, with no
                                         // message shown.
                                         bench.bus.injectFault(logger, Fault::ShortWrite, 1);
                                     },
                                     3,
                                     {}},
                      WriteFaultCase{"a failed write wait",
                                     0x15,
                                     [](LinkBench& bench, sim::VirtualLogger& logger) {
                                         // A single failed write wait gives -1 and exactly one
                                         // message.
                                         bench.bus.injectFault(logger, Fault::FailWriteWait, 1);
                                     },
                                     -1,
                                     {"HID发送未知错误!"}}));

// Windows ends a write under way to a logger pulled out in failure: the request is the no-logger
// outcome at once, never written again until its bound.
TEST(SendCommand, AWriteThatFailsUnderWayEndsTheRequestAtOnceAsNoLogger) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    // Eight faults are armed, but the checks below expect only one to fire, since the request
    // stops at the first.
    bench.bus.injectFault(logger, Fault::WriteGone, PastTheBound);
    const auto started = std::chrono::steady_clock::now();

    // 1 is the no-logger outcome, unlike the 2 of a request that ran out its bound.
    EXPECT_EQ(SendCommand(bench.link, 0x15, 6, 0, {}), 1);

    // 400 ms is less than one 500 ms write attempt, so no retry took place.
    EXPECT_LT(std::chrono::steady_clock::now() - started, 400ms) << "less than one write attempt";
    EXPECT_EQ(bench.bus.faultsCome(logger), 1) << "written once";
    EXPECT_TRUE(logger.receivedReports().empty());
    EXPECT_TRUE(bench.messages.shown.empty());
}

// Told once for the opening however often it fails, without a spin between the failures.
TEST(LinkWorker, AFailedReadWaitIsToldOnceAndTheWorkerReadsOn) {
    // Twenty failed waits: one message is expected for all of them, and the other 19 are only
    // counted.
    constexpr int Failures = 20;
    LinkBench bench;
    sim::VirtualLogger& logger = bench.bus.plugIn(sim::DemoLogger());
    // Armed before start, so the reads right after the opening are the ones that fail.
    bench.bus.injectFault(logger, Fault::FailReadWait, Failures);
    bench.start();
    ASSERT_TRUE(bench.takeNotice(LinkEvent::Opened));

    ASSERT_TRUE(bench.pumpUntil([&] { return bench.bus.faultsCome(logger) == Failures; }, 5s));
    // The first failure is shown and each later one is counted, so 20 failures leave 19 in
    // messagesNotShown.
    EXPECT_EQ(bench.session.messagesNotShown.load(), Failures - 1u);

    EXPECT_EQ(bench.messages.texts(), std::vector<std::string>{"HID接收错误!"});
    EXPECT_EQ(SendCommand(bench.link, 0x15, 6, 0, {}), 0);
    EXPECT_EQ(bench.session.rxReport[1], 0x15);
}

// Parameterized by which of the two opens, read or write, the bus refuses.
class HalfOpen : public ::testing::TestWithParam<Fault> {};

TEST_P(HalfOpen, ClosesTheHalfThatOpenedAndOpensBothOnALaterPass) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.bus.plugIn(sim::DemoLogger());
    // Refused twice, so the first passes leave one half opened, and only a later pass opens both.
    bench.bus.injectFault(logger, GetParam(), 2);
    bench.start();

    ASSERT_TRUE(bench.takeNotice(LinkEvent::Opened));

    // Exactly two handles remain, the working read and write pair, so the halves opened on the
    // failed passes were closed again.
    EXPECT_EQ(bench.bus.openHandles(logger), 2u);
    EXPECT_TRUE(bench.messages.shown.empty());
    std::array<std::uint8_t, 1024> block{};
    // Reading the info block through both handles shows the pair opened on the later pass works.
    EXPECT_TRUE(ReadInfoBlock(bench.link, block));
}

INSTANTIATE_TEST_SUITE_P(Logger, HalfOpen, ::testing::Values(Fault::RefuseReadOpen, Fault::RefuseWriteOpen));

// The update state the session is put in when a report nobody asked for arrives.
struct StrayCase {
    const char* what;
    UpdateState state;
};

void PrintTo(const StrayCase& tested, std::ostream* out) {
    *out << tested.what;
}

class UnrequestedReport : public ::testing::TestWithParam<StrayCase> {};

TEST_P(UnrequestedReport, NeitherHidesTheRemovalNorKeepsTheNextLoggerOut) {
    LinkBench bench;
    sim::VirtualLogger& first = bench.openLogger();
    bench.session.updateState.store(GetParam().state);
    // A frame sent with no reply awaited.
    bench.bus.sendInputReport(first, Frame(0x55, 7));
    std::this_thread::sleep_for(50ms);  // the worker has taken it by now

    const auto unplugged = std::chrono::steady_clock::now();
    bench.bus.unplug(first);

    ASSERT_TRUE(bench.takeNotice(LinkEvent::Removed, 5s));
    // 2500 ms allows about one read slice of a second plus scheduling slack.
    EXPECT_LT(std::chrono::steady_clock::now() - unplugged, 2500ms)
        << "removal noticed within about a second";
    const sim::VirtualLogger& second = bench.bus.plugIn(sim::DemoLogger());
    ASSERT_TRUE(bench.takeNotice(LinkEvent::Opened));
    // The next logger is opened, so the stray report left nothing that blocks a new opening.
    EXPECT_EQ(bench.session.devicePath, bench.bus.pathOf(second));
}

INSTANTIATE_TEST_SUITE_P(Logger, UnrequestedReport,
                         ::testing::Values(StrayCase{"while nobody asks", UpdateState::Idle},
                                           StrayCase{"after the closing frame",
                                                     UpdateState::AwaitingRestart}));

TEST(UnrequestedReport, ALateReplyIsThrownAwayOnceItsRequestHasGivenUp) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    // The logger drops one reply, so the request runs out its bound and returns 2.
    logger.swallowReplies(1);
    ASSERT_EQ(SendCommand(bench.link, 0x15, 6, 0, {}), 2);

    bench.bus.sendInputReport(logger, Frame(0x15, 6));  // the reply, too late

    // Thrown away, and the worker listens on: nothing stays published.
    ASSERT_TRUE(bench.pumpUntil([&] { return bench.session.rxMarker.load() == ReadOutstanding; }));
    std::this_thread::sleep_for(50ms);
    // After 50 ms more the marker is still ReadOutstanding: the late reply was dropped, not
    // published to a request that has gone.
    EXPECT_EQ(bench.session.rxMarker.load(), ReadOutstanding);
}

}  // namespace
}  // namespace lc::testing
