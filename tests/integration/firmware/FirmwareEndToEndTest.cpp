#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "sim/BlockFields.h"
#include "sim/LoggerPresets.h"
#include "tests/integration/WindowOnBus.h"
#include "tests/integration/firmware/TestImages.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

using namespace std::chrono_literals;

// The link's bounds scaled down, so that a wait reaches its end within a test: a silent firmware
// frame is written again after 200 ms, a request ends after 1 s, the wait for a logger's restart
// after 3 s (the virtual logger is back within 100 ms unless told otherwise).
LinkTiming QuickTiming() {
    LinkTiming timing;
    timing.firmwareFramePace = 200ms;
    timing.requestBound = 1s;
    timing.restartBound = 3s;
    return timing;
}

// The whole tool carrying every image.
class FirmwareEndToEnd : public ::testing::Test {
  protected:
    FirmwareEndToEnd() { tool.timer.fire(); }

    std::string Button() const { return tool.text(ids::WriteButton); }
    UpdateState State() const { return tool.window.state().session.updateState.load(); }

    // A model-98 logger one version behind the image, shown and ready for the write.
    sim::VirtualLogger& plugInOlderLogger(std::uint8_t hardwareCode = 0x00,
                                          const std::string& ready = "写入配置(HID)") {
        sim::LoggerDescription description = sim::OlderFirmwareLogger();
        description.block[sim::field::HardwareCode] = hardwareCode;
        return plugIn(description, ready);
    }

    sim::VirtualLogger& plugIn(sim::LoggerDescription description,
                               const std::string& ready = "写入配置(HID)") {
        if (description.restartDelay != NeverBack) {
            description.restartDelay = 100ms;
        }
        sim::VirtualLogger& logger = tool.bus.plugIn(std::move(description));
        EXPECT_TRUE(tool.runWindowUntil([&] { return Button() == ready; }));
        return logger;
    }

    // Presses the write button and lets the window run until the logger has its closing frame.
    void pressWriteAndAwaitTheRestart() {
        ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
        tool.timer.fire();
        ASSERT_TRUE(tool.runWindowUntil([&] { return State() == UpdateState::AwaitingRestart; }));
    }

    // Longer than any test waits.
    static constexpr std::chrono::milliseconds NeverBack = std::chrono::hours(1);

    testing::TemporaryFolder folder;
    testing::WindowOnBus tool{testing::SupplyEveryImage(folder), QuickTiming()};
};

// The stored interval, in seconds.
std::uint32_t IntervalStored(const sim::VirtualLogger& logger) {
    const sim::LoggerBlock block = logger.block();
    return sim::GetLe16(block, sim::field::IntervalSeconds) |
           static_cast<std::uint32_t>(sim::GetLe16(block, sim::field::IntervalSeconds + 2)) << 16;
}

// On a fresh tool in this window language, a model-98 logger one version behind the image, read and
// ready for the write; back from a restart after restartDelay.
sim::VirtualLogger& PlugInOlderLoggerInLanguage(testing::WindowOnBus& tool, int windowLanguage,
                                                std::chrono::milliseconds restartDelay) {
    tool.timer.fire();
    EXPECT_TRUE(tool.controls.userSelect(ids::WindowLanguageCombo, windowLanguage));
    sim::LoggerDescription description = sim::OlderFirmwareLogger();
    description.restartDelay = restartDelay;
    sim::VirtualLogger& logger = tool.bus.plugIn(description);
    EXPECT_TRUE(tool.runWindowUntil([&] { return tool.controls.isEnabled(ids::WriteButton); }));
    return logger;
}

TEST_F(FirmwareEndToEnd, OnePressUpdatesTheFirmwareThenWritesTheSettingsOnceTheLoggerIsBack) {
    const sim::VirtualLogger& logger = plugInOlderLogger();

    ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
    tool.timer.fire();
    EXPECT_EQ(tool.window.state().session.updateState.load(), UpdateState::Transferring);
    EXPECT_FALSE(tool.controls.isEnabled(ids::WriteButton));
    EXPECT_EQ(tool.timer.periodMs(), 50);
    tool.timer.fire();
    EXPECT_EQ(tool.timer.periodMs(), 100);

    std::vector<std::string> captions;
    ASSERT_TRUE(tool.runWindowUntil([&] {
        if (captions.empty() || captions.back() != Button()) {
            captions.push_back(Button());
        }
        return testing::CommandsReceived(logger, 0x94) == 1;
    }));

    EXPECT_EQ(logger.receivedImage(), testing::ImageBytes(KindOf(FirmwareModel::Model98)));
    EXPECT_EQ(logger.firmwareViolations(), std::vector<std::string>{});
    EXPECT_EQ(sim::GetFirmwareVersion(logger.block()), 0x4069);
    // The settings go to the restarted logger, after the closing frame, without a second press.
    const std::vector<platform::HidReport> reports = logger.receivedReports();
    const auto closing =
        std::ranges::find_if(reports, [](const platform::HidReport& r) { return r[1] == 0x7F; });
    const auto store =
        std::ranges::find_if(reports, [](const platform::HidReport& r) { return r[1] == 0x94; });
    EXPECT_LT(closing, store);
    EXPECT_EQ(testing::CommandsReceived(logger, 0x7F), 1);
    EXPECT_EQ(tool.window.state().session.updateState.load(), UpdateState::Idle);
    EXPECT_EQ(Button(), "配置中...");
    EXPECT_TRUE(tool.messages.shown.empty());
    // The restart caption stays on show while the logger is away, until the write takes the button.
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(captions[captions.size() - 2], "正在更新固件");
}

// The English window's update speaks English on the button (its progress is counted frame by frame in
// the frames' own tests) and in its refusals.
TEST_F(FirmwareEndToEnd, InTheEnglishWindowTheUpdateSpeaksEnglish) {
    tool.controls.select(ids::WindowLanguageCombo, 1);
    const sim::VirtualLogger& logger = plugInOlderLogger(0x00, "Write Configuring(HID)");

    ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
    tool.timer.fire();
    std::vector<std::string> captions;
    ASSERT_TRUE(tool.runWindowUntil([&] {
        if (captions.empty() || captions.back() != Button()) {
            captions.push_back(Button());
        }
        return testing::CommandsReceived(logger, 0x94) == 1;
    }));
    ASSERT_GE(captions.size(), 2u);
    EXPECT_EQ(captions[captions.size() - 2], "Updating firmware");
    EXPECT_TRUE(std::ranges::none_of(captions, [](const std::string& c) { return c.starts_with("升级中"); }));
}

TEST_F(FirmwareEndToEnd, InTheEnglishWindowAnImageForOtherHardwareIsRefusedInEnglish) {
    tool.controls.select(ids::WindowLanguageCombo, 1);
    const sim::VirtualLogger& logger = plugInOlderLogger(0x01, "Write Configuring(HID)");

    ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
    tool.timer.fire();
    ASSERT_TRUE(tool.runWindowUntil([&] { return testing::CommandsReceived(logger, 0x94) == 1; }));
    EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{"Firmware PID/VID mismatch!"});
}

// An update that does not take costs one transfer, not a loop of them: the technician is told once,
// in the window language, and the logger gets the settings of the press with its old firmware.
TEST(FirmwareThatDoesNotTake, OneTransferOneMessageThenTheSettingsAreWritten) {
    struct Case {
        int windowLanguage;
        const char* message;
    };
    const Case cases[] = {
        {0, "固件升级未生效,记录仪仍报告旧版本固件。\n配置照常写入,固件保持不变。"},
        {1,
         "The firmware update did not take: the logger still reports its older firmware.\n"
         "Its settings are written all the same; its firmware stays as it was."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        testing::TemporaryFolder images;
        testing::WindowOnBus tool{testing::SupplyEveryImage(images), QuickTiming()};
        sim::VirtualLogger& logger = PlugInOlderLoggerInLanguage(tool, c.windowLanguage, 100ms);
        logger.keepFirmwareAtRestarts(100);
        ASSERT_TRUE(tool.controls.userType(ids::IntervalEdit, u"7"));

        ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
        tool.timer.fire();
        ASSERT_TRUE(tool.runWindowUntil([&] { return testing::CommandsReceived(logger, 0x94) == 1; }));
        for (int tick = 0; tick < 10; ++tick) {
            tool.timer.fire();
        }

        EXPECT_EQ(testing::CommandsReceived(logger, 0x7F), 1);
        EXPECT_EQ(sim::GetFirmwareVersion(logger.block()), 0x4068);
        EXPECT_EQ(logger.firmwareViolations(), std::vector<std::string>{});
        EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(IntervalStored(logger), 420u);
        EXPECT_EQ(tool.window.state().session.updateState.load(), UpdateState::Idle);
        EXPECT_EQ(tool.text(ids::WriteButton), c.windowLanguage == 0 ? "配置中..." : "Configuring...");
    }
}

// The restart leaves the duration line at its bare caption; the updated logger, taken back with the
// lock box checked, has its duration shown again and its threshold edits ruled by the lock.
TEST_F(FirmwareEndToEnd, ALoggerUpdatedWithTheLockBoxCheckedShowsItsDurationAgain) {
    const sim::VirtualLogger& logger = plugInOlderLogger();
    tool.timer.fire();
    const std::string duration = tool.text(ids::DurationDisplay);
    ASSERT_TRUE(duration.starts_with("最大记录时长:") && duration != "最大记录时长:") << duration;
    ASSERT_TRUE(tool.controls.userClick(ids::LockBox));
    tool.timer.fire();
    ASSERT_TRUE(tool.controls.isChecked(ids::LockBox));

    ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
    tool.timer.fire();
    bool bareCaptionShown = false;
    ASSERT_TRUE(tool.runWindowUntil([&] {
        bareCaptionShown = bareCaptionShown || tool.text(ids::DurationDisplay) == "最大记录时长:";
        return testing::CommandsReceived(logger, 0x94) == 1;
    }));
    ASSERT_TRUE(bareCaptionShown);
    EXPECT_TRUE(tool.runWindowUntil([&] { return tool.text(ids::DurationDisplay) == duration; }))
        << tool.text(ids::DurationDisplay);
    EXPECT_EQ(sim::GetFirmwareVersion(logger.block()), 0x4069);
    for (const platform::ControlId id :
         {ids::HighTempEdit, ids::LowTempEdit, ids::HighHumidityEdit, ids::LowHumidityEdit}) {
        EXPECT_FALSE(tool.controls.isEnabled(id)) << id;
    }
    EXPECT_TRUE(tool.messages.shown.empty());
}

TEST_F(FirmwareEndToEnd, AnImageForOtherHardwareIsRefusedAndTheSettingsAreWrittenAsTheyAre) {
    const sim::VirtualLogger& logger = plugInOlderLogger(0x01);

    ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
    tool.timer.fire();
    ASSERT_TRUE(tool.runWindowUntil([&] { return testing::CommandsReceived(logger, 0x94) == 1; }));

    EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{"固件PID/VID不匹配!"});
    EXPECT_EQ(testing::CommandsReceived(logger, 0x93), 0);
    EXPECT_EQ(sim::GetFirmwareVersion(logger.block()), 0x4068);
    EXPECT_EQ(Button(), "配置中...");
}

TEST_F(FirmwareEndToEnd, PulledOutDuringTheTransferTheToolSaysSoAndTakesTheLoggerAgain) {
    sim::VirtualLogger& logger = plugInOlderLogger();
    logger.leaveAtRequest(200);

    ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
    tool.timer.fire();
    ASSERT_TRUE(tool.runWindowUntil([&] { return Button() == "请插入设备"; }));
    EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{"升级中断,请确保设备连接良好!"});
    EXPECT_EQ(tool.window.state().session.updateState.load(), UpdateState::Idle);

    tool.bus.plugBackIn(logger);
    EXPECT_TRUE(tool.runWindowUntil([&] { return Button() == "写入配置(HID)"; }));
    EXPECT_TRUE(tool.controls.isEnabled(ids::WriteButton));
    EXPECT_EQ(testing::CommandsReceived(logger, 0x94), 0);
}

// What the technician typed before pressing the button is what the updated logger stores: the form is
// checked and held at the press, the re-read after the restart leaves it alone, and what is typed
// while the firmware goes is not written.
TEST_F(FirmwareEndToEnd, TheSettingsOnTheFormAtThePressAreWhatTheUpdatedLoggerStores) {
    const sim::VirtualLogger& logger = plugInOlderLogger();
    ASSERT_EQ(IntervalStored(logger), 600u);
    ASSERT_TRUE(tool.controls.userType(ids::IntervalEdit, u"7"));
    ASSERT_TRUE(tool.controls.userType(ids::DeviceNameEdit, u"Freezer 7"));

    ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
    tool.timer.fire();
    ASSERT_EQ(State(), UpdateState::Transferring);
    ASSERT_TRUE(tool.controls.userType(ids::IntervalEdit, u"9"));
    ASSERT_TRUE(tool.runWindowUntil([&] { return testing::CommandsReceived(logger, 0x94) == 1; }));

    EXPECT_EQ(sim::GetFirmwareVersion(logger.block()), 0x4069);
    EXPECT_EQ(IntervalStored(logger), 420u);
    const std::vector<std::uint8_t> name = logger.itemValue(0x15).value_or(std::vector<std::uint8_t>{});
    EXPECT_EQ(std::string(name.begin(), std::find(name.begin(), name.end(), 0)), "Freezer 7");
    // The form keeps what the technician typed; the restarted logger's stored settings did not come back.
    EXPECT_EQ(tool.text(ids::IntervalEdit), "9");
    EXPECT_EQ(tool.text(ids::DeviceNameEdit), "Freezer 7");
    EXPECT_TRUE(tool.messages.shown.empty());
}

TEST_F(FirmwareEndToEnd, AFormThatIsRefusedSendsNoFirmwareEither) {
    const sim::VirtualLogger& logger = plugInOlderLogger();
    ASSERT_TRUE(tool.controls.userType(ids::IntervalEdit, u"2000"));

    ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
    tool.timer.fire();
    tool.timer.fire();

    EXPECT_EQ(tool.messages.shown.size(), 1u);
    EXPECT_EQ(testing::CommandsReceived(logger, 0x93), 0);
    EXPECT_EQ(State(), UpdateState::Idle);
    EXPECT_EQ(Button(), "写入配置(HID)");
    EXPECT_TRUE(tool.controls.isEnabled(ids::WriteButton));
}

// A second logger plugged in while the first restarts is not the updated one: it gets nothing and
// is shown as any logger that arrives.
TEST_F(FirmwareEndToEnd, AnotherLoggerPluggedInDuringTheRestartGetsNoWriteAndShowsItsOwnSettings) {
    sim::LoggerDescription away = sim::OlderFirmwareLogger();
    away.restartDelay = NeverBack;
    const sim::VirtualLogger& updated = plugIn(away);
    pressWriteAndAwaitTheRestart();

    const sim::VirtualLogger& other = tool.bus.plugIn(sim::HumidityOnlyLogger());
    ASSERT_TRUE(tool.runWindowUntil([&] { return Button() == "写入配置(HID)"; })) << Button();

    EXPECT_EQ(State(), UpdateState::Idle);
    EXPECT_TRUE(tool.controls.isEnabled(ids::WriteButton));
    EXPECT_EQ(tool.text(ids::DeviceIdEdit), "RH-000042");
    EXPECT_EQ(tool.text(ids::DeviceNameEdit), "Store RH Logger");
    for (int tick = 0; tick < 5; ++tick) {
        tool.timer.fire();
    }
    EXPECT_EQ(testing::CommandsReceived(other, 0x91), static_cast<long>(other.receivedReports().size()));
    EXPECT_EQ(testing::CommandsReceived(updated, 0x94), 0);
    EXPECT_TRUE(tool.messages.shown.empty());
}

// The wait for the restart has an end: a logger that does not come back, or comes back and cannot be
// read, is given up with the interruption message in the window language, and the window asks for
// a logger.
TEST_F(FirmwareEndToEnd, AnUpdatedLoggerNotBackAndReadInTimeIsGivenUpWithTheInterruptionMessage) {
    struct Case {
        const char* name;
        int windowLanguage;
        bool comesBack;  // and then swallows its first reply
        const char* message;
    };
    const Case cases[] = {
        {"never back, Chinese window", 0, false, "升级中断,请确保设备连接良好!"},
        {"never back, English window", 1, false, "Update interrupt,please keep the device connected!"},
        {"back, its first reply lost", 0, true, "升级中断,请确保设备连接良好!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TemporaryFolder images;
        testing::WindowOnBus fresh{testing::SupplyEveryImage(images), QuickTiming()};
        sim::VirtualLogger& logger =
            PlugInOlderLoggerInLanguage(fresh, c.windowLanguage, c.comesBack ? 500ms : NeverBack);

        ASSERT_TRUE(fresh.controls.userClick(ids::WriteButton));
        fresh.timer.fire();
        ASSERT_TRUE(fresh.runWindowUntil(
            [&] { return fresh.window.state().session.updateState.load() == UpdateState::AwaitingRestart; }));
        const auto closing = std::chrono::steady_clock::now();
        if (c.comesBack) {
            logger.swallowReplies(1);
        }
        ASSERT_TRUE(fresh.runWindowUntil([&] { return !fresh.messages.shown.empty(); }));

        EXPECT_LT(std::chrono::steady_clock::now() - closing, QuickTiming().restartBound + 2s);
        EXPECT_EQ(fresh.messages.texts(), std::vector<std::string>{c.message});
        EXPECT_EQ(fresh.window.state().session.updateState.load(), UpdateState::Idle);
        EXPECT_EQ(fresh.text(ids::WriteButton),
                  c.windowLanguage == 0 ? "请插入设备" : "Please connect the device");
        EXPECT_FALSE(fresh.controls.isEnabled(ids::WriteButton));
        EXPECT_EQ(fresh.window.state().writeReady, 0);
        EXPECT_EQ(testing::CommandsReceived(logger, 0x94), 0);
    }
}

// A closing frame that does not reach the logger is written again, as a data frame is; the logger
// then restarts and takes its settings.
TEST_F(FirmwareEndToEnd, AClosingFrameWhoseWriteFailsIsWrittenAgainAndTheWriteFollows) {
    sim::VirtualLogger& logger = plugInOlderLogger();
    logger.refuseCommand(0x7F, 1);

    ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
    tool.timer.fire();
    ASSERT_TRUE(tool.runWindowUntil([&] { return testing::CommandsReceived(logger, 0x94) == 1; }))
        << Button();

    EXPECT_EQ(testing::CommandsReceived(logger, 0x7F), 1);
    EXPECT_EQ(sim::GetFirmwareVersion(logger.block()), 0x4069);
    EXPECT_EQ(Button(), "配置中...");
    EXPECT_TRUE(tool.messages.shown.empty());
}

// A logger that comes back and is refused by the calibration gate (its calibration ran out while it
// restarted) ends the wait: the gate's message, no write, and the window asks for a logger.
TEST_F(FirmwareEndToEnd, AnUpdatedLoggerRefusedByAGateOnItsReturnEndsTheWait) {
    sim::LoggerDescription model4 = sim::CalibratedModel4Logger();
    model4.block[sim::field::CapabilityFlags] |= 0x0C;  // takes image C
    const sim::VirtualLogger& logger = plugIn(model4);
    pressWriteAndAwaitTheRestart();
    tool.clock.time = {2036, 1, 5, 10, 15, 0};

    ASSERT_TRUE(tool.runWindowUntil([&] { return State() == UpdateState::Idle; }));
    tool.timer.fire();

    EXPECT_EQ(tool.messages.texts(),
              std::vector<std::string>{"校准数据已经过期,\r\n请将设备发回厂家重新校准!"});
    EXPECT_EQ(sim::GetFirmwareVersion(logger.block()), 0x4069);
    EXPECT_EQ(testing::CommandsReceived(logger, 0x94), 0);
    EXPECT_EQ(Button(), "请插入设备");
    EXPECT_FALSE(tool.controls.isEnabled(ids::WriteButton));
}

}  // namespace
}  // namespace lc
