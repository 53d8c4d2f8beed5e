/*
 * Exercises the simulated logger alone and on a VirtualHidBus: the text form of received frames,
 * and reassembly of chunked settings into its block. It also covers unit conversion for old
 * firmware, an image upload that restarts the device, injected write faults, and acknowledgement
 * of image frames. Request builds output reports by hand, so these tests fix the frame layout the
 * link code must produce. WriteAndEnd and ExpectStored check where each setting lands in the block
 * after the closing 0x94 command.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/BlockFields.h"
#include "sim/FrameLine.h"
#include "sim/LoggerPresets.h"
#include "sim/VirtualHidBus.h"
#include "sim/VirtualLogger.h"

namespace lc::sim {
namespace {

// payload: at most 58 bytes.
platform::HidReport Request(std::uint8_t code, std::uint32_t offset, std::vector<std::uint8_t> payload) {
    // Byte 0 is 0x01, byte 1 the command, and byte 2 the length counting the six header bytes.
    // Bytes 3 to 5 hold the offset least significant first, with bits above 23 dropped; for
    // example, offset 0xF400 becomes 0x00, 0xF4, 0x00.
    platform::HidReport report{0x01,
                               code,
                               static_cast<std::uint8_t>(6 + payload.size()),
                               static_cast<std::uint8_t>(offset),
                               static_cast<std::uint8_t>(offset >> 8),
                               static_cast<std::uint8_t>(offset >> 16)};
    // The payload starts at byte 6, which is why the length byte is 6 plus its size.
    std::copy(payload.begin(), payload.end(), report.begin() + 6);
    return report;
}

std::vector<std::uint8_t> Bytes(std::size_t count, std::uint8_t first) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t at = 0; at < count; ++at) {
        // Counts up from first and wraps at 256, so within 256 bytes each value is distinct and a
        // misplaced chunk shows.
        bytes[at] = static_cast<std::uint8_t>(first + at);
    }
    return bytes;
}

TEST(FrameLine, ShowsCommandLengthOffsetAndPayload) {
    // Offsets print in decimal, so 0xF400 shows as 62464, and payload bytes print as uppercase hex
    // with no separator.
    EXPECT_EQ(FormatFrameLine(Request(0x91, 0, {})), "rx cmd=0x91 len=6 off=0 data=");
    EXPECT_EQ(FormatFrameLine(Request(0x19, 58, {0xAB, 0x0C})), "rx cmd=0x19 len=8 off=58 data=AB0C");
    EXPECT_EQ(FormatFrameLine(Request(0x93, 0xF400, {})), "rx cmd=0x93 len=6 off=62464 data=");
}

TEST(VirtualLogger, ReassemblesAnItemFromItsChunksAndAnswersWithTheStatusChosen) {
    VirtualLogger logger(DemoLogger());
    logger.setItemStatus(0x17, 3);
    const std::vector<std::uint8_t> custom = Bytes(100, 1);

    // Item 0x17 is set to answer with status 3. The 100-byte value for 0x19 arrives as 58 bytes at
    // offset 0 and 42 at offset 58 and is joined. The 0x17 request is refused with a 0x90 reply
    // carrying 3 at byte 6.
    const Reaction first = logger.receive(Request(0x19, 0, {custom.begin(), custom.begin() + 58}));
    logger.receive(Request(0x19, 58, {custom.begin() + 58, custom.end()}));
    const Reaction refused = logger.receive(Request(0x17, 0, {0x41}));

    EXPECT_EQ(logger.itemValue(0x19), custom);
    ASSERT_EQ(first.replies.size(), 1u);
    EXPECT_EQ(first.replies[0].bytes[1], 0x19);
    ASSERT_EQ(refused.replies.size(), 1u);
    EXPECT_EQ(refused.replies[0].bytes[1], 0x90);
    EXPECT_EQ(refused.replies[0].bytes[6], 3);
}

// tag is the command sent and value what it carries. offset is where its bytes land in the block,
// and stored is the bytes expected there, which can differ from value.
struct StoredField {
    std::uint8_t tag;
    std::vector<std::uint8_t> value;
    std::size_t offset;
    std::vector<std::uint8_t> stored;
};

void WriteAndEnd(VirtualLogger& logger, const std::vector<StoredField>& fields) {
    for (const StoredField& field : fields) {
        // Splits each value into 58-byte chunks at offsets 0, 58, 116 and so on, then sends 0x94,
        // which the logger must leave unanswered.
        for (std::size_t offset = 0; offset < field.value.size(); offset += 58) {
            const auto chunk = field.value.begin() + static_cast<std::ptrdiff_t>(offset);
            const auto end =
                field.value.begin() + static_cast<std::ptrdiff_t>(std::min(offset + 58, field.value.size()));
            logger.receive(Request(field.tag, static_cast<std::uint32_t>(offset), {chunk, end}));
        }
    }
    EXPECT_TRUE(logger.receive(Request(0x94, 0, {})).replies.empty());
}

void ExpectStored(const LoggerBlock& block, const std::vector<StoredField>& fields) {
    for (const StoredField& field : fields) {
        // Compares only stored.size() bytes from offset, so an empty stored checks nothing.
        const std::vector<std::uint8_t> stored(block.begin() + static_cast<std::ptrdiff_t>(field.offset),
                                               block.begin() + static_cast<std::ptrdiff_t>(field.offset) +
                                                   static_cast<std::ptrdiff_t>(field.stored.size()));
        EXPECT_EQ(stored, field.stored) << "tag 0x" << std::hex << int(field.tag);
    }
}

TEST(VirtualLogger, KeepsTheSettingsOfTheNewGenerationInItsBlock) {
    VirtualLogger logger(DemoLogger());
    const std::vector<StoredField> fields = {
        {0x0D, {0}, 128, {0}},
        {0x0F, {1}, 129, {1}},
        {0x06, {0x80, 0x51, 0x01, 0x00}, 130, {0x80, 0x51, 0x01, 0x00}},
        {0x08, {0x3C, 0, 0, 0}, 134, {0x3C, 0, 0, 0}},
        {0x09, {0xFA, 0x01}, 138, {0xFA, 0x01}},
        {0x0B, {0x9C, 0xFE}, 140, {0x9C, 0xFE}},
        {0x33, {0x2B, 0x02}, 150, {0x2B, 0x02}},
        {0x35, {0x64, 0x00}, 152, {0x64, 0x00}},
        {0x25, {7, 0}, 162, {7, 0}},
        {0x15, Bytes(20, 0x41), 166, Bytes(20, 0x41)},
        {0x11, Bytes(20, 0x30), 186, Bytes(20, 0x30)},
        {0x17, Bytes(50, 0x21), 206, Bytes(50, 0x21)},
        {0x19, Bytes(100, 0x10), 256, Bytes(100, 0x10)},
        {0x2D, Bytes(20, 0x61), 358, Bytes(20, 0x61)},
        {0x3D, {2}, 395, {2}},
        {0x44, {1}, 396, {1}},
        {0x43, {0xFB, 0xE2}, 397, {0xFB}},
        {0x27, {3}, 398, {3}},
        {0x4A, {1}, 402, {1}},
        {0x4F, {0}, 411, {0}},
    };

    // Tag 0x43 carries two bytes but only 0xFB lands at 397; its second byte, 0xE2, is checked at
    // 401 below.
    WriteAndEnd(logger, fields);

    ExpectStored(logger.block(), fields);
    EXPECT_EQ(logger.block()[401], 0xE2);
}

TEST(VirtualLogger, TakesMinutesAndTenthsFromTheOldGeneration) {
    LoggerDescription old = DemoLogger();
    // Firmware 0x1F10 gives this logger the old conversions. The offsets and stored bytes in the
    // fields passed to WriteAndEnd are unused there.
    PutFirmwareVersion(old.block, 0x1F10);
    VirtualLogger logger(old);

    WriteAndEnd(logger, {{0x05, {0xA0, 0x05}, 0, {}}, {0x07, {10, 0}, 0, {}}, {0x0B, {0x4E, 0xFF}, 0, {}}});

    // The 0x05 value 0x05A0 = 1440 is stored as 1440 × 60 = 86400 = 0x015180 in four bytes, and
    // the 0x07 value 10 as 600 = 0x0258. The 0x0B value 0xFF4E = -178 is stored as twice that,
    // -356 = 0xFE9C.
    ExpectStored(logger.block(), {{0x05, {}, 130, {0x80, 0x51, 0x01, 0x00}},  // 1440 minutes
                                  {0x07, {}, 134, {0x58, 0x02, 0x00, 0x00}},  // 10 minutes
                                  {0x0B, {}, 140, {0x9C, 0xFE}}});            // -17.8 °C
}

// Sends an image of the given length in 56-byte frames, the empty frame and the closing frame.
void SendImage(VirtualHidBus& bus, platform::HidHandle handle, const std::vector<std::uint8_t>& image) {
    // Frames cover offsets 0, 56, 112 and so on, the last one short when the size is not a
    // multiple of 56. The empty frame at offset image.size() then marks the end before 0x7F
    // closes.
    for (std::size_t offset = 0; offset < image.size(); offset += 56) {
        const auto end = image.begin() + static_cast<std::ptrdiff_t>(std::min(offset + 56, image.size()));
        bus.write(handle,
                  Request(0x93, static_cast<std::uint32_t>(offset),
                          {image.begin() + static_cast<std::ptrdiff_t>(offset), end}),
                  500);
    }
    bus.write(handle, Request(0x93, static_cast<std::uint32_t>(image.size()), {}), 500);
    bus.write(handle, Request(0x7F, 0, {}), 500);
}

TEST(VirtualLogger, RestartsWithTheImagesVersionAndKeepsItsSettings) {
    VirtualHidBus bus;
    LoggerDescription description = DemoLogger();
    PutFirmwareVersion(description.block, 0x4066);
    description.restartDelay = std::chrono::milliseconds(50);
    VirtualLogger& logger = bus.plugIn(description);
    std::vector<std::string> lines;
    bus.setFrameObserver([&](const std::string& line) { lines.push_back(line); });
    const std::string path = bus.pathOf(logger);
    const platform::HidHandle handle = bus.openForWriting(path);
    std::vector<std::uint8_t> image = Bytes(300, 0);
    // Bytes 264 and 265 hold 0x69 and 0x40, which the restarted logger reports as version 0x4069,
    // least significant byte first.
    image[264] = 0x69;
    image[265] = 0x40;

    SendImage(bus, handle, image);

    // With restartDelay at 50 ms, the device is gone right after the closing frame and back after
    // a 60 ms sleep.
    EXPECT_FALSE(bus.exists(path));
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_TRUE(bus.exists(path));
    EXPECT_EQ(GetFirmwareVersion(logger.block()), 0x4069);
    EXPECT_EQ(logger.block()[field::Alert], 1);
    EXPECT_EQ(logger.receivedImage(), image);
    EXPECT_TRUE(logger.firmwareViolations().empty());
    // 300 bytes make six data frames at offsets 0 to 280. The empty frame (index 6), the 0x7F
    // frame, unplug and plug follow, for ten lines.
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[6], "rx cmd=0x93 len=6 off=300 data=");
    EXPECT_EQ(lines[8], "unplug");
    EXPECT_EQ(lines[9], "plug");
    // The handle opened before the restart fails once the logger is back.
    EXPECT_EQ(bus.write(handle, Request(0x91, 0, {}), 500).outcome, platform::HidIo::Failed);
}

// The faults a test switches on for one command: its write fails while the logger stays, or the
// logger leaves just before it arrives; other commands go through.
TEST(VirtualLogger, RefusesACommandOrLeavesBeforeItAsTold) {
    VirtualHidBus bus;
    VirtualLogger& logger = bus.plugIn(DemoLogger());
    const std::string path = bus.pathOf(logger);
    const platform::HidHandle handle = bus.openForWriting(path);
    logger.refuseCommand(0x7F, 1);
    logger.leaveBeforeCommand(0x94);

    // refuseCommand(0x7F, 1) fails that one write while the device stays, and
    // leaveBeforeCommand(0x94) removes the device before 0x94 arrives. Neither report is recorded,
    // so only 0xFF appears below.
    EXPECT_EQ(bus.write(handle, Request(0x7F, 0, {}), 500).outcome, platform::HidIo::Failed);
    EXPECT_TRUE(bus.exists(path));
    EXPECT_EQ(bus.write(handle, Request(0xFF, 0, {}), 500).outcome, platform::HidIo::Completed);
    EXPECT_EQ(bus.write(handle, Request(0x94, 0, {}), 500).outcome, platform::HidIo::Failed);
    EXPECT_FALSE(bus.exists(path));

    const std::vector<platform::HidReport> received = logger.receivedReports();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0][1], 0xFF);
}

TEST(VirtualLogger, AcknowledgesDataFramesAndRecordsOnesOutOfOrder) {
    VirtualLogger logger(DemoLogger());
    // The fourth image frame is to be refused with reply code 0x90.
    logger.refuseFirmwareFrame(4, 0x90);

    const Reaction first = logger.receive(Request(0x93, 0, Bytes(56, 0)));
    logger.receive(Request(0x93, 0, Bytes(56, 0)));  // again, its acknowledgement lost
    // Skips offset 56. The violation recorded names offset 112 where 56 was due, and the repeated
    // offset 0 adds none.
    logger.receive(Request(0x93, 112, Bytes(56, 0)));
    const Reaction refused = logger.receive(Request(0x93, 168, Bytes(56, 0)));

    ASSERT_EQ(first.replies.size(), 1u);
    EXPECT_EQ(first.replies[0].bytes[1], 0x93);
    ASSERT_EQ(refused.replies.size(), 1u);
    EXPECT_EQ(refused.replies[0].bytes[1], 0x90);
    EXPECT_EQ(logger.firmwareViolations(), std::vector<std::string>{"frame 3 at offset 112, expected 56"});
}

}  // namespace
}  // namespace lc::sim
