#pragma once

#include "platform/headless/ManualTimer.h"

namespace lc::fakes {

// A timer that ticks only when the test says so.
using FakeTimer = platform::ManualTimer;

}  // namespace lc::fakes
