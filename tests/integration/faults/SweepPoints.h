#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "sim/LoggerDescription.h"

namespace lc::testing {

// The conversations with a logger, each a series of requests that a fault can meet.
enum class Conversation {
    InfoRead,          // the information read on plug-in; frame 0 is the opening
    ConfigWrite,       // the configuration write
    FirmwareTransfer,  // the data frames, the empty data frame, the closing frame
    Restart            // the logger's return after its firmware transfer
};

enum class Fault {
    Leaves,
    RefusesWrite,  // the logger does not take the request once
    SwallowsReply,
    ForeignCode,
    LengthBelowSix,
    LengthAboveSixtyFour,
    ShortReport,
    OpenFails,
    ShortWrite,
    WriteWaitFails,
    ReadWaitFails,
    FirmwareDoesNotTake,  // the logger restarts with the firmware it had
    Floods  // the logger sends a report of an illegal length every millisecond, the first before its answer
};

struct Phase {
    const char* name;
    Conversation conversation;
    sim::LoggerDescription (*describe)();
    bool storedSettings;  // the logger's block carries them, its device ID among them
};

// What the technician sees of a fault, and whether the conversation still reaches its end (the form
// filled, the store command taken, the firmware updated and the settings written).
struct Outcome {
    std::vector<std::string> messages;
    bool completes = false;
};

struct SweepPoint {
    const Phase* phase;
    int frame;  // 1 = the first request of the phase
    Fault fault;
    bool realBounds;  // the link's own time bounds instead of the scaled ones
    Outcome expected;
    std::string what;
    friend void PrintTo(const SweepPoint& point, std::ostream* out) { *out << point.what; }
};

// Every point of the sweep: each phase, each of its swept frames, each fault that can come there.
std::vector<SweepPoint> EverySweepPoint();

}  // namespace lc::testing
