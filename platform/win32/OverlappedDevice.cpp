#include "platform/win32/OverlappedDevice.h"

#include <windows.h>

#include <algorithm>
#include <chrono>

namespace lc::platform {

struct OverlappedDevice::Direction {
    Direction() : event(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~Direction() {
        if (event != nullptr) {
            CloseHandle(event);
        }
    }
    Direction(const Direction&) = delete;
    Direction& operator=(const Direction&) = delete;

    // A fresh completion record on the event, for the next transfer.
    OVERLAPPED* next() {
        ResetEvent(event);
        overlapped = OVERLAPPED{};
        overlapped.hEvent = event;
        return &overlapped;
    }

    HANDLE event;
    OVERLAPPED overlapped{};
    HidReport bytes{};
    bool underWay = false;  // a write its time limit left behind
};

namespace {

using Clock = std::chrono::steady_clock;

DWORD MillisecondsLeft(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    return static_cast<DWORD>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
}

}  // namespace

OverlappedDevice::OverlappedDevice(void* file)
    : file_(file), reading_(std::make_unique<Direction>()), writing_(std::make_unique<Direction>()) {}

OverlappedDevice::~OverlappedDevice() {
    CancelIoEx(file_, nullptr);
    if (writing_->underWay) {
        DWORD ignored = 0;
        GetOverlappedResult(file_, &writing_->overlapped, &ignored, TRUE);  // its buffer lives until then
    }
    CloseHandle(file_);
}

void OverlappedDevice::stop() {
    // Set before the cancel: a transfer that starts after the cancel sees it and cancels itself.
    stopped_ = true;
    CancelIoEx(file_, nullptr);
}

HidTransfer OverlappedDevice::read(HidReport& report, int timeoutMs) {
    std::unique_lock busy(readMutex_, std::try_to_lock);
    Direction& reading = *reading_;
    if (!busy.owns_lock() || stopped_ || reading.event == nullptr) {
        return {HidIo::Failed, 0};
    }
    OVERLAPPED* const overlapped = reading.next();
    if (!ReadFile(file_, reading.bytes.data(), reading.bytes.size(), nullptr, overlapped) &&
        GetLastError() != ERROR_IO_PENDING) {
        return {HidIo::Failed, 0};
    }
    if (stopped_) {
        CancelIoEx(file_, overlapped);
    }
    const DWORD waited = WaitForSingleObject(reading.event, static_cast<DWORD>(timeoutMs));
    if (waited != WAIT_OBJECT_0) {
        CancelIoEx(file_, overlapped);
    }
    // Waits for a cancelled read to end, so that nothing is left outstanding. A report that came in
    // while the time ran out is a report all the same.
    DWORD count = 0;
    if (GetOverlappedResult(file_, overlapped, &count, TRUE)) {
        std::copy_n(reading.bytes.begin(), count, report.begin());
        return {HidIo::Completed, static_cast<int>(count)};
    }
    if (waited == WAIT_OBJECT_0) {
        return {HidIo::Failed, 0};  // the logger has gone, or the handle is being closed
    }
    return {waited == WAIT_TIMEOUT ? HidIo::TimedOut : HidIo::WaitFailed, 0};
}

HidTransfer OverlappedDevice::write(const HidReport& report, int timeoutMs) {
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    const std::lock_guard busy(writeMutex_);
    Direction& writing = *writing_;
    if (stopped_ || writing.event == nullptr) {
        return {HidIo::Failed, 0};
    }
    if (writing.underWay) {
        // Never a write over one still under way: the earlier one ends first, within this limit.
        if (WaitForSingleObject(writing.event, MillisecondsLeft(deadline)) != WAIT_OBJECT_0) {
            return {HidIo::TimedOut, 0};
        }
        writing.underWay = false;
    }
    writing.bytes = report;
    OVERLAPPED* const overlapped = writing.next();
    if (!WriteFile(file_, writing.bytes.data(), writing.bytes.size(), nullptr, overlapped) &&
        GetLastError() != ERROR_IO_PENDING) {
        return {HidIo::Failed, 0};
    }
    writing.underWay = true;
    if (stopped_) {
        CancelIoEx(file_, overlapped);
    }
    const DWORD waited = WaitForSingleObject(writing.event, MillisecondsLeft(deadline));
    if (waited == WAIT_TIMEOUT) {
        return {HidIo::TimedOut, 0};
    }
    if (waited != WAIT_OBJECT_0) {
        return {HidIo::WaitFailed, 0};
    }
    writing.underWay = false;
    DWORD count = 0;
    // A write that the system ends in failure once it was under way is one to a logger pulled out.
    if (!GetOverlappedResult(file_, overlapped, &count, FALSE)) {
        return {HidIo::Gone, 0};
    }
    return {HidIo::Completed, static_cast<int>(count)};
}

}  // namespace lc::platform
