/*
 * Drives ReadInfoBlock through a LinkBench with a simulated logger and checks three things: the
 * caller's buffer, the 0x91 requests the logger saw, and what the link reported. Each test first
 * fills the buffer with EarlierByte. Any byte the read leaves untouched, or copies from a stale
 * reply, then shows up against the image AfterRead builds. Parameterised cases vary the slice size
 * and where the logger's replies end, or how many foreign replies arrive. The rest cover a stray
 * published report, a logger leaving mid-read, no logger, and a buffer shorter than the read.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <ostream>
#include <vector>

#include "link/ReadInfoBlock.h"
#include "sim/ReceivedFrame.h"
#include "tests/link/LinkBench.h"

namespace lc::testing {
namespace {

// What an earlier logger's read left in the buffer.
constexpr std::uint8_t EarlierByte = 0xEE;

using Buffer = std::array<std::uint8_t, 1024>;

// Filled with EarlierByte so a comparison with AfterRead fails if the read keeps any earlier
// content, even past the bytes it gathered.
Buffer EarlierLoggersBuffer() {
    Buffer buffer;
    buffer.fill(EarlierByte);
    return buffer;
}

// The offsets of the 0x91 requests the logger received.
std::vector<unsigned> InfoRequestOffsets(const sim::VirtualLogger& logger) {
    // Decodes every output report the logger received and keeps only the offsets of 0x91 frames,
    // in arrival order, so a test can check both the request count and the offset each request
    // asked for.
    std::vector<unsigned> offsets;
    for (const sim::ReceivedFrame& frame : sim::DecodeFrames(logger.receivedReports())) {
        if (frame.command == 0x91) {
            offsets.push_back(frame.offset);
        }
    }
    return offsets;
}

// The buffer after a read that gathered this many bytes: the logger's memory (its block, then zeros)
// up to there, zeros from there on; nothing of what the buffer held before.
Buffer AfterRead(const sim::LoggerBlock& block, std::size_t gathered) {
    // Zero-initialised, then the first min(gathered, block size) bytes come from the block. For
    // example, gathered 100 copies bytes 0 to 99 and leaves the rest zero, so the read must clear
    // the tail, not just stop writing.
    Buffer expected{};
    std::copy_n(block.begin(), std::min(gathered, block.size()), expected.begin());
    return expected;
}

// One slice scenario: bytes per reply, an optional point where the logger's replies go empty, and
// the request count and byte total the read must end with.
struct SliceCase {
    std::size_t sliceBytes;
    std::optional<std::size_t> blockEndsAfter;
    std::size_t requests;
    std::size_t gathered;
};

// Names the case in test output; a missing end prints as 0, the same as a block ending at once.
void PrintTo(const SliceCase& slices, std::ostream* out) {
    *out << slices.sliceBytes << "-byte slices, ending after " << slices.blockEndsAfter.value_or(0)
         << " bytes";
}

class ReadInfoBlockSlices : public ::testing::TestWithParam<SliceCase> {};

TEST_P(ReadInfoBlockSlices, GathersUntil516BytesOrAnEmptyReply) {
    const SliceCase slices = GetParam();
    LinkBench bench;
    sim::LoggerDescription description = sim::DemoLogger();
    description.sliceBytes = slices.sliceBytes;
    description.blockEndsAfter = slices.blockEndsAfter;
    sim::VirtualLogger& logger = bench.openLogger(description);
    Buffer buffer = EarlierLoggersBuffer();

    EXPECT_TRUE(ReadInfoBlock(bench.link, buffer));

    EXPECT_EQ(buffer, AfterRead(logger.block(), slices.gathered));
    const std::vector<unsigned> offsets = InfoRequestOffsets(logger);
    ASSERT_EQ(offsets.size(), slices.requests);
    // Offsets advance by sliceBytes until the block end caps them. For 58-byte slices ending after
    // 100 they are 0, 58, then min(116, 100) = 100, where the empty reply stops the read.
    for (std::size_t request = 0; request < offsets.size(); ++request) {
        EXPECT_EQ(offsets[request],
                  std::min(request * slices.sliceBytes, slices.blockEndsAfter.value_or(SIZE_MAX)));
    }
    EXPECT_TRUE(bench.messages.shown.empty());
    EXPECT_FALSE(bench.published());
}

// For a 516-byte read, 58-byte slices need 9 requests gathering 9 × 58 = 522, and 10-byte slices
// need 52 gathering 520. The read stops once it has at least 516 bytes or gets an empty reply.
INSTANTIATE_TEST_SUITE_P(Logger, ReadInfoBlockSlices,
                         ::testing::Values(SliceCase{58, std::nullopt, 9, 522},  //
                                           SliceCase{10, std::nullopt, 52, 520},
                                           SliceCase{58, 0, 1, 0},     // an empty first reply
                                           SliceCase{58, 100, 3, 100}  // 58, 42, then empty
                                           ));

TEST(ReadInfoBlock, NeverWritesPastTheGivenBuffer) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    std::vector<std::uint8_t> buffer(530, EarlierByte);

    // Only the first 516 of 530 bytes are passed. 58-byte slices would gather 522, so the last
    // reply must be clipped to 516 - 464 = 52 bytes, or it would overwrite bytes 516 to 521.
    EXPECT_TRUE(ReadInfoBlock(bench.link, std::span(buffer).first(516)));

    const sim::LoggerBlock block = logger.block();
    EXPECT_TRUE(std::equal(block.begin(), block.end(), buffer.begin()));
    EXPECT_TRUE(std::all_of(buffer.begin() + 516, buffer.end(),
                            [](std::uint8_t byte) { return byte == EarlierByte; }));
}

struct ForeignCase {
    int foreignReplies;
    bool read;
};

void PrintTo(const ForeignCase& foreign, std::ostream* out) {
    *out << foreign.foreignReplies << " foreign replies";
}

class ReadInfoBlockForeignReplies : public ::testing::TestWithParam<ForeignCase> {};

TEST_P(ReadInfoBlockForeignReplies, ToleratesTenOverTheWholeRead) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    logger.answerWithForeignCode(GetParam().foreignReplies, 0x55);
    Buffer buffer = EarlierLoggersBuffer();

    // The limit counts foreign replies over the whole read, not per request. Ten still give the
    // full 522 bytes; eleven fail the read and leave the buffer all zeros, not partly filled.
    EXPECT_EQ(ReadInfoBlock(bench.link, buffer), GetParam().read);

    if (GetParam().read) {
        EXPECT_EQ(buffer, AfterRead(logger.block(), 522));
    } else {
        EXPECT_EQ(buffer, Buffer{});
    }
    EXPECT_TRUE(bench.messages.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Logger, ReadInfoBlockForeignReplies,
                         ::testing::Values(ForeignCase{10, true}, ForeignCase{11, false}));

TEST(ReadInfoBlock, ThrowsAwayAReportLeftPublishedFromEarlier) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    bench.awaitReply();  // kept for a transaction, as a foreign reply is during the information read
    // A 0x91 frame with 0xAB from byte 6 on is already published before the read starts. The
    // expected 522-byte image shows the read discarded it instead of taking it as its first reply.
    sim::InputReport stray = Frame(0x91, 64);
    std::fill(stray.bytes.begin() + 6, stray.bytes.end(), 0xAB);
    bench.bus.sendInputReport(logger, stray);
    ASSERT_TRUE(bench.pumpUntil([&] { return bench.published(); }));
    Buffer buffer = EarlierLoggersBuffer();

    EXPECT_TRUE(ReadInfoBlock(bench.link, buffer));

    EXPECT_EQ(buffer, AfterRead(logger.block(), 522));
}

TEST(ReadInfoBlock, ALoggerLeavingMidReadEndsItSilentlyAndIsReportedRemoved) {
    LinkBench bench;
    sim::VirtualLogger& logger = bench.openLogger();
    // The logger leaves at its third request. The read must return false within 1500 ms, with the
    // Removed notice posted, no message shown, and the session's write handle and device path
    // cleared.
    logger.leaveAtRequest(3);
    Buffer buffer = EarlierLoggersBuffer();
    const auto started = std::chrono::steady_clock::now();

    EXPECT_FALSE(ReadInfoBlock(bench.link, buffer));

    EXPECT_TRUE(bench.takeNotice(LinkEvent::Removed, 1500ms));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1500ms);
    EXPECT_TRUE(bench.messages.shown.empty());
    EXPECT_EQ(bench.session.writeHandle.load(), platform::InvalidHidHandle);
    EXPECT_TRUE(bench.session.devicePath.empty());
}

TEST(ReadInfoBlock, FailsAtOnceWithoutALogger) {
    LinkBench bench;
    Buffer buffer = EarlierLoggersBuffer();

    // With no logger open the read fails without waiting and still zeroes the buffer.
    EXPECT_FALSE(ReadInfoBlock(bench.link, buffer));

    EXPECT_EQ(buffer, Buffer{});
}

}  // namespace
}  // namespace lc::testing
