/*
 * Tests the window's periodic tick and its control handlers through ToolUnderTest. The first tick
 * sets the no-logger texts in the window language and starts the timer at 50 ms. Handlers only
 * record change bits for a later tick. With no logger plugged in, the tick drops an interrupted
 * packet with a message, yet leaves the button alone while a firmware update awaits its restart.
 * During a transfer the tick slows to 100 ms, and a removal ends the transfer, restoring the 50 ms
 * period within that same tick.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "sim/LoggerPresets.h"
#include "tests/app/ToolUnderTest.h"
#include "vocabulary/ControlIds.h"

namespace lc::testing {
namespace {

TEST(FirstTick, AsksForALoggerOnADisabledButton) {
    ToolUnderTest tool;
    tool.tick();
    EXPECT_EQ(tool.text(ids::WriteButton), "请插入设备");
    EXPECT_FALSE(tool.controls.isEnabled(ids::WriteButton));
    EXPECT_EQ(tool.text(ids::DurationDisplay), "最大记录时长:");
    EXPECT_EQ(tool.state().writeReady, 0);
    EXPECT_TRUE(tool.messages.shown.empty());
    EXPECT_TRUE(tool.timer.running());
    EXPECT_EQ(tool.timer.periodMs(), 50);
}

TEST(FirstTick, SpeaksTheWindowLanguage) {
    ToolUnderTest tool;
    tool.controls.userSelect(ids::WindowLanguageCombo, 1);
    tool.tick();
    EXPECT_EQ(tool.text(ids::WriteButton), "Please connect the device");
    EXPECT_EQ(tool.text(ids::DurationDisplay), "Lasting Days:");
}

// Each case starts from a fresh tool and compares the whole change word, so a handler that sets an
// extra bit fails too; channel and alert box share 0x004, while auto start and push delete set no
// bit.
TEST(Handlers, OnlyRecordWhatChangedForTheNextTick) {
    enum class Action { Click, Select, Type };
    struct Case {
        const char* action;
        Action how;
        platform::ControlId id;
        int selection;
        // The word's bits themselves, not their names: two kinds of work swapped would pass a test
        // that names them.
        std::uint32_t bits;
    };
    const Case cases[] = {
        {"write button", Action::Click, ids::WriteButton, 0, 0x200},
        {"zone", Action::Select, ids::ZoneCombo, 3, 0x001},
        {"date format", Action::Select, ids::DateFormatCombo, 0, 0x002},
        {"channel", Action::Select, ids::ChannelCombo, 1, 0x004},
        {"alert box", Action::Click, ids::AlertBox, 0, 0x004},
        {"unit", Action::Select, ids::UnitCombo, 1, 0x008},
        {"report language", Action::Select, ids::ReportLanguageCombo, 0, 0x080},
        {"lock box", Action::Click, ids::LockBox, 0, 0x100},
        {"high temperature", Action::Type, ids::HighTempEdit, 0, 0x010},
        {"low temperature", Action::Type, ids::LowTempEdit, 0, 0x020},
        {"sampling interval", Action::Type, ids::IntervalEdit, 0, 0x400},
        {"auto start", Action::Click, ids::AutoStartBox, 0, 0},
        {"push delete", Action::Click, ids::PushDeleteBox, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        ToolUnderTest tool;
        tool.controls.enable(ids::WriteButton, true);
        if (c.id == ids::IntervalEdit) {
            // The sampling interval tells a duration only of a logger that is there.
            tool.plugInAndTake(sim::DemoLogger());
            tool.state().changeFlags.bits = 0;  // the clock step's own request to show the date
        }
        // Every user action must report success, or the case stops before its bits are compared.
        switch (c.how) {
            case Action::Click:
                ASSERT_TRUE(tool.controls.userClick(c.id));
                break;
            case Action::Select:
                ASSERT_TRUE(tool.controls.userSelect(c.id, c.selection));
                break;
            case Action::Type:
                ASSERT_TRUE(tool.controls.userType(c.id, u"7"));
                break;
        }
        EXPECT_EQ(tool.state().changeFlags.bits, c.bits);
    }
}

TEST(NoLoggerReset, TellsOfAnInterruptedPacketAndDropsIt) {
    ToolUnderTest tool;
    // A ready packet of 120 used bytes with no logger present makes the tick report an interrupted
    // write.
    tool.state().configPacket.writeStage = WriteStage::PacketReady;
    tool.state().configPacket.usedLength = 120;
    bool timerRanDuringMessage = true;
    // whileShown records whether the timer ran while the message was up: the tick must stop it for
    // the message and start it again afterwards.
    tool.messages.whileShown = [&](const std::u16string&) { timerRanDuringMessage = tool.timer.running(); };
    tool.tick();
    ASSERT_EQ(tool.messages.texts(), std::vector<std::string>{"配置中断,请确保设备连接良好!"});
    EXPECT_FALSE(timerRanDuringMessage);
    EXPECT_EQ(tool.state().configPacket.writeStage, WriteStage::NoPacket);
    EXPECT_EQ(tool.state().configPacket.usedLength, 0);
    EXPECT_TRUE(tool.timer.running());
}

// While an update awaits the logger's restart, a Removed event is consumed (linkEvent back to
// None) but the button's progress text and writeReady 1 are left untouched.
TEST(NoLoggerReset, LeavesTheButtonToAFirmwareUpdate) {
    ToolUnderTest tool;
    tool.tick();
    tool.controls.setText(ids::WriteButton, u"升级中 40%");
    tool.state().writeReady = 1;
    tool.state().session.updateState.store(UpdateState::AwaitingRestart);
    tool.state().session.linkEvent.store(LinkEvent::Removed);
    tool.tick();
    EXPECT_EQ(tool.text(ids::WriteButton), "升级中 40%");
    EXPECT_EQ(tool.state().writeReady, 1);
    EXPECT_EQ(tool.state().session.linkEvent.load(), LinkEvent::None);
}

// A transfer under way with writeHandle 7 set makes the tick switch to the 100 ms period; the lock
// click's ApplyLock bit is still set after the tick, and BrandEdit stays enabled.
TEST(Tick, WaitsOutAFirmwareTransferAtTheSlowerPeriod) {
    ToolUnderTest tool;
    tool.tick();
    tool.state().session.updateState.store(UpdateState::Transferring);
    tool.state().session.writeHandle.store(7);
    tool.controls.userClick(ids::LockBox);
    tool.tick();
    EXPECT_EQ(tool.timer.periodMs(), 100);
    EXPECT_TRUE(tool.state().changeFlags.isSet(change::ApplyLock));
    EXPECT_TRUE(tool.controls.isEnabled(ids::BrandEdit));
}

// A removal during a transfer of 4096 bytes at offset 1024 ends it: one English message, the state
// back to Idle, and length and offset both reset to 0.
TEST(Tick, EndsATransferWhoseLoggerWentAway) {
    ToolUnderTest tool;
    tool.controls.userSelect(ids::WindowLanguageCombo, 1);
    tool.tick();
    DeviceSession& session = tool.state().session;
    session.updateState.store(UpdateState::Transferring);
    session.imageLength.store(4096);
    session.imageOffset.store(1024);
    session.linkEvent.store(LinkEvent::Removed);
    tool.tick();
    EXPECT_EQ(tool.messages.texts(),
              std::vector<std::string>{"Update interrupt,please keep the device connected!"});
    EXPECT_EQ(session.updateState.load(), UpdateState::Idle);
    EXPECT_EQ(session.imageLength.load(), 0u);
    EXPECT_EQ(session.imageOffset.load(), 0u);
    // The removal is handled in the same tick, now that no update is under way.
    EXPECT_EQ(tool.text(ids::WriteButton), "Please connect the device");
    EXPECT_EQ(tool.timer.periodMs(), 50);
}

}  // namespace
}  // namespace lc::testing
