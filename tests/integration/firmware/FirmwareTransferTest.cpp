/*
 * Runs the firmware transfer end to end on a virtual HID bus: the real LinkWorker and
 * FirmwareUpdate share one DeviceSession, while the test thread stands in for the UI thread by
 * running FakeUiDispatch's queue. Each test plugs in a virtual logger, goes through the opening
 * the tick would do in TakeOpenedLogger, then calls StartFirmwareUpdate and watches the session's
 * atomics, the fake controls and message box, and what the logger recorded. WriteWatch sits
 * between the tool and the bus to catch writes that overlap.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "link/LinkWorker.h"
#include "link/ReadInfoBlock.h"
#include "platform/Text.h"
#include "protocol/DecodeDeviceInfo.h"
#include "protocol/firmware/FirmwareTick.h"
#include "protocol/firmware/FirmwareUpdate.h"
#include "sim/BlockFields.h"
#include "sim/ForwardingHid.h"
#include "sim/LoggerPresets.h"
#include "sim/VirtualHidBus.h"
#include "tests/fakes/FakeControls.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/FakeUiDispatch.h"
#include "tests/integration/firmware/CaseName.h"
#include "tests/integration/firmware/TestImages.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

using namespace std::chrono_literals;

// The header values VirtualLoggerOf puts into the demo logger's block.
struct LoggerModel {
    std::uint16_t firmwareVersion;
    std::uint8_t modelCode;
    std::uint8_t deviceType;
};

// Version 0x4068; after the transfer the logger comes back reporting 0x4069, as the first test
// expects.
constexpr LoggerModel OldModel98{0x4068, 98, 0xA0};

// Overwrites version, model code and device type, ORs 0x0C into the capability flags so both bits
// the choice needs are set, zeroes the hardware code, and cuts the restart delay to 100 ms so the
// restart in the first test comes quickly.
sim::LoggerDescription VirtualLoggerOf(const LoggerModel& model) {
    sim::LoggerDescription description = sim::DemoLogger();
    sim::PutFirmwareVersion(description.block, model.firmwareVersion);
    description.block[sim::field::ModelCode] = model.modelCode;
    description.block[sim::field::CapabilityFlags] |= 0x0C;
    description.block[sim::field::DeviceType] = model.deviceType;
    description.block[sim::field::HardwareCode] = 0x00;
    description.restartDelay = 100ms;
    return description;
}

// Only reports whose second byte is 0x93 or 0x7F are counted as firmware frames.
bool IsFirmwareFrame(const platform::HidReport& report) {
    return report[1] == 0x93 || report[1] == 0x7F;
}

// The bus as the tool sees it, watching that no write on a handle starts while another is under way.
// The first firmware frame's write can be made slow to return, after the logger has it, as a write
// to a real device may be.
class WriteWatch : public sim::ForwardingHid {
  public:
    using ForwardingHid::ForwardingHid;

    // writesUnderWay_ counts writes in progress across threads: a fetch_add that finds anything
    // but zero means a write began before another returned, and overlapped_ latches that for the
    // rest of the test.
    platform::HidTransfer write(platform::HidHandle handle, const platform::HidReport& report,
                                int timeoutMs) override {
        if (writesUnderWay_.fetch_add(1) != 0) {
            overlapped_.store(true);
        }
        // exchange(false) makes only the first 0x93 frame after slowFirstFrame() slow; the sleep
        // comes after the forwarded write, so the logger already has the frame and may reply while
        // the writer is still held, and any write started in those 50 ms counts as overlap.
        const bool slow = report[1] == 0x93 && slowFirstFrame_.exchange(false);
        const platform::HidTransfer written = ForwardingHid::write(handle, report, timeoutMs);
        if (slow) {
            std::this_thread::sleep_for(50ms);
        }
        writesUnderWay_.fetch_sub(1);
        return written;
    }
    void slowFirstFrame() { slowFirstFrame_.store(true); }
    bool overlapped() const { return overlapped_.load(); }

  private:
    std::atomic<int> writesUnderWay_{0};
    std::atomic<bool> slowFirstFrame_{false};
    std::atomic<bool> overlapped_{false};
};

// The tool's side of the link as the window has it: the real link worker on a virtual bus, the fake
// controls and message box, and the test thread as the UI thread.
class FirmwareTransfer : public ::testing::Test {
  protected:
    // Index 0, which the PulledOut cases show gives the Chinese texts the other tests compare
    // against.
    FirmwareTransfer() { controls.select(ids::WindowLanguageCombo, 0); }

    // Pumps the UI thread's queue until done() holds; false after the time limit.
    template <typename Done>
    bool PumpUntil(Done done, std::chrono::milliseconds limit = 20s) {
        // Pending UI work runs before each check, so conditions that only posted callbacks set can
        // become true; rounds are 1 ms apart.
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            dispatch.runPending();
            if (done()) {
                return true;
            }
            std::this_thread::sleep_for(1ms);
        }
        return false;
    }

    // What the tick does with an opening: takes the notice, reads the block, decodes it, and offers
    // the write button.
    DeviceInfo TakeOpenedLogger() {
        // Needs a logger already plugged in: waits for the worker's Opened event and clears it
        // back to None, as the tick would, so a later Removed or Opened is seen fresh.
        worker.start();
        EXPECT_TRUE(PumpUntil([&] { return session.linkEvent.load() == LinkEvent::Opened; }));
        session.linkEvent.store(LinkEvent::None);
        // The block is read through a Link on the same session, then identity and decoded fields
        // are taken from it; the button gets the ready caption and is enabled, as after a read in
        // the window.
        EXPECT_TRUE(ReadInfoBlock(Link{session, hid, messages}, block->bytes));
        DeviceInfo info;
        ReadLoggerIdentity(*block, info);
        DecodeDeviceInfo(*block, info);
        controls.setText(ids::WriteButton, u"写入配置(HID)");
        controls.enable(ids::WriteButton, true);
        return info;
    }

    std::vector<platform::HidReport> FirmwareFramesReceived(const sim::VirtualLogger& logger) const {
        std::vector<platform::HidReport> frames;
        for (const platform::HidReport& report : logger.receivedReports()) {
            if (IsFirmwareFrame(report)) {
                frames.push_back(report);
            }
        }
        return frames;
    }

    std::string ButtonText() const { return platform::Utf16ToUtf8(controls.text(ids::WriteButton)); }

    // Members are built in declaration order: folder before the images SupplyEveryImage fills from
    // it, bus before hid, and session, controls, messages and dispatch before update and worker,
    // which are given them; worker, declared last, is destroyed first.
    testing::TemporaryFolder folder;
    FirmwareImages images = testing::SupplyEveryImage(folder);
    sim::VirtualHidBus bus;
    WriteWatch hid{bus};
    DeviceSession session;
    std::unique_ptr<InfoBlock> block = std::make_unique<InfoBlock>();
    fakes::FakeControls controls;
    fakes::FakeMessageBox messages;
    fakes::FakeUiDispatch dispatch;
    FirmwareUpdate update{session, images, hid, platform::Ui{controls, messages}, dispatch};
    LinkWorker worker{session, hid, dispatch, messages, &update};
};

// An untouched transfer: the button is disabled at once, the worker meets the logger's removal and
// the session waits for the restart under the updating caption; the logger must hold exactly the
// Model98 bytes, report no violations and have taken 1116 + 2 firmware frames.
TEST_F(FirmwareTransfer, TheLoggerTakesTheWholeImageAndComesBackWithItsVersion) {
    sim::VirtualLogger& logger = bus.plugIn(VirtualLoggerOf(OldModel98));
    ASSERT_TRUE(update.StartFirmwareUpdate(TakeOpenedLogger()));
    EXPECT_FALSE(controls.isEnabled(ids::WriteButton));

    ASSERT_TRUE(PumpUntil([&] { return session.linkEvent.load() == LinkEvent::Removed; }));
    EXPECT_EQ(session.updateState.load(), UpdateState::AwaitingRestart);
    EXPECT_EQ(ButtonText(), "正在更新固件");
    const std::span<const std::uint8_t> image = images.find(FirmwareModel::Model98)->bytes();
    EXPECT_TRUE(std::ranges::equal(logger.receivedImage(), image));
    EXPECT_EQ(logger.firmwareViolations(), std::vector<std::string>{});
    EXPECT_EQ(FirmwareFramesReceived(logger).size(), 1116u + 2u);

    // The tick takes the removal and, once the logger is back and read, asks for the write.
    session.linkEvent.store(LinkEvent::None);
    // The restarted logger is opened and read like a new one and now reports 0x4069.
    const DeviceInfo restarted = TakeOpenedLogger();
    EXPECT_EQ(restarted.firmwareVersion, 0x4069);
    ChangeFlags flags;
    // With the restart bound, TakeFirmwareRestart sets the write request and returns the session
    // to Idle; StartFirmwareUpdate with the restarted logger's information then returns false, and
    // no message was shown at any point.
    RestartWait wait{LinkTiming{}.restartBound};
    TakeFirmwareRestart(session, wait, flags);
    EXPECT_TRUE(flags.isSet(change::WriteRequest));
    EXPECT_EQ(session.updateState.load(), UpdateState::Idle);
    EXPECT_FALSE(update.StartFirmwareUpdate(restarted));
    EXPECT_TRUE(messages.shown.empty());
}

// slowFirstFrame is armed after the opening read, so only the transfer's first frame write is
// held; a worker that sent the next frame on the logger's reply, before that write returned, would
// leave overlapped() true.
TEST_F(FirmwareTransfer, TheWorkerWritesNoFrameWhileTheFirstOneIsStillBeingWritten) {
    sim::VirtualLogger& logger = bus.plugIn(VirtualLoggerOf(OldModel98));
    const DeviceInfo info = TakeOpenedLogger();
    hid.slowFirstFrame();
    ASSERT_TRUE(update.StartFirmwareUpdate(info));

    ASSERT_TRUE(PumpUntil([&] { return session.updateState.load() == UpdateState::AwaitingRestart; }));
    EXPECT_FALSE(hid.overlapped());
    EXPECT_EQ(logger.firmwareViolations(), std::vector<std::string>{});
}

TEST_F(FirmwareTransfer, ARefusedFrameEndsTheTransfer) {
    sim::VirtualLogger& logger = bus.plugIn(VirtualLoggerOf(OldModel98));
    // The fifth frame is refused with 0x90: the refusal is shown once, the session is Idle with no
    // image length, and the 1.2 s wait, longer than a read timeout, would reveal any resend in the
    // count of 5.
    logger.refuseFirmwareFrame(5, 0x90);
    ASSERT_TRUE(update.StartFirmwareUpdate(TakeOpenedLogger()));

    ASSERT_TRUE(PumpUntil([&] { return !messages.shown.empty(); }));
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"升级操作被拒绝!"});
    EXPECT_EQ(session.updateState.load(), UpdateState::Idle);
    EXPECT_EQ(session.imageLength.load(), 0u);
    std::this_thread::sleep_for(1200ms);  // past a read timeout: nothing is written again
    EXPECT_EQ(FirmwareFramesReceived(logger).size(), 5u);
    EXPECT_FALSE(controls.isEnabled(ids::WriteButton));
}

TEST_F(FirmwareTransfer, ALostAcknowledgementBringsTheSameFrameAgainAfterASecond) {
    sim::VirtualLogger& logger = bus.plugIn(VirtualLoggerOf(OldModel98));
    const DeviceInfo info = TakeOpenedLogger();
    // One swallowed reply leaves the first frame unacknowledged: the second firmware frame must
    // repeat its bytes and come no sooner than 950 ms after the start, a second with slack, and
    // the transfer must still finish with the whole image.
    logger.swallowReplies(1);
    const auto started = std::chrono::steady_clock::now();
    ASSERT_TRUE(update.StartFirmwareUpdate(info));

    ASSERT_TRUE(PumpUntil([&] { return FirmwareFramesReceived(logger).size() >= 2; }));
    EXPECT_GE(std::chrono::steady_clock::now() - started, 950ms);
    const std::vector<platform::HidReport> frames = FirmwareFramesReceived(logger);
    EXPECT_EQ(frames[1], frames[0]);

    ASSERT_TRUE(PumpUntil([&] { return session.updateState.load() == UpdateState::AwaitingRestart; }));
    EXPECT_TRUE(std::ranges::equal(logger.receivedImage(), images.find(FirmwareModel::Model98)->bytes()));
    EXPECT_EQ(logger.firmwareViolations(), std::vector<std::string>{});
}

TEST_F(FirmwareTransfer, AReportLeftPublishedDoesNotStallTheFirstFrame) {
    sim::VirtualLogger& logger = bus.plugIn(VirtualLoggerOf(OldModel98));
    const DeviceInfo info = TakeOpenedLogger();
    // A report {0x01, 0x55, 6} arrives while replyAwaited is already true; once rxMarker shows it
    // was taken, the transfer must pass 100 frames within 900 ms, under the one-second resend wait
    // the previous test measures.
    sim::InputReport stray;
    stray.bytes = {0x01, 0x55, 6};
    session.replyAwaited.store(true);  // kept for a transaction that still holds it
    bus.sendInputReport(logger, stray);
    ASSERT_TRUE(PumpUntil([&] { return session.rxMarker.load() >= 0; }));

    ASSERT_TRUE(update.StartFirmwareUpdate(info));
    EXPECT_TRUE(PumpUntil([&] { return FirmwareFramesReceived(logger).size() > 100; }, 900ms));
}

// A window language index and the interruption message expected in it.
struct Interruption {
    const char* what;
    friend void PrintTo(const Interruption& tested, std::ostream* out) { *out << tested.what; }
    int language;
    const char* message;
};

class PulledOut : public FirmwareTransfer, public ::testing::WithParamInterface<Interruption> {};

TEST_P(PulledOut, TheTickAbandonsTheTransferWithTheInterruptionMessage) {
    sim::VirtualLogger& logger = bus.plugIn(VirtualLoggerOf(OldModel98));
    controls.select(ids::WindowLanguageCombo, GetParam().language);
    const DeviceInfo info = TakeOpenedLogger();
    // Request 200 falls inside the transfer, so the logger leaves part way through.
    logger.leaveAtRequest(200);
    ASSERT_TRUE(update.StartFirmwareUpdate(info));
    const platform::Ui ui{controls, messages};

    // The instant logger may take all 200 frames and leave before the tick first looks: the tick is
    // asked only once the worker has met the removal. The worker closes the handles before it posts it.
    ASSERT_TRUE(PumpUntil([&] { return session.linkEvent.load() == LinkEvent::Removed; }));
    EXPECT_EQ(session.writeHandle.load(), platform::InvalidHidHandle);
    // The first call shows the message, resets the session to Idle with zero length and offset,
    // and returns false; the second call must add nothing, so the message is shown exactly once.
    EXPECT_FALSE(WatchFirmwareTransfer(session, ui));

    EXPECT_EQ(messages.texts(), std::vector<std::string>{GetParam().message});
    EXPECT_EQ(session.updateState.load(), UpdateState::Idle);
    EXPECT_EQ(session.imageLength.load(), 0u);
    EXPECT_EQ(session.imageOffset.load(), 0u);
    EXPECT_FALSE(WatchFirmwareTransfer(session, ui));
    EXPECT_EQ(messages.shown.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    FirmwareTransfer, PulledOut,
    ::testing::Values(Interruption{"Chinese", 0, "升级中断,请确保设备连接良好!"},
                      Interruption{"English", 1, "Update interrupt,please keep the device connected!"}),
    testing::CaseName());

// With two loggers on the bus StartFirmwareUpdate still returns true but shows the one-device
// message, leaves the session Idle and keeps the ready button; 100 ms later the first logger has
// no firmware frame.
TEST_F(FirmwareTransfer, TwoLoggersGetNothingAndTheButtonStaysOnOffer) {
    const sim::VirtualLogger& first = bus.plugIn(VirtualLoggerOf(OldModel98));
    bus.plugIn(VirtualLoggerOf(OldModel98));
    const DeviceInfo info = TakeOpenedLogger();
    ASSERT_EQ(session.loggerCount.load(), 2);

    EXPECT_TRUE(update.StartFirmwareUpdate(info));

    EXPECT_EQ(messages.texts(), std::vector<std::string>{"升级失败,请确保只有一个设备插入USB!"});
    EXPECT_EQ(session.updateState.load(), UpdateState::Idle);
    EXPECT_TRUE(controls.isEnabled(ids::WriteButton));
    EXPECT_EQ(ButtonText(), "写入配置(HID)");
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(FirmwareFramesReceived(first).empty());
}

TEST_F(FirmwareTransfer, AMalformedImageIsNeverSent) {
    // Cut to 0xF200 bytes and reloaded into the same images object update was built with, so no
    // Model98 image is found: StartFirmwareUpdate returns false, shows nothing and writes no
    // frame.
    std::vector<std::uint8_t> spoiled = testing::ImageBytes(KindOf(FirmwareModel::Model98));
    spoiled.resize(0xF200);
    testing::WriteImageFile(folder.path(), KindOf(FirmwareModel::Model98).fileName, spoiled);
    images = FirmwareImages::Load({folder.path()});
    const sim::VirtualLogger& logger = bus.plugIn(VirtualLoggerOf(OldModel98));

    EXPECT_FALSE(update.StartFirmwareUpdate(TakeOpenedLogger()));

    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(FirmwareFramesReceived(logger).empty());
    EXPECT_TRUE(messages.shown.empty());
}

}  // namespace
}  // namespace lc
