#pragma once

#include <chrono>

namespace lc {

// The link's time bounds in one place. The defaults are the tool's own; tests of the failure paths
// may run them scaled down.
struct LinkTiming {
    // The worker waits this long for an input report before it asks whether the logger is still there.
    std::chrono::milliseconds readSlice{1000};
    // One write of an output report; a write the kernel has not finished by then is given up on.
    std::chrono::milliseconds writeAttempt{500};
    // A request's write side (the wait for the worker's listening read and every write attempt
    // together), and then again its reply wait: about 3 s each, so that a logger that takes no output
    // report or never answers freezes the window for no longer than that.
    std::chrono::milliseconds requestBound{3000};
    // The whole information read, every request of it together. At USB speed it takes about 18 ms in
    // nine requests, and a logger that answers in slices of one byte about 1 s in 516; a logger
    // slower than this bound (one that answers each slice just inside its request bound would hold
    // the window for up to 50 minutes) is given up on, and the technician told.
    std::chrono::milliseconds infoReadBound{5000};
    // A firmware frame without acknowledgement is written again after this much silence...
    std::chrono::milliseconds firmwareFramePace{1000};
    // ...at most this many times in a row; a logger that has acknowledged none of them has stopped
    // taking its firmware, and the transfer is abandoned.
    int firmwareFrameRepeats{5};
    // After the closing frame a logger writes its new firmware and restarts, which takes it a few
    // seconds; the system then finds it again and the tool reads it. A logger not back, read and
    // accepted this long after its closing frame is given up, with the interruption message.
    std::chrono::milliseconds restartBound{30000};
};

}  // namespace lc
