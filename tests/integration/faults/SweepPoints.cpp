#include "tests/integration/faults/SweepPoints.h"

#include <cstdio>

#include "protocol/firmware/FirmwareFrames.h"
#include "protocol/firmware/FirmwareImage.h"
#include "sim/LoggerPresets.h"

namespace lc::testing {
namespace {

constexpr const char* SendFailed = "配置失败(命令发送失败)!";
constexpr const char* IllegalFrame = "HID接收到非法帧!";
constexpr const char* ReceiveError = "HID接收错误!";
constexpr const char* SendError = "HID发送未知错误!";
constexpr const char* UpdateInterrupted = "升级中断,请确保设备连接良好!";
constexpr const char* UpdateRefused = "升级操作被拒绝!";
constexpr const char* FirmwareNotUpdated =
    "固件升级未生效,记录仪仍报告旧版本固件。\n配置照常写入,固件保持不变。";
constexpr const char* ReadFailed = "无法读取记录仪的信息,请拔下记录仪再重新插入!";

// A logger that answers the information read in slices of one byte: 516 requests.
sim::LoggerDescription OneByteSliceLogger() {
    sim::LoggerDescription logger = sim::DemoLogger();
    logger.sliceBytes = 1;
    return logger;
}

constexpr Phase InfoRead{"InfoRead", Conversation::InfoRead, sim::DemoLogger, true};
constexpr Phase OneByteInfoRead{"OneByteInfoRead", Conversation::InfoRead, OneByteSliceLogger, true};
constexpr Phase NewGenerationWrite{"NewGenerationWrite", Conversation::ConfigWrite, sim::DemoLogger, true};
constexpr Phase OldGenerationWrite{"OldGenerationWrite", Conversation::ConfigWrite, sim::OldGenerationLogger,
                                   false};
constexpr Phase Firmware{"Firmware", Conversation::FirmwareTransfer, sim::OlderFirmwareLogger, true};
constexpr Phase Restart{"Restart", Conversation::Restart, sim::OlderFirmwareLogger, true};

struct FaultName {
    Fault fault;
    const char* name;
    bool needsReply;  // comes only at a request that is answered
};

constexpr FaultName FrameFaults[] = {
    {Fault::Leaves, "LoggerLeaves", false},           {Fault::RefusesWrite, "RefusesWriteOnce", false},
    {Fault::SwallowsReply, "ReplySwallowed", true},   {Fault::ForeignCode, "ForeignReplyCode", true},
    {Fault::LengthBelowSix, "FrameLength5", true},    {Fault::LengthAboveSixtyFour, "FrameLength65", true},
    {Fault::ShortReport, "ShortReport", true},        {Fault::ShortWrite, "ShortWrite", false},
    {Fault::WriteWaitFails, "WriteWaitFails", false}, {Fault::ReadWaitFails, "ReadWaitFails", true},
    {Fault::Floods, "FloodOfIllegalFrames", true},
};

// The information read: a logger still there whose read fails is told so, after the link's own
// message of a write; the worker's message comes after it: the worker waits for the window, which is
// busy with the read until its bound. A logger that has left is not told.
Outcome InfoReadOutcome(Fault fault) {
    switch (fault) {
        case Fault::RefusesWrite:
        case Fault::ForeignCode:  // up to ten are asked again
        case Fault::OpenFails:
            return {{}, true};
        case Fault::Leaves:
            return {{}, false};
        case Fault::LengthBelowSix:
        case Fault::LengthAboveSixtyFour:
        case Fault::ReadWaitFails:
        case Fault::Floods:  // its first report holds the worker until the window has told it
            break;
        case Fault::WriteWaitFails:
            return {{SendError, ReadFailed}, false};
        case Fault::SwallowsReply:
        case Fault::ShortReport:
        case Fault::ShortWrite:
        case Fault::FirmwareDoesNotTake:
            return {{ReadFailed}, false};
    }
    return {{ReadFailed, fault == Fault::ReadWaitFails ? ReceiveError : IllegalFrame}, false};
}

// The configuration write: every failed request is the send failure. The worker's own message comes
// after it: the worker waits for the window, which is busy with the write until its bound.
Outcome ConfigWriteOutcome(Fault fault, bool storeCommand) {
    switch (fault) {
        case Fault::Leaves:
            // The store command awaits no reply: the logger leaving as it arrives has taken it.
            return storeCommand ? Outcome{{}, true} : Outcome{{SendFailed}, false};
        case Fault::RefusesWrite:
        case Fault::ForeignCode:
        case Fault::OpenFails:
            return {{}, true};
        case Fault::LengthBelowSix:
        case Fault::LengthAboveSixtyFour:
        case Fault::Floods:  // its first report holds the worker until the window has told it
            return {{SendFailed, IllegalFrame}, false};
        case Fault::WriteWaitFails:
            return {{SendError, SendFailed}, false};
        case Fault::ReadWaitFails:
            return {{SendFailed, ReceiveError}, false};
        case Fault::SwallowsReply:
        case Fault::ShortReport:
        case Fault::ShortWrite:
        case Fault::FirmwareDoesNotTake:
            break;
    }
    return {{SendFailed}, false};
}

// The firmware transfer: a frame without acknowledgement is written again, so only a departure or a
// refusal ends it.
Outcome FirmwareOutcome(Fault fault) {
    switch (fault) {
        case Fault::Leaves:
            return {{UpdateInterrupted}, false};
        case Fault::ForeignCode:
            return {{UpdateRefused}, false};
        case Fault::LengthBelowSix:
        case Fault::LengthAboveSixtyFour:
        case Fault::Floods:  // told once; the acknowledgements still come through, the restart ends it
            return {{IllegalFrame}, true};
        case Fault::ReadWaitFails:
            return {{ReceiveError}, true};
        case Fault::RefusesWrite:
        case Fault::SwallowsReply:
        case Fault::ShortReport:
        case Fault::OpenFails:
        case Fault::ShortWrite:
        case Fault::WriteWaitFails:
            break;
        case Fault::FirmwareDoesNotTake:
            return {{FirmwareNotUpdated}, true};
    }
    return {{}, true};
}

std::string PointName(const Phase& phase, int frame, const char* fault, bool realBounds) {
    char name[96];
    std::snprintf(name, sizeof name, "%s_Frame%04d_%s%s", phase.name, frame, fault,
                  realBounds ? "_RealBounds" : "");
    return name;
}

void AddFrame(std::vector<SweepPoint>& points, const Phase& phase, int frame, bool answered,
              bool storeCommand) {
    for (const FaultName& fault : FrameFaults) {
        if (fault.needsReply && !answered) {
            continue;
        }
        const Outcome expected = phase.conversation == Conversation::InfoRead ? InfoReadOutcome(fault.fault)
                                 : phase.conversation == Conversation::ConfigWrite
                                     ? ConfigWriteOutcome(fault.fault, storeCommand)
                                     : FirmwareOutcome(fault.fault);
        points.push_back(
            {&phase, frame, fault.fault, false, expected, PointName(phase, frame, fault.name, false)});
    }
}

int FirmwareDataFrames() {
    const auto length = KindOf(FirmwareModel::Model98).length;
    return static_cast<int>((length + FirmwareFramePayload - 1) / FirmwareFramePayload);
}

// A model-98 image in 56-byte frames: the first and last ten, one in a hundred between, then the
// empty data frame.
std::vector<int> SweptFirmwareFrames() {
    const int dataFrames = FirmwareDataFrames();
    std::vector<int> frames;
    for (int frame = 1; frame <= dataFrames + 1; ++frame) {
        if (frame <= 10 || frame > dataFrames - 10 || frame % 100 == 0) {
            frames.push_back(frame);
        }
    }
    return frames;
}

}  // namespace

std::vector<SweepPoint> EverySweepPoint() {
    std::vector<SweepPoint> points;
    points.push_back({&InfoRead, 0, Fault::OpenFails, false, InfoReadOutcome(Fault::OpenFails),
                      PointName(InfoRead, 0, "OpenFails", false)});
    // A 516-byte block in 58-byte slices: nine requests.
    for (int frame = 1; frame <= 9; ++frame) {
        AddFrame(points, InfoRead, frame, true, false);
    }
    // In one-byte slices: 516 requests, the first and last two and one in the middle.
    for (const int frame : {1, 2, 258, 515, 516}) {
        AddFrame(points, OneByteInfoRead, frame, true, false);
    }
    for (const auto& [phase, frames] :
         {std::pair{&NewGenerationWrite, 32}, std::pair{&OldGenerationWrite, 23}}) {
        for (int frame = 1; frame <= frames; ++frame) {
            AddFrame(points, *phase, frame, frame != frames, frame == frames);
        }
    }
    for (const int frame : SweptFirmwareFrames()) {
        AddFrame(points, Firmware, frame, true, false);
    }
    // The closing frame, after the empty data frame, is not answered: the logger restarts.
    const int closingFrame = FirmwareDataFrames() + 2;
    AddFrame(points, Firmware, closingFrame, false, false);
    // The logger back from its restart is opened again; the first attempt fails.
    points.push_back({&Restart, 0, Fault::OpenFails, false, FirmwareOutcome(Fault::OpenFails),
                      PointName(Restart, 0, "OpenFails", false)});
    // The logger comes back with the firmware it had: told once, and written as it is.
    points.push_back({&Restart, 0, Fault::FirmwareDoesNotTake, false,
                      FirmwareOutcome(Fault::FirmwareDoesNotTake),
                      PointName(Restart, 0, "FirmwareDoesNotTake", false)});
    // The bounds at their real values, once each: the reply wait of a request and the firmware
    // frame's silence...
    points.push_back({&NewGenerationWrite, 16, Fault::SwallowsReply, true,
                      ConfigWriteOutcome(Fault::SwallowsReply, false),
                      PointName(NewGenerationWrite, 16, "ReplySwallowed", true)});
    points.push_back({&Firmware, 500, Fault::SwallowsReply, true, FirmwareOutcome(Fault::SwallowsReply),
                      PointName(Firmware, 500, "ReplySwallowed", true)});
    // ...and the wait for the restart of a logger that left with its closing frame.
    points.push_back({&Firmware, closingFrame, Fault::Leaves, true, FirmwareOutcome(Fault::Leaves),
                      PointName(Firmware, closingFrame, "LoggerLeaves", true)});
    return points;
}

}  // namespace lc::testing
