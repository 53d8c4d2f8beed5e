// The fault sweep: every frame of the conversations with a logger, each with every fault that can come
// at that frame, through the real window logic, the real link worker and a virtual logger on the
// virtual bus. Each point shows first that its fault came, then the messages the technician gets for
// it (or that none comes), and then that the tool recovers: a fresh logger is read into the form and
// takes what is typed. The link's bounds run scaled down, except at the points named RealBounds.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "sim/BlockFields.h"
#include "sim/LoggerPresets.h"
#include "tests/integration/WindowOnBus.h"
#include "tests/integration/faults/SweepPoints.h"
#include "tests/integration/firmware/TestImages.h"
#include "vocabulary/ControlIds.h"

namespace lc::testing {
namespace {

using namespace std::chrono_literals;

constexpr const char* Ready = "写入配置(HID)";
constexpr const char* NoLogger = "请插入设备";
constexpr std::uint8_t StoreCommand = 0x94;
constexpr std::uint8_t DeviceNameTag = 0x15;
constexpr std::uint16_t UpdatedFirmware = 0x4069;

// Short enough for a sweep of a thousand points, long enough that a 2-core machine under heavy load
// never meets them without a fault; a refused write is tried again well within its request's bound.
constexpr LinkTiming ScaledBounds{.readSlice = 250ms,
                                  .writeAttempt = 40ms,
                                  .requestBound = 250ms,
                                  .firmwareFramePace = 100ms,
                                  .restartBound = 500ms};

// How the test asks for each fault: on the logger's side of the cable or on the host's.
void PlanFault(sim::VirtualHidBus& bus, sim::VirtualLogger& logger, Fault fault, int frame) {
    using Bus = sim::VirtualHidBus::Fault;
    switch (fault) {
        case Fault::Leaves:
            return logger.faultAtRequest(frame, sim::RequestFault::Leaves);
        case Fault::RefusesWrite:
            return logger.faultAtRequest(frame, sim::RequestFault::RefusesOnce);
        case Fault::SwallowsReply:
            return logger.faultAtRequest(frame, sim::RequestFault::SwallowsReply);
        case Fault::ForeignCode:
            return logger.faultAtRequest(frame, sim::RequestFault::ForeignCode);
        case Fault::LengthBelowSix:
            return logger.faultAtRequest(frame, sim::RequestFault::LengthBelowSix);
        case Fault::LengthAboveSixtyFour:
            return logger.faultAtRequest(frame, sim::RequestFault::LengthAboveSixtyFour);
        case Fault::ShortReport:
            return logger.faultAtRequest(frame, sim::RequestFault::ShortReport);
        case Fault::OpenFails:
            return bus.injectFault(logger, Bus::RefuseReadOpen, 1);
        case Fault::ShortWrite:
            return bus.injectFaultAtRequest(logger, Bus::ShortWrite, frame);
        case Fault::WriteWaitFails:
            return bus.injectFaultAtRequest(logger, Bus::FailWriteWait, frame);
        case Fault::ReadWaitFails:
            return bus.injectFaultAtRequest(logger, Bus::FailReadWait, frame);
        case Fault::FirmwareDoesNotTake:
            return logger.keepFirmwareAtRestarts(1);
        case Fault::Floods:
            return logger.faultAtRequest(frame, sim::RequestFault::StartsFlood);
    }
}

struct SweepAccount {
    int tried = 0;
    int recovered = 0;
};
SweepAccount account;

class FaultSweep : public ::testing::TestWithParam<SweepPoint> {
  protected:
    // A logger without stored settings keeps the device ID of the logger before it, which the form
    // needs: the window has had the demonstration logger in before.
    FaultSweep() {
        tool.timer.fire();
        sim::VirtualLogger& before = plugInAndRead(sim::DemoLogger());
        unplugAndSettle(before);
    }

    static LinkTiming Bounds() { return GetParam().realBounds ? LinkTiming{} : ScaledBounds; }

    std::string button() const { return tool.text(ids::WriteButton); }

    // Each logger with a device ID of its own, which the form needs and shows; back from a restart
    // soon, so that the sweep keeps its pace.
    static sim::LoggerDescription Describe(const Phase& phase, const char* deviceId) {
        sim::LoggerDescription description = phase.describe();
        sim::PutText(description.block, sim::field::DeviceId, 20, deviceId);
        description.restartDelay = 20ms;
        return description;
    }

    sim::VirtualLogger& plugInAndRead(sim::LoggerDescription description) {
        sim::VirtualLogger& logger = tool.bus.plugIn(std::move(description));
        EXPECT_TRUE(tool.runWindowUntil([&] { return button() == Ready; })) << "the logger is read";
        return logger;
    }

    void unplugAndSettle(const sim::VirtualLogger& logger) {
        tool.bus.unplug(logger);
        EXPECT_TRUE(tool.runWindowUntil([&] {
            return tool.bus.openHandles(logger) == 0 &&
                   tool.window.state().session.linkEvent.load() == LinkEvent::None && button() == NoLogger;
        })) << "the departure is taken; the button shows "
            << button();
    }

    // A logger without stored settings leaves the brand empty, which the form refuses: the
    // technician types one, and the device name whose arrival shows the write went through.
    void typeAndPressWrite() {
        ASSERT_TRUE(tool.controls.userType(ids::BrandEdit, u"Sweep"));
        ASSERT_TRUE(tool.controls.userType(ids::DeviceNameEdit, u"Swept"));
        tool.timer.fire();
        ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
        tool.timer.fire();
    }

    // Plugs in the logger the fault is meant for and brings the conversation to the fault.
    sim::VirtualLogger& meetTheFault(const SweepPoint& point) {
        const Phase& phase = *point.phase;
        sim::VirtualLogger& faulty = tool.bus.takeOutOfTheBox(Describe(phase, "SWEEP-1"));
        if (phase.conversation == Conversation::InfoRead) {
            PlanFault(tool.bus, faulty, point.fault, point.frame);
            tool.bus.plugBackIn(faulty);
            return faulty;
        }
        tool.bus.plugBackIn(faulty);
        EXPECT_TRUE(tool.runWindowUntil([&] { return button() == Ready; })) << "the logger is read";
        tool.messages.shown.clear();
        PlanFault(tool.bus, faulty, point.fault, point.frame);
        typeAndPressWrite();
        return faulty;
    }

    // A point at the real bounds may wait out the whole restart bound (30 s), longer than one
    // runWindowUntil allows.
    bool runWindowUntilSettled(const std::function<bool()>& done) {
        for (int round = 0; round < 3; ++round) {
            if (tool.runWindowUntil(done)) {
                return true;
            }
        }
        return false;
    }

    bool faultCame(const sim::VirtualLogger& logger) const {
        return logger.faultsCome() + tool.bus.faultsCome(logger) > 0;
    }

    // The end of the conversation the fault met: the form filled, the store command taken.
    static bool Completed(const Phase& phase, const sim::VirtualLogger& logger, const std::string& button) {
        if (phase.conversation == Conversation::InfoRead) {
            return button == Ready;
        }
        return CommandsReceived(logger, StoreCommand) == 1;
    }

    void expectRecovery(const Phase& phase) {
        // After a firmware phase the fresh logger is one with current firmware: an outdated one would
        // take the whole transfer again.
        const Phase& freshPhase = phase.conversation == Conversation::FirmwareTransfer ||
                                          phase.conversation == Conversation::Restart
                                      ? EveryPhaseAfterFirmware()
                                      : phase;
        sim::VirtualLogger& fresh = plugInAndRead(Describe(freshPhase, "FRESH-42"));
        if (freshPhase.storedSettings) {
            ASSERT_EQ(tool.text(ids::DeviceIdEdit), "FRESH-42") << "the form shows the fresh logger";
        }
        tool.messages.shown.clear();
        typeAndPressWrite();
        ASSERT_TRUE(tool.runWindowUntil([&] { return CommandsReceived(fresh, StoreCommand) == 1; }))
            << "messages: " << ::testing::PrintToString(tool.messages.texts());
        const std::vector<std::uint8_t> name =
            fresh.itemValue(DeviceNameTag).value_or(std::vector<std::uint8_t>{});
        EXPECT_EQ(std::string(name.begin(), name.begin() + std::min<std::size_t>(name.size(), 5)), "Swept");
        tool.timer.fire();
        tool.uiDispatch.runPending();
        EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{});
    }

    static const Phase& EveryPhaseAfterFirmware() {
        static constexpr Phase Current{"Current", Conversation::ConfigWrite, sim::DemoLogger, true};
        return Current;
    }

    testing::TemporaryFolder folder;
    WindowOnBus tool{SupplyEveryImage(folder), Bounds()};
};

TEST_P(FaultSweep, TheFaultComesIsToldAndAFreshLoggerIsReadAndWritten) {
    const SweepPoint& point = GetParam();
    ++account.tried;
    sim::VirtualLogger& faulty = meetTheFault(point);
    ASSERT_TRUE(tool.runWindowUntil([&] { return faultCame(faulty); })) << "the fault came";

    if (point.expected.completes) {
        ASSERT_TRUE(tool.runWindowUntil([&] { return Completed(*point.phase, faulty, button()); }))
            << "the conversation goes on to its end; the button shows " << button()
            << ", messages: " << ::testing::PrintToString(tool.messages.texts());
    }
    ASSERT_TRUE(runWindowUntilSettled([&] {
        return tool.messages.shown.size() >= point.expected.messages.size();
    })) << "messages: "
        << ::testing::PrintToString(tool.messages.texts());
    if (point.phase->conversation == Conversation::FirmwareTransfer && point.expected.completes) {
        EXPECT_EQ(sim::GetFirmwareVersion(faulty.block()), UpdatedFirmware);
        EXPECT_EQ(faulty.firmwareViolations(), std::vector<std::string>{});
    }
    unplugAndSettle(faulty);
    EXPECT_EQ(tool.messages.texts(), point.expected.messages);

    expectRecovery(*point.phase);
    if (!HasFailure()) {
        ++account.recovered;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFrame, FaultSweep, ::testing::ValuesIn(EverySweepPoint()),
                         [](const ::testing::TestParamInfo<SweepPoint>& point) { return point.param.what; });

// The sweep's account, once every point has run.
class SweepReport : public ::testing::Environment {
  public:
    void TearDown() override {
        std::printf("fault sweep: %d points tried, %d recovered%s\n", account.tried, account.recovered,
                    account.tried == account.recovered ? ": all recovered" : "");
    }
};

const auto* const report = ::testing::AddGlobalTestEnvironment(new SweepReport);

}  // namespace
}  // namespace lc::testing
