// The HID layer's overlapped transfers, time limits, removal and closing, on a named pipe standing in
// for a logger's interface: Wine has no HID devices, and a pipe's far end can be played by the test
// to the byte, including a device that takes no report.
#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/Text.h"
#include "platform/win32/Win32HidAccess.h"

namespace lc::platform {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The device's end of the interface. Each handle the tool opens is an instance of the pipe of its
// own, made before it is opened; a buffer of 0 bytes takes no report until the device reads it.
class PipeDevice {
  public:
    PipeDevice() {
        static int count = 0;
        path_ = "\\\\.\\pipe\\logger-config-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                std::to_string(++count);
    }
    ~PipeDevice() { unplug(); }
    PipeDevice(const PipeDevice&) = delete;
    PipeDevice& operator=(const PipeDevice&) = delete;

    const std::string& path() const { return path_; }

    // The end of the next handle opened on the path.
    HANDLE nextEnd(DWORD bufferBytes = sizeof(HidReport)) {
        const std::u16string wide = Utf8ToUtf16(path_);
        HANDLE end = CreateNamedPipeW(reinterpret_cast<const wchar_t*>(wide.c_str()), PIPE_ACCESS_DUPLEX,
                                      PIPE_TYPE_BYTE | PIPE_WAIT, PIPE_UNLIMITED_INSTANCES, bufferBytes,
                                      bufferBytes, 0, nullptr);
        ends_[endCount_++] = end;
        return end;
    }

    static void send(HANDLE end, const HidReport& report) {
        DWORD written = 0;
        ASSERT_TRUE(WriteFile(end, report.data(), report.size(), &written, nullptr));
    }

    static HidReport receive(HANDLE end) {
        HidReport report{};
        DWORD read = 0;
        EXPECT_TRUE(ReadFile(end, report.data(), report.size(), &read, nullptr));
        EXPECT_EQ(read, report.size());
        return report;
    }

    // The logger pulled out: every end of it closed.
    void unplug() {
        for (int i = 0; i < endCount_; ++i) {
            CloseHandle(ends_[i]);
        }
        endCount_ = 0;
    }

  private:
    std::string path_;
    HANDLE ends_[4] = {};
    int endCount_ = 0;
};

HidReport Report(std::uint8_t code) {
    HidReport report{};
    report[0] = 0x01;
    report[1] = code;
    report[2] = 6;
    report[63] = code;
    return report;
}

std::chrono::milliseconds Since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
}

TEST(OverlappedHid, AReadEndsAtItsLimitAndLeavesNothingOutstanding) {
    PipeDevice device;
    HANDLE end = device.nextEnd();
    Win32HidAccess hid;
    const HidHandle reading = hid.openForReading(device.path());
    ASSERT_NE(reading, InvalidHidHandle);

    HidReport report = Report(0x00);
    const auto start = Clock::now();
    EXPECT_EQ(hid.read(reading, report, 100).outcome, HidIo::TimedOut);
    EXPECT_GE(Since(start), 90ms);
    EXPECT_LT(Since(start), 900ms);

    // The report sent after the time ran out goes to the next read, whole: the ended read took nothing.
    PipeDevice::send(end, Report(0x91));
    const HidTransfer transfer = hid.read(reading, report, 1000);
    EXPECT_EQ(transfer.outcome, HidIo::Completed);
    EXPECT_EQ(transfer.byteCount, 64);
    EXPECT_EQ(report, Report(0x91));
}

TEST(OverlappedHid, AWriteTheLoggerDoesNotTakeEndsAtItsLimitAndNoWriteStartsOverIt) {
    PipeDevice device;
    HANDLE end = device.nextEnd(0);
    Win32HidAccess hid;
    const HidHandle writing = hid.openForWriting(device.path());
    ASSERT_NE(writing, InvalidHidHandle);

    auto start = Clock::now();
    EXPECT_EQ(hid.write(writing, Report(0x81), 500).outcome, HidIo::TimedOut);
    EXPECT_GE(Since(start), 490ms);
    EXPECT_LT(Since(start), 1500ms);
    start = Clock::now();
    EXPECT_EQ(hid.write(writing, Report(0x82), 200).outcome, HidIo::TimedOut)
        << "the first is still under way";
    EXPECT_LT(Since(start), 1200ms);

    // The logger takes the first report; only then does the next write start.
    EXPECT_EQ(PipeDevice::receive(end), Report(0x81));
    std::thread logger([end] { EXPECT_EQ(PipeDevice::receive(end), Report(0x83)); });
    const HidTransfer third = hid.write(writing, Report(0x83), 500);
    logger.join();
    EXPECT_EQ(third.outcome, HidIo::Completed);
    EXPECT_EQ(third.byteCount, 64);
}

// Runs the transfer on a thread of its own and pulls the logger out while it waits: the transfer ends
// within a second of the pull, with the outcome returned.
HidIo OutcomeWhenPulledOut(PipeDevice& device, const std::function<HidTransfer()>& transfer) {
    HidTransfer ended;
    std::thread worker([&] { ended = transfer(); });
    std::this_thread::sleep_for(100ms);
    const auto pulled = Clock::now();
    device.unplug();
    worker.join();
    EXPECT_LT(Since(pulled), 1000ms);
    return ended.outcome;
}

TEST(OverlappedHid, ALoggerPulledOutEndsTheReadAndFailsThePresenceProbe) {
    PipeDevice device;
    device.nextEnd();
    Win32HidAccess hid;
    const HidHandle reading = hid.openForReading(device.path());
    ASSERT_NE(reading, InvalidHidHandle);
    device.nextEnd();
    EXPECT_TRUE(hid.exists(device.path()));

    const HidIo outcome = OutcomeWhenPulledOut(device, [&] {
        HidReport report{};
        return hid.read(reading, report, 5000);
    });
    EXPECT_EQ(outcome, HidIo::Failed);
    EXPECT_FALSE(hid.exists(device.path()));
    EXPECT_EQ(hid.openForWriting(device.path()), InvalidHidHandle);
    hid.close(reading);
}

// A write the logger has not taken yet when it is pulled out ends in failure: the logger is gone, at
// once, rather than a write to try again until the request's bound.
TEST(OverlappedHid, AWriteUnderWayWhenTheLoggerIsPulledOutEndsAsGone) {
    PipeDevice device;
    device.nextEnd(0);
    Win32HidAccess hid;
    const HidHandle writing = hid.openForWriting(device.path());
    ASSERT_NE(writing, InvalidHidHandle);

    EXPECT_EQ(OutcomeWhenPulledOut(device, [&] { return hid.write(writing, Report(0x81), 5000); }),
              HidIo::Gone);
    hid.close(writing);
}

TEST(OverlappedHid, ClosingFromAnotherThreadEndsTheTransferUnderWay) {
    PipeDevice device;
    device.nextEnd();
    Win32HidAccess hid;
    const HidHandle reading = hid.openForReading(device.path());
    ASSERT_NE(reading, InvalidHidHandle);

    HidTransfer transfer;
    std::thread worker([&] {
        HidReport report{};
        transfer = hid.read(reading, report, 5000);
    });
    std::this_thread::sleep_for(100ms);
    const auto closed = Clock::now();
    hid.close(reading);
    worker.join();
    EXPECT_EQ(transfer.outcome, HidIo::Failed);
    EXPECT_LT(Since(closed), 1000ms);

    HidReport report = Report(0x5A);
    EXPECT_EQ(hid.read(reading, report, 10).outcome, HidIo::Failed);
    EXPECT_EQ(hid.write(reading, report, 10).outcome, HidIo::Failed);
    EXPECT_EQ(report, Report(0x5A)) << "a failed read leaves the report alone";
}

}  // namespace
}  // namespace lc::platform
