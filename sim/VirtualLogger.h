#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/HidAccess.h"
#include "sim/LoggerDescription.h"
#include "sim/StoredSettings.h"

namespace lc::sim {

// One input report as the logger sends it; a length below 64 makes a short report.
struct InputReport {
    platform::HidReport bytes{};
    int length = static_cast<int>(platform::HidReport{}.size());
};

// The reply code a logger gives a configuration item's status under.
inline constexpr std::uint8_t StatusReply = 0x90;

// What the logger does after taking an output report.
struct Reaction {
    enum class Departure { Stays, Leaves, Restarts };
    bool taken = true;  // false: the write of the report fails, as on a stalled endpoint
    std::vector<InputReport> replies;
    Departure departure = Departure::Stays;
};

// What a logger may do wrong with one request, in place of its usual answer.
enum class RequestFault {
    Leaves,                // leaves the bus as the request arrives, unanswered
    RefusesOnce,           // does not take the request (its write fails); takes it when it comes again
    SwallowsReply,         // takes the request and never answers
    ForeignCode,           // answers with a reply code that no request has
    LengthBelowSix,        // answers with frame-length byte 5
    LengthAboveSixtyFour,  // answers with frame-length byte 65
    ShortReport,           // answers with a report of 32 bytes instead of 64
    StartsFlood            // floods as floodIllegalFrames() says until it restarts, then answers
};

// The logger itself, seen from its own side of the cable: it answers 0x91 from its information
// block, takes configuration items and keeps them on 0x94, takes a firmware image in 0x93 frames and
// restarts with it on 0x7F. Faults are switched on by the test. Safe to call from any thread.
class VirtualLogger {
  public:
    explicit VirtualLogger(LoggerDescription description);

    // One output report from the tool.
    Reaction receive(const platform::HidReport& output);

    // Answers configuration item tag with this status byte under this reply code.
    void setItemStatus(std::uint8_t tag, std::uint8_t status, std::uint8_t replyCode = StatusReply);
    // The nth request from now is never answered: the logger leaves the bus as it arrives.
    void leaveAtRequest(int nthFromNow);
    // The nth request from now (1 = the next) meets the fault; one fault is planned at a time. A reply
    // fault at a request that is not answered (0x94, 0x7F) never comes.
    void faultAtRequest(int nthFromNow, RequestFault fault);
    // How many planned faults have come.
    int faultsCome() const;
    // How many output reports the logger has taken.
    std::size_t receivedCount() const;
    // The next count output reports are not taken: their writes fail.
    void refuseOutputReports(int count);
    // The next count output reports carrying this command are not taken: their writes fail.
    void refuseCommand(std::uint8_t command, int count);
    // The logger leaves the bus just before the next report carrying this command reaches it: that
    // report is never taken and its write fails, as when the cable is pulled between two frames.
    void leaveBeforeCommand(std::uint8_t command);
    // The next count replies are never sent; with afterReplies, only once that many more have been.
    void swallowReplies(int count, int afterReplies = 0);
    // The next count replies carry this reply code instead of their own.
    void answerWithForeignCode(int count, std::uint8_t replyCode);
    // The nth firmware data frame of a transfer (1 = the first) is refused with this reply code.
    void refuseFirmwareFrame(int nth, std::uint8_t replyCode);
    // The next count transfers do not take: the logger restarts with the firmware it had. Each is
    // counted among the faults come.
    void keepFirmwareAtRestarts(int count);
    // From now on, whenever it is plugged in and until a firmware transfer restarts it, the logger
    // sends a report of frame length 65 of its own accord every millisecond, as a logger whose
    // firmware has run wild.
    void floodIllegalFrames();
    // The report the logger sends of its own accord every millisecond, when it floods.
    std::optional<InputReport> unaskedReport() const;

    LoggerIdentity identity() const;
    std::chrono::milliseconds restartDelay() const;
    LoggerBlock block() const;
    // A configuration item's value as reassembled from its chunks; nullopt when never received.
    std::optional<std::vector<std::uint8_t>> itemValue(std::uint8_t tag) const;
    // Every output report received, in order.
    std::vector<platform::HidReport> receivedReports() const;
    // The firmware image received by the current or last transfer.
    std::vector<std::uint8_t> receivedImage() const;
    // Frames of a firmware transfer that arrived out of order or at the wrong offset.
    std::vector<std::string> firmwareViolations() const;

  private:
    struct FirmwareIntake {
        std::vector<std::uint8_t> image;
        std::uint32_t lastFrameOffset = 0;
        std::size_t lastFrameBytes = 0;
        int framesTaken = 0;
        bool dataComplete = false;
    };

    static InputReport floodReport();
    std::optional<InputReport> answer(const platform::HidReport& output);
    InputReport answerInfoRead(std::uint32_t offset) const;
    InputReport answerConfigItem(std::uint8_t tag, std::uint32_t offset, std::span<const std::uint8_t> chunk);
    std::optional<InputReport> takeFirmwareData(std::uint32_t offset, std::span<const std::uint8_t> chunk);
    void takeFirmwareEnd();
    void applyReplyFaults(std::vector<InputReport>& replies);
    bool refusesNow();
    void applyPlannedFault(Reaction& reaction);

    mutable std::mutex mutex_;
    LoggerDescription description_;
    ReceivedItems items_;
    struct ItemStatus {
        std::uint8_t replyCode;
        std::uint8_t status;
    };
    std::map<std::uint8_t, ItemStatus> itemStatus_;
    std::vector<platform::HidReport> received_;
    FirmwareIntake firmware_;
    std::vector<std::string> violations_;
    int plannedCountdown_ = 0;
    RequestFault plannedFault_ = RequestFault::Leaves;
    int faultsCome_ = 0;
    int refusedReports_ = 0;
    std::map<std::uint8_t, int> refusedCommands_;
    std::optional<std::uint8_t> leaveBefore_;
    int swallowCount_ = 0;
    int repliesBeforeSwallowing_ = 0;
    int foreignCount_ = 0;
    std::uint8_t foreignCode_ = 0;
    int refusedFrame_ = 0;
    std::uint8_t refusalCode_ = 0;
    int keptFirmwareRestarts_ = 0;
    bool restarting_ = false;
    bool floods_ = false;
};

}  // namespace lc::sim
