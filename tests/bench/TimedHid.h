#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/HidAccess.h"
#include "sim/ForwardingHid.h"

namespace lc::bench {

// A HID access in front of another that notes when each reply reaches the tool and when the tool
// writes its next request: the time between is the tool's own time per request.
class TimedHid final : public sim::ForwardingHid {
  public:
    using Clock = std::chrono::steady_clock;

    using ForwardingHid::ForwardingHid;

    // The gaps from a reply to the request after it, since the last call.
    std::vector<Clock::duration> takeGaps();
    // When an output report with this command was first and last written since forgetWrites.
    void forgetWrites();
    Clock::time_point firstWriteOf(std::uint8_t command);
    Clock::time_point lastWriteOf(std::uint8_t command);

    platform::HidTransfer read(platform::HidHandle handle, platform::HidReport& report,
                               int timeoutMs) override;
    platform::HidTransfer write(platform::HidHandle handle, const platform::HidReport& report,
                                int timeoutMs) override;

  private:
    std::mutex mutex_;
    bool replyPending_ = false;
    Clock::time_point lastReply_{};
    std::vector<Clock::duration> gaps_;
    std::array<Clock::time_point, 256> firstWrite_{};
    std::array<Clock::time_point, 256> lastWrite_{};
};

}  // namespace lc::bench
