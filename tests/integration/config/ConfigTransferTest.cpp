/*
 * Drives TransferConfigPacket against a simulated logger on a LinkBench and checks which frames
 * the logger received, which messages were shown, and that the packet is discarded after every
 * outcome. The fixture fills a draft, builds a packet with BuildConfigPacket, ties it to the
 * link's opening count at build time, then sends it; framesBefore marks where this write's frames
 * begin in the logger's record, so one fixture can run several writes. StoreAnsweringHid wraps the
 * bus to inject a status reply after the store command, either before the tool looks for an answer
 * or after a delay, to exercise the race between that reply and the tool's read.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "protocol/BuildConfigPacket.h"
#include "protocol/TransferConfigPacket.h"
#include "sim/ReceivedFrame.h"
#include "tests/fakes/FakeControls.h"
#include "tests/link/LinkBench.h"
#include "vocabulary/ControlIds.h"

namespace lc::testing {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps only each decoded frame's command byte, in send order, so a whole transfer compares as one
// byte list.
Bytes Commands(const std::vector<sim::ReceivedFrame>& frames) {
    Bytes commands;
    for (const sim::ReceivedFrame& frame : frames) {
        commands.push_back(frame.command);
    }
    return commands;
}

// The tool's side of the link used by the transfer: the bus, except that the logger answers the store
// command with a status reply, either before the tool looks for an answer (delay nullopt) or after
// the given delay, which may fall while the tool is looking.
class StoreAnsweringHid : public platform::HidAccess {
  public:
    StoreAnsweringHid(LinkBench& bench, sim::VirtualLogger& logger,
                      std::optional<std::chrono::microseconds> delay)
        : bench_(bench), logger_(logger), delay_(delay) {}

    // Every call except write passes straight to the bench's bus.
    std::vector<platform::HidInterfaceInfo> enumerate() override { return bench_.bus.enumerate(); }
    platform::HidHandle openForReading(const std::string& path) override {
        return bench_.bus.openForReading(path);
    }
    platform::HidHandle openForWriting(const std::string& path) override {
        return bench_.bus.openForWriting(path);
    }
    void close(platform::HidHandle handle) override { bench_.bus.close(handle); }
    platform::HidTransfer read(platform::HidHandle handle, platform::HidReport& report,
                               int timeoutMs) override {
        return bench_.bus.read(handle, report, timeoutMs);
    }
    platform::HidTransfer write(platform::HidHandle handle, const platform::HidReport& report,
                                int timeoutMs) override {
        // The report reaches the bus first, so the logger already holds the store command when the
        // injected reply follows.
        const platform::HidTransfer written = bench_.bus.write(handle, report, timeoutMs);
        // Only a report whose second byte is 0x94 gets the injected reply; any other report
        // returns the bus result untouched.
        if (report[1] != 0x94) {
            return written;
        }
        if (!delay_) {
            bench_.bus.sendInputReport(logger_, CommandErrorReply());
            // write does not return until bench_.published() holds, which is the case of the reply
            // arriving before the tool looks.
            while (!bench_.published()) {
                std::this_thread::sleep_for(100us);
            }
        } else {
            // The delayed reply comes from its own thread, so it can land while the transfer is
            // reading; assigning a new jthread to late_ first stops and joins any earlier one.
            late_ = std::jthread([this] {
                std::this_thread::sleep_for(*delay_);
                bench_.bus.sendInputReport(logger_, CommandErrorReply());
            });
        }
        return written;
    }
    bool exists(const std::string& path) override { return bench_.bus.exists(path); }

  private:
    // Status 3 at byte 6 is the value the refusal table maps to the command error message.
    static sim::InputReport CommandErrorReply() {
        sim::InputReport reply = Frame(0x90, 7);
        reply.bytes[6] = 3;
        return reply;
    }

    LinkBench& bench_;
    sim::VirtualLogger& logger_;
    std::optional<std::chrono::microseconds> delay_;
    // Declared last, so it is destroyed first: the delayed thread is joined while delay_, bench_
    // and logger_ are still usable.
    std::jthread late_;
};

class ConfigTransfer : public ::testing::Test {
  protected:
    // bench is declared before logger, so it is constructed first and openLogger can be called on
    // it here.
    ConfigTransfer() : logger(bench.openLogger()) {
        // Language index 0 gives the Chinese messages most tests expect; the refusal table
        // switches to 1 for the English one.
        controls.select(ids::WindowLanguageCombo, 0);
        // The text is 67 characters, so 68 bytes copy its terminator as well.
        std::memcpy(draft.customText.data(),
                    "Keep between 2 and 8 degrees; report every excursion at once to QA.", 68);
        // 11 bytes copy the name without a terminator; the rest of deviceName keeps its default
        // contents.
        std::memcpy(draft.deviceName.data(), "Cold room 3", 11);
        draft.channel = 3;
        draft.intervalMinutes = 10;
        info.firmwareVersion = 0x4069;
        info.deviceType = 0xA0;
    }

    // The tick's write: build the packet for the logger read in the link's latest opening, then send it.
    void write(const Link& link) {
        build();
        send(link);
    }
    void build() {
        ASSERT_TRUE(BuildConfigPacket({draft, thresholds, clock, info, controls.isChecked(ids::AutoStartBox)},
                                      packet));
        // The opening count at build time ties the packet to the logger read then; the tests below
        // show such a packet is not sent after that logger is unplugged, nor to one opened since.
        loggerRead.opening = bench.session.openings.load();
        packet.builtFor = loggerRead;
    }
    void send(const Link& link) {
        // Snapshot of the logger's record before sending, so framesOfThisWrite sees only this
        // transfer even across loop rounds.
        framesBefore = logger.receivedReports().size();
        TransferConfigPacket({link, controls, packet, info, loggerRead});
    }
    void write() { write(bench.link); }

    std::vector<sim::ReceivedFrame> framesOfThisWrite() const {
        const std::vector<platform::HidReport> all = logger.receivedReports();
        return sim::DecodeFrames({all.begin() + static_cast<std::ptrdiff_t>(framesBefore), all.end()});
    }
    std::vector<std::string> messages() const { return bench.messages.texts(); }
    bool packetDiscarded() const {
        // Discarded means back at NoPacket with nothing used; every test checks this whatever the
        // outcome.
        return packet.writeStage == WriteStage::NoPacket && packet.usedLength == 0;
    }

    LinkBench bench;
    sim::VirtualLogger& logger;
    fakes::FakeControls controls;
    ConfigDraft draft;
    AlertThresholds thresholds;
    LoggerClock clock{24, 6, 15, 10, 30, 0};
    DeviceInfo info;
    ConfigPacket packet;
    LoggerTie loggerRead;
    std::size_t framesBefore = 0;
};

// The 32 commands of one complete transfer, in order; 0x19 appears twice because the custom text
// takes two frames. A failed write is recognised by stopping short of this list.
const Bytes NewGenerationCommands{0x49, 0x0D, 0x25, 0x19, 0x19, 0x03, 0x4A, 0x4F, 0x4D, 0x82, 0x0F,
                                  0x06, 0x08, 0x09, 0x0B, 0x2F, 0x31, 0x33, 0x35, 0x37, 0x39, 0x3D,
                                  0x43, 0x44, 0x40, 0x15, 0x2D, 0x27, 0x11, 0x17, 0xFF, 0x94};

TEST_F(ConfigTransfer, EveryItemReachesTheLoggerWhichStoresTheSettings) {
    write();

    const std::vector<sim::ReceivedFrame> frames = framesOfThisWrite();
    EXPECT_EQ(Commands(frames), NewGenerationCommands);
    const Bytes customText(draft.customText.begin(), draft.customText.end());
    // 64 less 58 leaves 6 bytes of framing, so the second frame's 48 carry the remaining 42 bytes
    // of the text, starting at offset 58.
    EXPECT_EQ(frames[3].frameLength, 64);
    EXPECT_EQ(frames[3].offset, 0u);
    EXPECT_EQ(frames[3].payload, Bytes(customText.begin(), customText.begin() + 58));
    EXPECT_EQ(frames[4].frameLength, 48);
    EXPECT_EQ(frames[4].offset, 58u);
    EXPECT_EQ(frames[4].payload, Bytes(customText.begin() + 58, customText.end()));
    // The last two frames, 0xFF and 0x94, are bare 6-byte frames at offset 0.
    for (const sim::ReceivedFrame& closing : {frames[30], frames[31]}) {
        EXPECT_EQ(closing.frameLength, 6) << int{closing.command};
        EXPECT_EQ(closing.offset, 0u) << int{closing.command};
    }
    EXPECT_EQ(logger.itemValue(0x19), customText);
    const sim::LoggerBlock stored = logger.block();
    // The stored block holds the device name from byte 166, compared over the whole deviceName
    // array.
    EXPECT_EQ(0, std::memcmp(&stored[166], draft.deviceName.data(), draft.deviceName.size()));
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(packetDiscarded());
}

TEST_F(ConfigTransfer, ARefusedItemEndsTheWriteWhileOtherStatusesLetItGoOn) {
    struct Case {
        std::uint8_t status;
        int windowLanguage;
        std::size_t framesSent;
        const char* message;
    };
    // Statuses 0 and 1 first: the logger keeps a status once it is given one.
    const Case cases[] = {
        {0, 0, 32, nullptr},         {1, 0, 32, nullptr},    {2, 0, 3, "命令错误!"},
        {3, 1, 3, "Command error!"}, {4, 0, 3, "命令错误!"}, {5, 0, 3, "命令错误!"},
    };
    for (const Case& c : cases) {
        bench.messages.shown.clear();
        // 0x25 is the third command sent, so a status that ends the write leaves exactly 3 frames,
        // as the cases expect.
        logger.setItemStatus(0x25, c.status);
        controls.select(ids::WindowLanguageCombo, c.windowLanguage);
        write();
        const std::vector<sim::ReceivedFrame> frames = framesOfThisWrite();
        EXPECT_EQ(frames.size(), c.framesSent) << "status " << int{c.status};
        EXPECT_EQ(messages(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << "status " << int{c.status};
        EXPECT_TRUE(packetDiscarded());
    }
}

TEST_F(ConfigTransfer, AFailedStopCommandIsReportedWhateverTheReplyCodeAndTheSettingsAreStillClosed) {
    // The status reply code, the item's own tag, and one that means nothing.
    for (const std::uint8_t replyCode : {0x90, 0xFF, 0x55}) {
        bench.messages.shown.clear();
        // The status is returned for the 0xFF item under each reply code in turn; all 32 frames
        // still go out, and the stop-command failure message is shown every time.
        logger.setItemStatus(0xFF, 1, replyCode);
        write();
        EXPECT_EQ(Commands(framesOfThisWrite()), NewGenerationCommands) << "reply code " << int{replyCode};
        EXPECT_EQ(messages(), std::vector<std::string>{"配置失败(结束命令失败)!"})
            << "reply code " << int{replyCode};
        EXPECT_TRUE(packetDiscarded());
    }
}

TEST_F(ConfigTransfer, ARefusalCountsOnlyUnderTheStatusReplyCode) {
    // Status 3 under the item's own tag instead of 0x90 is not read as a refusal, so the write
    // runs through all 32 frames with no message.
    logger.setItemStatus(0x25, 3, 0x25);
    write();
    EXPECT_EQ(Commands(framesOfThisWrite()), NewGenerationCommands);
    EXPECT_TRUE(messages().empty());
}

TEST_F(ConfigTransfer, ASilentLoggerGivesTheSendFailureOnce) {
    // With replies swallowed, the transfer gives up after its first frame and shows the send
    // failure just once.
    logger.swallowReplies(1000);
    write();
    EXPECT_EQ(Commands(framesOfThisWrite()), Bytes{0x49});
    EXPECT_EQ(messages(), std::vector<std::string>{"配置失败(命令发送失败)!"});
    EXPECT_TRUE(packetDiscarded());
}

TEST_F(ConfigTransfer, UnpluggingInTheMiddleGivesTheSendFailure) {
    logger.leaveAtRequest(5);  // the second part of the custom text
    write();
    // The logger leaves at the fifth request, the second custom-text frame, so five frames arrive.
    EXPECT_EQ(Commands(framesOfThisWrite()), (Bytes{0x49, 0x0D, 0x25, 0x19, 0x19}));
    EXPECT_EQ(messages(), std::vector<std::string>{"配置失败(命令发送失败)!"});
    EXPECT_TRUE(packetDiscarded());
    EXPECT_TRUE(bench.takeNotice(LinkEvent::Removed));
}

// A packet goes only to the logger it was built for: not kept for the next one while none is counted,
// nor sent to another opened since. Either way it is dropped with the send failure.
TEST_F(ConfigTransfer, APacketWhoseLoggerIsGoneIsDroppedWithTheSendFailure) {
    build();
    bench.bus.unplug(logger);
    ASSERT_TRUE(bench.takeNotice(LinkEvent::Removed));
    // Waits until the session counts no logger, so the send finds none to write to.
    ASSERT_TRUE(bench.pumpUntil([&] { return bench.session.loggerCount.load() == 0; }));
    send(bench.link);
    EXPECT_EQ(messages(), std::vector<std::string>{"配置失败(命令发送失败)!"});
    EXPECT_TRUE(packetDiscarded());
}

TEST_F(ConfigTransfer, APacketIsNotSentToALoggerOpenedSinceItsOwnWasRead) {
    build();
    bench.bus.unplug(logger);
    ASSERT_TRUE(bench.takeNotice(LinkEvent::Removed));
    // Another logger opened after the unplug raises the opening count past the one stored at build
    // time.
    const sim::VirtualLogger& other = bench.bus.plugIn(sim::HumidityOnlyLogger());
    ASSERT_TRUE(bench.takeNotice(LinkEvent::Opened));
    send(bench.link);
    // The newly opened logger receives nothing at all from the stale packet.
    EXPECT_TRUE(other.receivedReports().empty());
    EXPECT_EQ(messages(), std::vector<std::string>{"配置失败(命令发送失败)!"});
    EXPECT_TRUE(packetDiscarded());
}

TEST_F(ConfigTransfer, AnAnswerToTheStoreCommandIsCheckedOnceItIsPublished) {
    StoreAnsweringHid answering(bench, logger, std::nullopt);
    // Only the HID access is swapped for the answering wrapper; the session and message sink stay
    // the bench's.
    write(Link{bench.session, answering, bench.messages});
    EXPECT_EQ(Commands(framesOfThisWrite()), NewGenerationCommands);
    // All 32 frames went out, yet the reply injected after the store command still yields the
    // command error.
    EXPECT_EQ(messages(), std::vector<std::string>{"命令错误!"});
    EXPECT_TRUE(packetDiscarded());
}

// The answer may arrive while the tool looks: the tool must never read the report being filled in
// (the sanitizer builds watch for it); whether the answer counts then is a matter of timing.
TEST_F(ConfigTransfer, AnAnswerArrivingAfterTheStoreCommandIsNeverReadHalfWritten) {
    for (int round = 0; round < 20; ++round) {
        bench.messages.shown.clear();
        // round % 5 * 400 cycles the delay through 0, 400, 800, 1200 and 1600 µs, four times each;
        // round 7 gives 800 µs.
        StoreAnsweringHid answering(bench, logger, std::chrono::microseconds(round % 5 * 400));
        write(Link{bench.session, answering, bench.messages});
        EXPECT_EQ(framesOfThisWrite().back().command, 0x94);
        // Depending on timing the late reply is either counted as the command error or missed, so
        // both outcomes pass.
        EXPECT_TRUE(messages().empty() || messages() == std::vector<std::string>{"命令错误!"});
        EXPECT_TRUE(packetDiscarded());
    }
}

}  // namespace
}  // namespace lc::testing
