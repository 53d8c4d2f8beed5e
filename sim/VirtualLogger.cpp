/*
 * Plays the logger's side of the protocol for the virtual bus: receive runs one output report past
 * the configured refusals, records it, answers it by command and returns the replies with whether
 * the logger stays, leaves or restarts. Info reads serve slices of the description's block, other
 * tags are stored as configuration items that ConfigEnd hands with the block to StoreSettings, and
 * firmware frames build an image whose version bytes go into the block at the closing frame. Fault
 * settings are counters consumed as reports come, and faultsCome_ counts planned faults and
 * kept-firmware restarts that struck. One mutex guards all state.
 */
#include "sim/VirtualLogger.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "sim/BlockFields.h"
#include "sim/ReceivedFrame.h"

namespace lc::sim {

namespace {

constexpr std::uint8_t ReadInfo = 0x91;
constexpr std::uint8_t FirmwareData = 0x93;
constexpr std::uint8_t FirmwareEnd = 0x7F;
constexpr std::uint8_t ConfigEnd = 0x94;
// Payload bytes that fit in a reply after its 6 header bytes.
constexpr std::size_t MaxPayload = 58;
// Positions in a received firmware image whose bytes become the firmware version, low byte first.
constexpr std::size_t ImageVersionLow = 264;
constexpr std::size_t ImageVersionHigh = 265;

// The length byte counts the 6 header bytes too: a 1-byte payload at offset 0x010203 gives length
// 7 and offset bytes 03 02 01; longer payloads are cut to 58 bytes.
InputReport Reply(std::uint8_t code, std::uint32_t offset, std::span<const std::uint8_t> payload) {
    InputReport reply;
    const std::size_t bytes = std::min(payload.size(), MaxPayload);
    reply.bytes[0] = 0x01;
    reply.bytes[1] = code;
    reply.bytes[2] = static_cast<std::uint8_t>(6 + bytes);
    reply.bytes[3] = static_cast<std::uint8_t>(offset);
    reply.bytes[4] = static_cast<std::uint8_t>(offset >> 8);
    reply.bytes[5] = static_cast<std::uint8_t>(offset >> 16);
    std::copy_n(payload.begin(), bytes, reply.bytes.begin() + 6);
    return reply;
}

}  // namespace

VirtualLogger::VirtualLogger(LoggerDescription description) : description_(std::move(description)) {}

Reaction VirtualLogger::receive(const platform::HidReport& output) {
    std::lock_guard lock(mutex_);
    Reaction reaction;
    // Only a report past all these checks is recorded, counted toward a planned fault and
    // answered; refused and leaving reports leave receivedCount as it was.
    if (refusesNow()) {
        reaction.taken = false;
        return reaction;
    }
    // One-shot: the logger leaves without taking the report with that command.
    if (leaveBefore_ == output[1]) {
        leaveBefore_.reset();
        reaction.taken = false;
        reaction.departure = Reaction::Departure::Leaves;
        return reaction;
    }
    // A positive count refuses that command that many times; other commands pass.
    if (const auto refused = refusedCommands_.find(output[1]);
        refused != refusedCommands_.end() && refused->second > 0) {
        --refused->second;
        reaction.taken = false;
        return reaction;
    }
    received_.push_back(output);
    // The countdown falls only with taken reports, and the fault strikes on the one that reaches
    // zero: after faultAtRequest(2, ...) the first taken report leaves 1 and the second strikes.
    const bool planned = plannedCountdown_ > 0 && --plannedCountdown_ == 0;
    if (planned && plannedFault_ == RequestFault::Leaves) {
        ++faultsCome_;
        reaction.departure = Reaction::Departure::Leaves;
        return reaction;
    }
    if (std::optional<InputReport> reply = answer(output)) {
        reaction.replies.push_back(*reply);
    }
    // The planned fault acts on the answer before the reply faults, so both can change one reply.
    if (planned) {
        applyPlannedFault(reaction);
    }
    applyReplyFaults(reaction.replies);
    // Set while answering a closing firmware frame; handled here, after the replies are complete.
    if (std::exchange(restarting_, false)) {
        // The firmware that ran wild is gone with the restart.
        floods_ = false;
        reaction.departure = Reaction::Departure::Restarts;
    }
    return reaction;
}

bool VirtualLogger::refusesNow() {
    if (refusedReports_ > 0) {
        --refusedReports_;
        return true;
    }
    // Refused once: the request counts when it comes again and is taken.
    if (plannedCountdown_ == 1 && plannedFault_ == RequestFault::RefusesOnce) {
        plannedCountdown_ = 0;
        ++faultsCome_;
        return true;
    }
    return false;
}

void VirtualLogger::applyPlannedFault(Reaction& reaction) {
    if (plannedFault_ == RequestFault::StartsFlood) {
        // The flood begins as the request arrives: its first report comes ahead of the answer.
        floods_ = true;
        reaction.replies.insert(reaction.replies.begin(), floodReport());
        ++faultsCome_;
        return;
    }
    // A request that gets no answer, such as a closing firmware frame, lets the planned fault pass
    // without counting it.
    if (reaction.replies.empty()) {
        return;
    }
    InputReport& reply = reaction.replies.front();
    switch (plannedFault_) {
        case RequestFault::SwallowsReply:
            reaction.replies.clear();
            break;
        case RequestFault::ForeignCode:
            reply.bytes[1] = 0xEE;
            break;
        case RequestFault::LengthBelowSix:
            reply.bytes[2] = 5;
            break;
        case RequestFault::LengthAboveSixtyFour:
            reply.bytes[2] = 65;
            break;
        case RequestFault::ShortReport:
            reply.length = 32;
            break;
        case RequestFault::Leaves:
        case RequestFault::RefusesOnce:
        case RequestFault::StartsFlood:
            return;
    }
    ++faultsCome_;
}

// Commands other than these four are configuration item tags.
std::optional<InputReport> VirtualLogger::answer(const platform::HidReport& output) {
    const ReceivedFrame frame = DecodeFrame(output);
    switch (frame.command) {
        case ReadInfo:
            return answerInfoRead(frame.offset);
        case FirmwareData:
            return takeFirmwareData(frame.offset, frame.payload);
        case FirmwareEnd:
            takeFirmwareEnd();
            return std::nullopt;
        case ConfigEnd:
            StoreSettings(items_, description_.block);
            return std::nullopt;
        default:
            return answerConfigItem(frame.command, frame.offset, frame.payload);
    }
}

InputReport VirtualLogger::answerInfoRead(std::uint32_t offset) const {
    // Slices are always full; past the 516 meaningful bytes the logger's memory reads as zeros.
    const std::size_t end = description_.blockEndsAfter.value_or(SIZE_MAX);
    std::vector<std::uint8_t> slice;
    // With sliceBytes 32 at offset 500 of a 516-byte block, the slice holds 16 block bytes and 16
    // zeros; blockEndsAfter, when set, ends it sooner.
    for (std::size_t at = offset; at < end && slice.size() < std::min(description_.sliceBytes, MaxPayload);
         ++at) {
        slice.push_back(at < description_.block.size() ? description_.block[at] : 0);
    }
    return Reply(ReadInfo, offset, slice);
}

InputReport VirtualLogger::answerConfigItem(std::uint8_t tag, std::uint32_t offset,
                                            std::span<const std::uint8_t> chunk) {
    std::vector<std::uint8_t>& value = items_[tag];
    // Offset 0 starts the item over; later chunks land at their offset and the value grows as
    // needed, zero-filled across any gap.
    if (offset == 0) {
        value.clear();
    }
    value.resize(std::max<std::size_t>(value.size(), offset + chunk.size()));
    std::copy(chunk.begin(), chunk.end(), value.begin() + offset);
    const auto status = itemStatus_.find(tag);
    // With no status set, the reply echoes the tag and offset without payload; otherwise it
    // carries the set reply code and the status byte.
    if (status == itemStatus_.end()) {
        return Reply(tag, offset, {});
    }
    const std::uint8_t statusByte[] = {status->second.status};
    return Reply(status->second.replyCode, offset, statusByte);
}

std::optional<InputReport> VirtualLogger::takeFirmwareData(std::uint32_t offset,
                                                           std::span<const std::uint8_t> chunk) {
    FirmwareIntake& intake = firmware_;
    // A frame whose acknowledgement got lost comes again; the first frame starts a new transfer.
    const bool repeat =
        intake.framesTaken > 0 && offset == intake.lastFrameOffset && chunk.size() == intake.lastFrameBytes;
    if (!repeat && offset == 0 && !chunk.empty()) {
        intake = FirmwareIntake{};
    }
    if (!repeat) {
        // A frame out of order or after the empty frame is noted as a violation but still stored.
        if (offset != intake.image.size() || intake.dataComplete) {
            violations_.push_back("frame " + std::to_string(intake.framesTaken + 1) + " at offset " +
                                  std::to_string(offset) + ", expected " +
                                  std::to_string(intake.image.size()));
        }
        if (chunk.empty()) {
            intake.dataComplete = true;
        } else {
            intake.image.resize(std::max<std::size_t>(intake.image.size(), offset + chunk.size()));
            std::copy(chunk.begin(), chunk.end(), intake.image.begin() + offset);
        }
    }
    intake.lastFrameOffset = offset;
    intake.lastFrameBytes = chunk.size();
    ++intake.framesTaken;
    // framesTaken counts repeats too and restarts with each transfer; refusing the nth frame
    // throws the transfer away, so the sender must begin again at offset 0.
    if (intake.framesTaken == refusedFrame_) {
        refusedFrame_ = 0;
        intake = FirmwareIntake{};
        return Reply(refusalCode_, offset, {});
    }
    return Reply(FirmwareData, offset, {});
}

void VirtualLogger::takeFirmwareEnd() {
    FirmwareIntake& intake = firmware_;
    if (!intake.dataComplete) {
        violations_.push_back("closing frame before the empty data frame");
    }
    // A kept-firmware restart still restarts but leaves the version as it was.
    if (keptFirmwareRestarts_ > 0) {
        --keptFirmwareRestarts_;
        ++faultsCome_;
    } else if (intake.image.size() > ImageVersionHigh) {
        PutFirmwareVersion(description_.block,
                           static_cast<std::uint16_t>((intake.image[ImageVersionHigh] << 8) |
                                                      intake.image[ImageVersionLow]));
    }
    // The image stays for receivedImage until a new transfer's first frame clears it; only frame
    // tracking is reset.
    intake.lastFrameOffset = 0;
    intake.framesTaken = 0;
    intake.dataComplete = false;
    restarting_ = true;
}

void VirtualLogger::applyReplyFaults(std::vector<InputReport>& replies) {
    if (replies.empty()) {
        return;
    }
    // Counted per answered report: swallowReplies(1, 2) lets two answers through and drops the
    // third. An answer that is kept can still get the foreign code.
    if (repliesBeforeSwallowing_ > 0) {
        --repliesBeforeSwallowing_;
    } else if (swallowCount_ > 0) {
        --swallowCount_;
        replies.clear();
        return;
    }
    if (foreignCount_ > 0) {
        --foreignCount_;
        replies.front().bytes[1] = foreignCode_;
    }
}

void VirtualLogger::setItemStatus(std::uint8_t tag, std::uint8_t status, std::uint8_t replyCode) {
    std::lock_guard lock(mutex_);
    itemStatus_[tag] = {replyCode, status};
}

void VirtualLogger::leaveAtRequest(int nthFromNow) {
    faultAtRequest(nthFromNow, RequestFault::Leaves);
}

void VirtualLogger::faultAtRequest(int nthFromNow, RequestFault fault) {
    std::lock_guard lock(mutex_);
    // One plan at a time: a new call replaces both the countdown and the fault.
    plannedCountdown_ = nthFromNow;
    plannedFault_ = fault;
}

int VirtualLogger::faultsCome() const {
    std::lock_guard lock(mutex_);
    return faultsCome_;
}

std::size_t VirtualLogger::receivedCount() const {
    std::lock_guard lock(mutex_);
    return received_.size();
}

void VirtualLogger::refuseOutputReports(int count) {
    std::lock_guard lock(mutex_);
    refusedReports_ = count;
}

void VirtualLogger::refuseCommand(std::uint8_t command, int count) {
    std::lock_guard lock(mutex_);
    refusedCommands_[command] = count;
}

void VirtualLogger::leaveBeforeCommand(std::uint8_t command) {
    std::lock_guard lock(mutex_);
    leaveBefore_ = command;
}

void VirtualLogger::swallowReplies(int count, int afterReplies) {
    std::lock_guard lock(mutex_);
    swallowCount_ = count;
    repliesBeforeSwallowing_ = afterReplies;
}

void VirtualLogger::answerWithForeignCode(int count, std::uint8_t replyCode) {
    std::lock_guard lock(mutex_);
    foreignCount_ = count;
    foreignCode_ = replyCode;
}

void VirtualLogger::refuseFirmwareFrame(int nth, std::uint8_t replyCode) {
    std::lock_guard lock(mutex_);
    refusedFrame_ = nth;
    refusalCode_ = replyCode;
}

void VirtualLogger::keepFirmwareAtRestarts(int count) {
    std::lock_guard lock(mutex_);
    keptFirmwareRestarts_ = count;
}

void VirtualLogger::floodIllegalFrames() {
    std::lock_guard lock(mutex_);
    floods_ = true;
}

std::optional<InputReport> VirtualLogger::unaskedReport() const {
    std::lock_guard lock(mutex_);
    // The same report on every call while flooding, until a restart ends the flood.
    return floods_ ? std::optional(floodReport()) : std::nullopt;
}

InputReport VirtualLogger::floodReport() {
    InputReport report = Reply(ReadInfo, 0, {});
    // An info reply without payload whose length byte is raised to 65.
    report.bytes[2] = 65;
    return report;
}

LoggerIdentity VirtualLogger::identity() const {
    std::lock_guard lock(mutex_);
    return description_.identity;
}

std::chrono::milliseconds VirtualLogger::restartDelay() const {
    std::lock_guard lock(mutex_);
    return description_.restartDelay;
}

LoggerBlock VirtualLogger::block() const {
    std::lock_guard lock(mutex_);
    return description_.block;
}

std::optional<std::vector<std::uint8_t>> VirtualLogger::itemValue(std::uint8_t tag) const {
    std::lock_guard lock(mutex_);
    const auto item = items_.find(tag);
    if (item == items_.end()) {
        return std::nullopt;
    }
    return item->second;
}

std::vector<platform::HidReport> VirtualLogger::receivedReports() const {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<std::uint8_t> VirtualLogger::receivedImage() const {
    std::lock_guard lock(mutex_);
    return firmware_.image;
}

std::vector<std::string> VirtualLogger::firmwareViolations() const {
    std::lock_guard lock(mutex_);
    return violations_;
}

}  // namespace lc::sim
