#pragma once

#include "platform/headless/QueuedUiDispatch.h"

namespace lc::fakes {

// The UI thread's queue; the test thread is the UI thread and runs it when it pumps.
using FakeUiDispatch = platform::QueuedUiDispatch;

}  // namespace lc::fakes
