#include "sim/UsbPacedHid.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <thread>

#include "link/DeviceSession.h"
#include "link/Link.h"
#include "link/LinkWorker.h"
#include "link/ReadInfoBlock.h"
#include "sim/LoggerPresets.h"
#include "sim/VirtualHidBus.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/FakeUiDispatch.h"

namespace lc::sim {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The real link worker on a logger behind a full-speed USB link, opened and ready for a read.
struct PacedLink {
    explicit PacedLink(LoggerDescription description, LinkTiming timing = {})
        : logger(bus.plugIn(std::move(description))), link{session, usb, messages, timing} {
        worker.start();
        const auto deadline = Clock::now() + 10s;
        while (session.linkEvent.load() != LinkEvent::Opened && Clock::now() < deadline) {
            std::this_thread::sleep_for(1ms);
        }
        EXPECT_EQ(session.linkEvent.exchange(LinkEvent::None), LinkEvent::Opened);
    }

    DeviceSession session;
    VirtualHidBus bus;
    UsbPacedHid usb{bus};
    fakes::FakeUiDispatch uiDispatch;
    fakes::FakeMessageBox messages;
    const VirtualLogger& logger;
    Link link;
    LinkWorker worker{session, usb, uiDispatch, messages, nullptr};
};

// Each request and its reply take a frame of their own, and nothing is lost or reordered on the way.
TEST(UsbPacedHid, EachRequestAndItsReplyTakeAFrameEachWayAndArriveWhole) {
    PacedLink paced(DemoLogger());
    std::array<std::uint8_t, LoggerBlockBytes> block{};
    const auto start = Clock::now();
    ASSERT_TRUE(ReadInfoBlock(paced.link, block));
    const auto took = Clock::now() - start;

    EXPECT_EQ(block, DemoLoggerBlock());
    const std::size_t requests = paced.logger.receivedReports().size();
    EXPECT_EQ(requests, 9u);  // 516 bytes in 58-byte slices
    // A frame out and a frame back for each request; the first goes out at the next frame start.
    EXPECT_GE(took, requests * 2ms - 1ms);
    EXPECT_TRUE(paced.messages.shown.empty());
}

LoggerDescription OneByteSlices() {
    LoggerDescription logger = DemoLogger();
    logger.sliceBytes = 1;
    return logger;
}

// A logger that answers in slices of one byte needs 516 requests, at least 2 ms each at USB speed: the
// window holds for that long, well within the read's bound.
TEST(UsbPacedHid, ALoggerAnsweringInOneByteSlicesIsReadWithinTheBound) {
    PacedLink paced(OneByteSlices());
    std::array<std::uint8_t, LoggerBlockBytes> block{};
    const auto start = Clock::now();
    ASSERT_TRUE(ReadInfoBlock(paced.link, block));
    const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);

    std::printf("one-byte slices at USB speed: read in %lld ms\n", static_cast<long long>(took.count()));
    EXPECT_EQ(block, DemoLoggerBlock());
    EXPECT_EQ(paced.logger.receivedReports().size(), 516u);
    EXPECT_LT(took, LinkTiming{}.infoReadBound);
}

// A read slower than its bound ends at the bound, whatever each request would still be allowed.
TEST(UsbPacedHid, AReadSlowerThanItsBoundEndsAtTheBound) {
    constexpr LinkTiming ShortRead{.infoReadBound = 200ms};
    PacedLink paced(OneByteSlices(), ShortRead);
    std::array<std::uint8_t, LoggerBlockBytes> block{};
    const auto start = Clock::now();

    EXPECT_FALSE(ReadInfoBlock(paced.link, block));

    EXPECT_LT(Clock::now() - start, ShortRead.infoReadBound + 300ms);
    EXPECT_LT(paced.logger.receivedReports().size(), 516u);
    EXPECT_TRUE(paced.messages.shown.empty()) << "the window tells it, not the link";
}

}  // namespace
}  // namespace lc::sim
