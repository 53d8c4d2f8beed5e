#pragma once

#include <string>
#include <vector>

#include "platform/MessageBox.h"

namespace lc {

// Keeps every message the window shows, in order, for a procedure that must tell how a write ended,
// and passes each on to where the technician reads it, unless told to keep them quiet (a production
// line shows its messages in its own lines instead). UI thread only.
class MessageLog : public platform::MessageBox {
  public:
    explicit MessageLog(platform::MessageBox& shownTo) : shownTo_(shownTo) {}

    void show(const std::u16string& text) override {
        shown.push_back(text);
        if (passOn_) {
            shownTo_.show(text);
        }
    }
    void setPassOn(bool passOn) { passOn_ = passOn; }

    std::vector<std::u16string> shown;

  private:
    platform::MessageBox& shownTo_;
    bool passOn_ = true;
};

}  // namespace lc
