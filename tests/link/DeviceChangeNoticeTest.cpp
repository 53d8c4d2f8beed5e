// The worker searches for a logger when the system tells of a HID interface that came or went, and
// every 50 ms only where the system tells nothing.
#include <gtest/gtest.h>

#include <atomic>

#include "sim/ForwardingHid.h"
#include "tests/link/LinkBench.h"

namespace lc::testing {
namespace {

// Counts the worker's searches on the way to the bus.
class CountedSearches final : public sim::ForwardingHid {
  public:
    using ForwardingHid::ForwardingHid;

    std::vector<platform::HidInterfaceInfo> enumerate() override {
        ++searches;
        return ForwardingHid::enumerate();
    }

    std::atomic<int> searches{0};
};

struct NoticeBench {
    explicit NoticeBench(bool notices) {
        bus.offerDeviceChangeNotices(notices);
        worker.start();
    }

    bool opened() {
        return LinkBench{}.pumpUntil([&] { return session.linkEvent.load() == LinkEvent::Opened; }, 2000ms);
    }

    DeviceSession session;
    sim::VirtualHidBus bus;
    CountedSearches counted{bus};
    fakes::FakeUiDispatch uiDispatch;
    fakes::FakeMessageBox messages;
    LinkWorker worker{session, counted, uiDispatch, messages, nullptr};
};

TEST(DeviceChangeNotices, AnIdleWorkerSearchesOnceAndAgainOnlyWhenALoggerComes) {
    NoticeBench bench(true);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(bench.counted.searches.load(), 1) << "the first search, and none while nothing changes";

    bench.bus.plugIn(sim::DemoLogger());
    ASSERT_TRUE(bench.opened());
    EXPECT_EQ(bench.counted.searches.load(), 2);
}

TEST(DeviceChangeNotices, WithoutNoticesTheWorkerSearchesAtItsPaceAndFindsTheLogger) {
    NoticeBench bench(false);
    std::this_thread::sleep_for(300ms);
    EXPECT_GE(bench.counted.searches.load(), 3) << "a search every 50 ms";

    bench.bus.plugIn(sim::DemoLogger());
    EXPECT_TRUE(bench.opened());
}

TEST(DeviceChangeNotices, ARestartedLoggerIsFoundWhenItComesBackOfItsOwn) {
    NoticeBench bench(true);
    sim::LoggerDescription description = sim::DemoLogger();
    description.restartDelay = 30ms;
    sim::VirtualLogger& logger = bench.bus.plugIn(description);
    ASSERT_TRUE(bench.opened());
    bench.session.linkEvent.store(LinkEvent::None);

    // The closing frame of a firmware transfer: the logger leaves and comes back by itself.
    platform::HidReport closing{0x01, 0x7F, 6};
    bench.bus.write(bench.session.writeHandle.load(), closing, 500);
    ASSERT_TRUE(LinkBench{}.pumpUntil([&] { return bench.session.linkEvent.load() == LinkEvent::Removed; }));
    bench.session.linkEvent.store(LinkEvent::None);
    EXPECT_TRUE(bench.opened()) << "back after " << logger.restartDelay().count() << " ms";
}

}  // namespace
}  // namespace lc::testing
