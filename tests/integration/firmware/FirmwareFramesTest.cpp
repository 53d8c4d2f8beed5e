/*
 * Drives FirmwareUpdate directly against one virtual logger on a virtual HID bus, with fake
 * controls, message box and UI dispatch standing in for the window. StartFirmwareUpdate either
 * declines, refuses with a message, or writes the first data frame and sets the session to
 * Transferring. Each later SendFirmwareFrame(false) plays the worker's acknowledgement and writes
 * the next frame. The tests then check the written reports, the session's image fields, the
 * button's caption and any message shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Text.h"
#include "protocol/firmware/FirmwareUpdate.h"
#include "sim/LoggerPresets.h"
#include "sim/ReceivedFrame.h"
#include "sim/VirtualHidBus.h"
#include "tests/fakes/FakeControls.h"
#include "tests/fakes/FakeMessageBox.h"
#include "tests/fakes/FakeUiDispatch.h"
#include "tests/integration/firmware/CaseName.h"
#include "tests/integration/firmware/TestImages.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

class FirmwareFrames : public ::testing::Test {
  protected:
    // Opens only a writing handle and sets one logger present, so frames reach the logger while
    // its replies are dropped and the tests alone decide when each frame counts as acknowledged.
    FirmwareFrames() {
        session.writeHandle.store(bus.openForWriting(bus.pathOf(logger)));
        session.loggerCount.store(1);
        // The window's Ready state, in the Chinese window it opens as.
        controls.select(ids::WindowLanguageCombo, 0);
        controls.setText(ids::WriteButton, u"写入配置(HID)");
        controls.enable(ids::WriteButton, true);
    }

    // What the logger has received; with no reading handle open its replies go nowhere.
    std::vector<platform::HidReport> Written() const { return logger.receivedReports(); }

    // Acknowledges every frame the way the worker does, noting the button's text after each one.
    void AcknowledgeUntilRestart() {
        // The caption after StartFirmwareUpdate is entry 0, because the start writes the first
        // frame itself; each loop pass adds the caption after one more frame.
        buttonAfterFrame.push_back(ButtonText());
        while (session.updateState.load() == UpdateState::Transferring) {
            update.SendFirmwareFrame(false);
            buttonAfterFrame.push_back(ButtonText());
        }
    }

    std::string ButtonText() {
        // Captions are set through the dispatch queue, so pending work runs first or the text read
        // would lag one frame behind.
        dispatch.runPending();
        return platform::Utf16ToUtf8(controls.text(ids::WriteButton));
    }

    testing::TemporaryFolder folder;
    FirmwareImages images = testing::SupplyEveryImage(folder);
    sim::VirtualHidBus bus;
    // Declared after bus and before update so the member initialisers run in that order: the
    // logger must be plugged in before the constructor opens its path.
    const sim::VirtualLogger& logger = bus.plugIn(sim::DemoLogger());
    DeviceSession session;
    fakes::FakeControls controls;
    fakes::FakeMessageBox messages;
    fakes::FakeUiDispatch dispatch;
    FirmwareUpdate update{session, images, bus, platform::Ui{controls, messages}, dispatch};
    std::vector<std::string> buttonAfterFrame;
};

// Every logger built here carries capability flags 0x0C; only version, model code and device type
// vary between cases.
DeviceInfo Logger(std::uint16_t version, std::uint8_t model, std::uint8_t type) {
    DeviceInfo info;
    info.firmwareVersion = version;
    info.modelCode = model;
    info.capabilityFlags = 0x0C;
    info.deviceType = type;
    return info;
}

struct Transfer {
    const char* what;
    friend void PrintTo(const Transfer& tested, std::ostream* out) { *out << tested.what; }
    DeviceInfo logger;
    FirmwareModel model;
    std::size_t dataFrames;
    std::uint32_t lastPayload;
};

class WholeTransfer : public FirmwareFrames, public ::testing::WithParamInterface<Transfer> {};

TEST_P(WholeTransfer, SendsTheImageInSlicesThenTheEmptyAndTheClosingFrame) {
    const Transfer& t = GetParam();
    const std::span<const std::uint8_t> image = images.find(t.model)->bytes();

    ASSERT_TRUE(update.StartFirmwareUpdate(t.logger));
    EXPECT_FALSE(controls.isEnabled(ids::WriteButton));
    AcknowledgeUntilRestart();

    const std::vector<platform::HidReport> written = Written();
    // Data frames plus one empty data frame and one closing frame. Model98 case: 1115 full frames
    // of 56 bytes plus 24 gives 62464 bytes; Bit7 case: 1106 × 56 + 16 = 61952.
    ASSERT_EQ(written.size(), t.dataFrames + 2);
    std::uint32_t offset = 0;
    for (std::size_t i = 0; i < t.dataFrames; ++i) {
        const platform::HidReport& report = written[i];
        const sim::ReceivedFrame frame = sim::DecodeFrame(report);
        // Every frame but the last carries 56 payload bytes, and its length byte counts the 6
        // header bytes too, so a full frame declares 62.
        const std::uint32_t payload = i + 1 < t.dataFrames ? 56 : t.lastPayload;
        ASSERT_EQ(report[0], 0x01);
        ASSERT_EQ(frame.command, 0x93);
        ASSERT_EQ(frame.frameLength, 6 + payload) << "frame " << i;
        ASSERT_EQ(frame.offset, offset) << "frame " << i;
        ASSERT_TRUE(std::equal(frame.payload.begin(), frame.payload.end(), image.begin() + offset));
        // Bytes past the payload must be zero, so a short last frame does not carry stale image
        // bytes.
        ASSERT_TRUE(
            std::all_of(report.begin() + 6 + payload, report.end(), [](std::uint8_t b) { return b == 0; }));
        offset += payload;
    }
    EXPECT_EQ(offset, image.size());

    // The empty frame has length 6, no payload, and gives the image size as its offset in
    // little-endian order, low byte first.
    platform::HidReport empty{
        0x01, 0x93, 6, static_cast<std::uint8_t>(image.size()), static_cast<std::uint8_t>(image.size() >> 8),
        0};
    EXPECT_EQ(written[t.dataFrames], empty);
    EXPECT_EQ(written[t.dataFrames + 1], (platform::HidReport{0x01, 0x7F, 6}));
    EXPECT_EQ(logger.firmwareViolations(), std::vector<std::string>{});

    // A finished transfer clears the session's image length, offset and data while it waits for
    // the logger's restart.
    EXPECT_EQ(session.updateState.load(), UpdateState::AwaitingRestart);
    EXPECT_EQ(session.imageLength.load(), 0u);
    EXPECT_EQ(session.imageOffset.load(), 0u);
    EXPECT_TRUE(session.imageData.empty());
    EXPECT_EQ(buttonAfterFrame.back(), "正在更新固件");
    EXPECT_GE(controls.control(ids::WriteButton).invalidations, 1);
    EXPECT_TRUE(messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(
    FirmwareFrames, WholeTransfer,
    ::testing::Values(Transfer{"Model98", Logger(0x4068, 98, 160), FirmwareModel::Model98, 1116, 24},
                      Transfer{"Bit7", Logger(0x4065, 0x80, 131), FirmwareModel::ModelBit7, 1107, 16}),
    testing::CaseName());

TEST_F(FirmwareFrames, ProgressShowsFromTheTwelfthFrameOnAndEndsAt99) {
    ASSERT_TRUE(update.StartFirmwareUpdate(Logger(0x4001, 7, 160)));
    AcknowledgeUntilRestart();

    // buttonAfterFrame[i] is the text once i + 1 frames have gone.
    for (std::size_t i = 0; i < 11; ++i) {
        // The first eleven frames leave the Ready caption as it was.
        EXPECT_EQ(buttonAfterFrame[i], "写入配置(HID)") << "after frame " << i + 1;
    }
    EXPECT_EQ(buttonAfterFrame[11], "升级中(01%)");
    EXPECT_EQ(buttonAfterFrame[1115], "升级中(99%)");  // the last data frame
    EXPECT_EQ(buttonAfterFrame[1116], "升级中(99%)");  // the empty data frame changes nothing
    std::vector<std::string> shown;
    for (const std::string& text : buttonAfterFrame) {
        if (shown.empty() || shown.back() != text) {
            shown.push_back(text);
        }
    }
    // One Ready caption, then 01% through 99% once each, then the restart caption; as shown[0] is
    // the Ready caption, shown[k] reads k%.
    ASSERT_EQ(shown.size(), 1 + 99 + 1);
    EXPECT_EQ(shown[50], "升级中(50%)");
}

TEST_F(FirmwareFrames, TheEnglishWindowShowsTheProgressInEnglish) {
    controls.select(ids::WindowLanguageCombo, 1);
    ASSERT_TRUE(update.StartFirmwareUpdate(Logger(0x4001, 7, 160)));
    AcknowledgeUntilRestart();

    EXPECT_EQ(buttonAfterFrame[11], "Updating(01%)");
    EXPECT_EQ(buttonAfterFrame[1115], "Updating(99%)");
    EXPECT_EQ(buttonAfterFrame.back(), "Updating firmware");
}

TEST_F(FirmwareFrames, AFrameWrittenAgainIsTheSameFrame) {
    ASSERT_TRUE(update.StartFirmwareUpdate(Logger(0x4001, 4, 131)));
    // Start wrote the frame at offset 0; this writes the one at 56, and the two calls with true
    // write that same frame again.
    update.SendFirmwareFrame(false);
    update.SendFirmwareFrame(true);
    update.SendFirmwareFrame(true);

    ASSERT_EQ(Written().size(), 4u);
    EXPECT_EQ(sim::DecodeFrame(Written()[1]).offset, 56u);
    EXPECT_EQ(Written()[2], Written()[1]);
    EXPECT_EQ(Written()[3], Written()[1]);
    // The session offset already points past the frame last written (56 + 56 = 112), and a repeat
    // neither moves it nor changes the frame.
    EXPECT_EQ(session.imageOffset.load(), 112u);
}

struct Declined {
    const char* what;
    friend void PrintTo(const Declined& tested, std::ostream* out) { *out << tested.what; }
    DeviceInfo logger;
};

class DeclinedUpdate : public FirmwareFrames, public ::testing::WithParamInterface<Declined> {};

TEST_P(DeclinedUpdate, SendsNothingAndLetsTheWriteGoAhead) {
    // A declined update returns false with nothing written and no message, so the caller goes on
    // to the settings write.
    EXPECT_FALSE(update.StartFirmwareUpdate(GetParam().logger));
    EXPECT_TRUE(Written().empty());
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(session.updateState.load(), UpdateState::Idle);
    EXPECT_EQ(session.imageLength.load(), 0u);
    EXPECT_TRUE(controls.isEnabled(ids::WriteButton));
}

INSTANTIATE_TEST_SUITE_P(FirmwareFrames, DeclinedUpdate,
                         ::testing::Values(Declined{"Model98Current", Logger(0x4069, 98, 160)},
                                           Declined{"Model7Newer", Logger(0x40FF, 7, 160)},
                                           Declined{"Model4Current", Logger(0x4069, 4, 131)},
                                           Declined{"Bit7Current", Logger(0x4066, 0x80, 131)},
                                           Declined{"Bit7Newer", Logger(0x4067, 0x80, 131)},
                                           Declined{"OtherFamily", Logger(0x3001, 98, 160)},
                                           Declined{"NotAnUpdatableModel", Logger(0x4001, 9, 160)}),
                         testing::CaseName());

TEST_F(FirmwareFrames, NoImageFileMeansNoUpdate) {
    // Only the Model4 file is removed and the images reloaded from the folder, so a model-4 logger
    // then finds no image and is declined without a message.
    std::filesystem::remove(folder.path() / KindOf(FirmwareModel::Model4).fileName);
    images = FirmwareImages::Load({folder.path()});
    EXPECT_FALSE(update.StartFirmwareUpdate(Logger(0x4001, 4, 131)));
    EXPECT_TRUE(Written().empty());
    EXPECT_TRUE(messages.shown.empty());
}

struct Mismatch {
    const char* what;
    friend void PrintTo(const Mismatch& tested, std::ostream* out) { *out << tested.what; }
    std::uint8_t model;
    std::uint8_t hardwareCode;
    std::uint8_t deviceType;
};

class ModelMismatch : public FirmwareFrames, public ::testing::WithParamInterface<Mismatch> {};

TEST_P(ModelMismatch, SaysSoAndLetsTheWriteGoAhead) {
    DeviceInfo info = Logger(0x4001, GetParam().model, GetParam().deviceType);
    info.hardwareCode = GetParam().hardwareCode;

    // A mismatch also returns false, but unlike a decline it shows the mismatch message once.
    EXPECT_FALSE(update.StartFirmwareUpdate(info));

    EXPECT_EQ(messages.texts(), std::vector<std::string>{"固件PID/VID不匹配!"});
    EXPECT_TRUE(Written().empty());
    EXPECT_EQ(session.updateState.load(), UpdateState::Idle);
    EXPECT_EQ(session.imageLength.load(), 0u);
    EXPECT_TRUE(session.imageData.empty());
}

INSTANTIATE_TEST_SUITE_P(FirmwareFrames, ModelMismatch,
                         ::testing::Values(Mismatch{"Bit7OnType160", 0x80, 0x00, 160},
                                           Mismatch{"HardwareCodeOn98", 98, 0x01, 160},
                                           Mismatch{"HardwareCodeOn4", 4, 0xFF, 131}),
                         testing::CaseName());

TEST_F(FirmwareFrames, TwoLoggersWithNothingDueLetTheWriteGoAhead) {
    // With two loggers counted and current firmware, the start is declined without a message.
    session.loggerCount.store(2);
    EXPECT_FALSE(update.StartFirmwareUpdate(Logger(0x4069, 98, 160)));
    EXPECT_TRUE(messages.shown.empty());
}

TEST_F(FirmwareFrames, ARequestDuringAnUpdateStartsNothing) {
    ASSERT_TRUE(update.StartFirmwareUpdate(Logger(0x4001, 98, 160)));
    const std::uint32_t offset = session.imageOffset.load();
    // A second start during a transfer returns true as if it were running, yet writes no second
    // frame and leaves the offset where it was.
    EXPECT_TRUE(update.StartFirmwareUpdate(Logger(0x4001, 98, 160)));
    EXPECT_EQ(Written().size(), 1u);
    EXPECT_EQ(session.imageOffset.load(), offset);
}

}  // namespace
}  // namespace lc
