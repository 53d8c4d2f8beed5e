#pragma once

#include <chrono>
#include <optional>

#include "form/AlertThresholds.h"
#include "form/ConfigDraft.h"
#include "link/DeviceSession.h"
#include "protocol/BlockIdentity.h"
#include "protocol/InfoBlock.h"

namespace lc {

// What one press of the write button asks to write, checked when it was pressed: the collected form,
// the temperature thresholds that go with it and the auto-start box.
struct HeldWrite {
    ConfigDraft draft;
    AlertThresholds thresholds;
    bool autoStart = false;
};

// A configuration write held across the firmware update in front of it. It goes only to the logger
// that was updated (the same device ID and model), and only if that logger is back, read and accepted
// within the restart bound after its closing frame. UI thread only.
class RestartWait {
  public:
    explicit RestartWait(std::chrono::milliseconds bound) : bound_(bound) {}

    // As the update starts: the write, and the logger it is for, from that logger's block.
    void hold(HeldWrite write, const InfoBlock& block);
    // Whether a block just read is the updated logger's.
    bool isUpdatedLogger(const InfoBlock& block) const;
    // Once per tick, with the update's state. True when the closing frame went out more than the
    // bound ago and the logger has not been taken back. A transfer that ended without a restart
    // (refused, interrupted) drops the write.
    bool overdue(UpdateState state, std::chrono::steady_clock::time_point now);
    // The updated logger is back and accepted: its write is due.
    void release();
    // The held write once it is due, for the write request that follows the restart; nothing for a
    // press of the button.
    std::optional<HeldWrite> takeDue();
    // The wait has ended without a write.
    void drop();

  private:
    std::chrono::milliseconds bound_;
    std::optional<HeldWrite> write_;
    BlockIdentity updated_;
    bool due_ = false;
    std::optional<std::chrono::steady_clock::time_point> closingSeen_;
};

}  // namespace lc
