/*
 * Tests what a click on the write button does while the demo logger is shown. A valid form is sent
 * within the same tick, ending in exactly one 0x94 store command, and the button then waits,
 * disabled, for removal. A logger that leaves mid-write or just before the store command yields
 * one send-failure message and no second one at removal. Two clicks in one tick make one write,
 * and a packet the builder refuses or a refused field leaves the button offering the write.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/LoggerPresets.h"
#include "tests/app/ToolUnderTest.h"
#include "vocabulary/ControlIds.h"

namespace lc::testing {
namespace {

// The demonstration logger shown, the button offering the write.
struct ReadyLogger : ::testing::Test {
    // The fixture ticks once, then plugs in the demo logger, before each test body runs.
    ReadyLogger() : logger(plugIn()) {}

    sim::VirtualLogger& plugIn() {
        tool.tick();
        return tool.plugInAndTake(sim::DemoLogger());
    }

    // Counts the reports received carrying command 0x94, the logger's store command.
    long storeCommandsReceived() const { return CommandsReceived(logger, 0x94); }

    // tool is declared before logger, so it is built before the constructor's plugIn() uses it;
    // swapping these members would tick an unbuilt tool.
    ToolUnderTest tool;
    sim::VirtualLogger& logger;
};

TEST_F(ReadyLogger, AValidFormIsWrittenInTheSameTickAndTheButtonWaitsForRemoval) {
    tool.controls.userType(ids::DeviceNameEdit, u"Cold room 3");
    ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
    // The tick that sees the click builds and sends the whole packet: the store command has
    // arrived and the packet is back at NoPacket when it returns.
    tool.tick();
    EXPECT_EQ(storeCommandsReceived(), 1);
    EXPECT_EQ(tool.text(ids::WriteButton), "配置中...");
    EXPECT_FALSE(tool.controls.isEnabled(ids::WriteButton));
    EXPECT_EQ(tool.state().configPacket.writeStage, WriteStage::NoPacket);
    tool.tick();
    EXPECT_EQ(tool.text(ids::WriteButton), "配置中...");

    // Plugged in again, the logger shows what was written.
    tool.unplugAndTake(logger);
    tool.bus.plugBackIn(logger);
    ASSERT_TRUE(tool.noticePosted(LinkEvent::Opened));
    tool.tick();
    EXPECT_EQ(tool.text(ids::DeviceNameEdit), "Cold room 3");
    EXPECT_EQ(tool.text(ids::WriteButton), "写入配置(HID)");
}

TEST_F(ReadyLogger, PulledOutMidWriteTellsOfTheSendFailureAloneAndAsksForALogger) {
    // The fifth request from now goes unanswered and the logger leaves the bus as it arrives.
    logger.leaveAtRequest(5);  // within the custom text
    tool.controls.userClick(ids::WriteButton);
    tool.tick();
    // The Removed notice is posted by the write's tick and handled by the next one.
    ASSERT_TRUE(tool.noticePosted(LinkEvent::Removed));
    tool.tick();
    // The packet went with the failure, so the removal has no interrupted write to tell of.
    EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{"配置失败(命令发送失败)!"});
    EXPECT_EQ(tool.text(ids::WriteButton), "请插入设备");
}

// The logger answers the last item and is gone before the store command: the settings are not
// stored, and the technician is told so in the window language.
TEST(StoreCommand, ThatFindsTheLoggerGoneIsTheSendFailure) {
    struct Case {
        int windowLanguage;
        const char* message;
    };
    for (const Case& c :
         {Case{0, "配置失败(命令发送失败)!"}, Case{1, "Setting failed(Send Command Failed)!"}}) {
        SCOPED_TRACE(c.message);
        ToolUnderTest tool;
        tool.tick();
        ASSERT_TRUE(tool.controls.userSelect(ids::WindowLanguageCombo, c.windowLanguage));
        sim::VirtualLogger& logger = tool.plugInAndTake(sim::DemoLogger());
        // The logger leaves just before the first 0x94 report reaches it, so that write fails and
        // nothing is stored.
        logger.leaveBeforeCommand(0x94);

        ASSERT_TRUE(tool.controls.userClick(ids::WriteButton));
        tool.tick();

        // 0xFF is received once while 0x94 never is, and the message is already shown by the
        // write's tick.
        EXPECT_EQ(CommandsReceived(logger, 0xFF), 1);
        EXPECT_EQ(CommandsReceived(logger, 0x94), 0);
        EXPECT_EQ(tool.messages.texts(), std::vector<std::string>{c.message});
        ASSERT_TRUE(tool.noticePosted(LinkEvent::Removed));
        // The removal tick adds no second message.
        tool.tick();
        EXPECT_EQ(tool.messages.shown.size(), 1u);
    }
}

TEST_F(ReadyLogger, TwoClicksWithinOneTickAreOneWrite) {
    tool.controls.userClick(ids::WriteButton);
    tool.controls.userClick(ids::WriteButton);
    // The second tick confirms that the two clicks were not kept for a later write.
    tool.tick();
    tool.tick();
    EXPECT_EQ(storeCommandsReceived(), 1);
}

TEST_F(ReadyLogger, APacketTheBuilderRefusesLeavesTheButtonOfferingTheWrite) {
    tool.state().configPacket.usedLength = 40;  // the builder overwrites no packet
    tool.controls.userClick(ids::WriteButton);
    tool.tick();
    EXPECT_EQ(storeCommandsReceived(), 0);
    EXPECT_EQ(tool.text(ids::WriteButton), "写入配置(HID)");
    EXPECT_TRUE(tool.controls.isEnabled(ids::WriteButton));
    EXPECT_EQ(tool.state().writeReady, 1);
}

TEST_F(ReadyLogger, ARefusedFieldLeavesTheButtonOfferingTheWrite) {
    tool.controls.userSelect(ids::WindowLanguageCombo, 1);
    // A start delay of 2000 is refused: one message, nothing stored, the English button still
    // offering the write and focus moved to the refused field.
    tool.controls.userType(ids::StartDelayEdit, u"2000");
    tool.controls.userClick(ids::WriteButton);
    tool.tick();
    ASSERT_EQ(tool.messages.shown.size(), 1u);
    EXPECT_EQ(storeCommandsReceived(), 0);
    EXPECT_EQ(tool.text(ids::WriteButton), "Write Configuring(HID)");
    EXPECT_TRUE(tool.controls.isEnabled(ids::WriteButton));
    EXPECT_EQ(tool.state().writeReady, 1);
    EXPECT_EQ(tool.controls.focused(), ids::StartDelayEdit);
}

}  // namespace
}  // namespace lc::testing
