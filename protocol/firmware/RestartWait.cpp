/*
 * Holds at most one configuration write and the identity of the logger it is for. overdue is
 * polled each tick: the first AwaitingRestart tick stamps closingSeen_, later ticks compare
 * against the bound, and any other state clears the stamp. release marks a held write due, and
 * takeDue hands it out once.
 */
#include "protocol/firmware/RestartWait.h"

#include <utility>

namespace lc {

void RestartWait::hold(HeldWrite write, const InfoBlock& block) {
    write_ = std::move(write);
    updated_ = IdentityOf(block);
    due_ = false;
    closingSeen_.reset();
}

bool RestartWait::isUpdatedLogger(const InfoBlock& block) const {
    return write_.has_value() && IdentityOf(block) == updated_;
}

bool RestartWait::overdue(UpdateState state, std::chrono::steady_clock::time_point now) {
    if (state != UpdateState::AwaitingRestart) {
        closingSeen_.reset();
        // A write that was already released survives the return to Idle, so takeDue can still hand
        // it out; one never released is dropped here.
        if (state == UpdateState::Idle && !due_) {
            write_.reset();
        }
        return false;
    }
    // Seen by the tick within one period of the closing frame.
    if (!closingSeen_) {
        closingSeen_ = now;
    }
    return now - *closingSeen_ > bound_;
}

void RestartWait::release() {
    due_ = write_.has_value();
}

std::optional<HeldWrite> RestartWait::takeDue() {
    if (!due_) {
        return std::nullopt;
    }
    due_ = false;
    return std::exchange(write_, std::nullopt);
}

void RestartWait::drop() {
    write_.reset();
    due_ = false;
    closingSeen_.reset();
}

}  // namespace lc
