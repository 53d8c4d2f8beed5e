#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "platform/MessageBox.h"

namespace lc {

// Keeps the latest messages the window shows, in order, and counts them all, for a procedure that must
// tell how a write ended; and passes each on to where the technician reads it, unless told to keep
// them quiet (a production line shows its messages in its own lines instead). A line that runs for
// days, or a logger that raises message after message, never fills memory with them. UI thread only.
class MessageLog : public platform::MessageBox {
  public:
    // Far more than any one write or logger's arrival shows; older messages are let go.
    static constexpr std::size_t Kept = 64;

    explicit MessageLog(platform::MessageBox& shownTo) : shownTo_(shownTo) {}

    void show(const std::u16string& text) override {
        ++count_;
        shown.push_back(text);
        if (shown.size() > Kept) {
            shown.pop_front();
        }
        if (passOn_) {
            shownTo_.show(text);
        }
    }
    void setPassOn(bool passOn) { passOn_ = passOn; }

    // Every message shown so far, counted: a mark for since().
    std::size_t count() const { return count_; }
    // The messages shown after the mark, as far as they are still kept.
    std::vector<std::u16string> since(std::size_t mark) const {
        const std::size_t newer = std::min(count_ - std::min(mark, count_), shown.size());
        return {shown.end() - static_cast<std::ptrdiff_t>(newer), shown.end()};
    }

    // The latest messages, oldest first.
    std::deque<std::u16string> shown;

  private:
    platform::MessageBox& shownTo_;
    bool passOn_ = true;
    std::size_t count_ = 0;
};

}  // namespace lc
