#pragma once

#include "app/resources/DialogTemplate.h"
#include "platform/headless/HeadlessControls.h"

namespace lc::fakes {

// The configuration window's controls without a window, from its template with its combo lists.
class FakeControls : public platform::HeadlessControls {
  public:
    FakeControls() : HeadlessControls(resources::ConfigDialogTemplate()) {}
    using HeadlessControls::HeadlessControls;
};

}  // namespace lc::fakes
