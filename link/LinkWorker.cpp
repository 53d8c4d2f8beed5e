#include "link/LinkWorker.h"

#include <algorithm>
#include <utility>

#include "link/CommandFrame.h"
#include "link/EnumerateLoggers.h"
#include "platform/WordWait.h"

namespace lc {

namespace {

using std::chrono::milliseconds;

constexpr milliseconds NoticePoll{1};
// A held report is looked at again at least this often; its hand-back ends each wait at once.
constexpr milliseconds HandBackPiece{1};
// Between searches where the system gives no device-change notices, and before an open that failed
// is tried again.
constexpr milliseconds SearchPause{50};
// A wait for a device-change notice; it only bounds how long a wait may run unobserved, as a stop
// interrupts it.
constexpr milliseconds NoticeWait{1000};
// A read slice is waited for in short pieces, so that a stop is never kept waiting long.
constexpr milliseconds ReadPiece{20};

constexpr std::u16string_view ReceiveError = u"HID接收错误!";
constexpr std::u16string_view IllegalFrame = u"HID接收到非法帧!";

// The worker's own hand-back: leaves a transaction's replyAwaited alone.
void ReleaseReport(DeviceSession& session) {
    StoreMarker(session, NothingOutstanding);
}

}  // namespace

LinkWorker::LinkWorker(DeviceSession& session, platform::HidAccess& hid, platform::UiDispatch& uiDispatch,
                       platform::MessageBox& messages, FirmwareFrameSender* firmware, LinkTiming timing)
    : session_(session), hid_(hid), firmware_(firmware), timing_(timing), relay_(uiDispatch, messages) {}

LinkWorker::~LinkWorker() {
    stop_.request();
    hid_.interruptDeviceChangeWait();
    relay_.stop();
    if (thread_.joinable()) {
        thread_.join();
    }
}

void LinkWorker::start() {
    if (!thread_.joinable()) {
        thread_ = std::thread([this] { run(); });
    }
}

void LinkWorker::run() {
    while (!stop_.requested()) {
        pass();
    }
    closeLogger();
}

void LinkWorker::pass() {
    if (session_.linkEvent.load() != LinkEvent::None) {
        // A stop that cuts the pause short ends the passes at the loop's next test.
        static_cast<void>(stop_.pauseFor(NoticePoll));
        return;
    }
    if (session_.readHandle.load() == platform::InvalidHidHandle) {
        searchAndOpen();
        return;
    }
    listen();
}

bool LinkWorker::awaitReasonToSearch() {
    if (std::exchange(searchDue_, false)) {
        return true;
    }
    switch (hid_.awaitDeviceChange(static_cast<int>(NoticeWait.count()))) {
        case platform::DeviceChange::Changed:
            return true;
        case platform::DeviceChange::Quiet:
            return false;
        case platform::DeviceChange::Unavailable:
            break;
    }
    return stop_.pauseFor(SearchPause);
}

void LinkWorker::searchAndOpen() {
    // Where the system tells of every interface that comes or goes, a search follows each notice (a
    // logger plugged in is taken at once, and an idle tool lists nothing); elsewhere every 50 ms.
    if (!awaitReasonToSearch()) {
        return;
    }
    // Saturated rather than cut to its low 8 bits, so that 256 loggers never read as none.
    const int found = EnumerateLoggers(session_, hid_);
    session_.loggerCount.store(static_cast<std::uint8_t>(std::min(found, 0xFF)));
    if (found == 0) {
        deniedPath_.clear();  // unplugged: the next plug-in is told again
        return;
    }
    session_.devicePath = session_.interfacePaths[0];
    if (session_.devicePath != deniedPath_) {
        deniedPath_.clear();
    } else if (hid_.accessDenied(deniedPath_)) {
        return;
    }
    const platform::HidHandle reading = hid_.openForReading(session_.devicePath);
    const platform::HidHandle writing = hid_.openForWriting(session_.devicePath);
    if (reading != platform::InvalidHidHandle && writing != platform::InvalidHidHandle) {
        session_.readHandle.store(reading);
        session_.writeHandle.store(writing);
        ReleaseReport(session_);
        unacknowledgedRepeats_ = 0;
        session_.openings.fetch_add(1);
        toldThisOpening_.clear();
        session_.linkEvent.store(LinkEvent::Opened);
        if (openedHook_) {
            openedHook_();
        }
        return;
    }
    // Half open is not open: close the half that opened and search again after a pause, notice or
    // not, since a refusal brings none.
    for (const platform::HidHandle opened : {reading, writing}) {
        if (opened != platform::InvalidHidHandle) {
            hid_.close(opened);
        }
    }
    if (hid_.accessDenied(session_.devicePath)) {
        deniedPath_ = session_.devicePath;
        session_.linkEvent.store(LinkEvent::AccessDenied);
    }
    searchDue_ = stop_.pauseFor(SearchPause);
}

void LinkWorker::listen() {
    if (session_.rxMarker.load(std::memory_order_acquire) >= 0) {
        awaitHandBack();
        return;
    }
    StoreMarker(session_, ReadOutstanding);
    // The read that will catch the acknowledgement is outstanding before the frame goes out.
    if (sendNext_) {
        sendNext_ = false;
        sendFirmwareFrame(false);
    }
    int byteCount = 0;
    switch (awaitReport(byteCount)) {
        case ReadOutcome::Report:
            if (byteCount == static_cast<int>(session_.rxReport.size())) {
                takeReport();
            } else {
                checkPresence();
            }
            return;
        case ReadOutcome::Silence:
            checkPresence();
            return;
        case ReadOutcome::WaitFailed:
            tellOncePerOpening(ReceiveError);
            // Once told, a wait that keeps failing is tried again at a read piece's pace, not in a spin.
            static_cast<void>(stop_.pauseFor(ReadPiece));
            return;
        case ReadOutcome::HandleDead:
            // Whatever is at the path now is searched for and opened afresh.
            letGoOfLogger();
            return;
        case ReadOutcome::Stopped:
            return;
    }
}

void LinkWorker::awaitHandBack() {
    // Only the transaction that asked for a report may hold it, and only while it waits for it or
    // reads it. Anything else (a report nobody asked for, one that came after its request gave up, one
    // published just before a firmware transfer began, which takes its acknowledgements here) is
    // thrown away, so that the worker reads on and notices a removal or a new logger.
    const std::int32_t published = session_.rxMarker.load(std::memory_order_acquire);
    const auto deadline = std::chrono::steady_clock::now() + timing_.readSlice;
    while (published >= 0 && session_.rxMarker.load(std::memory_order_acquire) == published) {
        if (session_.updateState.load() == UpdateState::Transferring || !session_.replyAwaited.load()) {
            ReplaceMarker(session_, published, NothingOutstanding);
            return;
        }
        // Held for a whole slice: the removal is still noticed, and the report stays with its holder.
        if (std::chrono::steady_clock::now() >= deadline) {
            // Gone or still there, the next pass looks again.
            static_cast<void>(departed());
            return;
        }
        if (stop_.requested()) {
            return;
        }
        platform::WaitWhileWordIs(session_.rxMarker, published, HandBackPiece);
    }
}

LinkWorker::ReadOutcome LinkWorker::awaitReport(int& byteCount) {
    const platform::HidHandle handle = session_.readHandle.load();
    const milliseconds slice = session_.updateState.load() == UpdateState::Transferring
                                   ? timing_.firmwareFramePace
                                   : timing_.readSlice;
    const auto deadline = std::chrono::steady_clock::now() + slice;
    while (!stop_.requested()) {
        const auto left = std::chrono::ceil<milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left <= milliseconds::zero()) {
            return ReadOutcome::Silence;
        }
        const milliseconds piece = std::min(left, ReadPiece);
        const platform::HidTransfer read =
            hid_.read(handle, session_.rxReport, static_cast<int>(piece.count()));
        switch (read.outcome) {
            case platform::HidIo::Completed:
                byteCount = read.byteCount;
                return ReadOutcome::Report;
            case platform::HidIo::TimedOut:
                break;
            case platform::HidIo::WaitFailed:
                return ReadOutcome::WaitFailed;
            case platform::HidIo::Gone:
            case platform::HidIo::Failed:
                // A read that fails, or cannot even be made: this handle no longer reaches the logger
                // it was opened on. Its path may already be another plugging's (a logger pulled out
                // and plugged in again between two looks), which a presence probe would take for the
                // one opened.
                return ReadOutcome::HandleDead;
        }
    }
    return ReadOutcome::Stopped;
}

void LinkWorker::takeReport() {
    const std::uint8_t frameLength = session_.rxReport[FrameLengthByte];
    if (!IsLegalFrameLength(frameLength)) {
        tellOncePerOpening(IllegalFrame);
        return;
    }
    if (session_.updateState.load() == UpdateState::Transferring) {
        takeFirmwareAcknowledgement();
        return;
    }
    StoreMarker(session_, frameLength - MinFrameLength);
}

void LinkWorker::takeFirmwareAcknowledgement() {
    const bool refused = session_.txReport[ReplyCodeByte] == FirmwareDataCommand &&
                         session_.rxReport[ReplyCodeByte] != FirmwareDataCommand;
    ReleaseReport(session_);
    unacknowledgedRepeats_ = 0;
    if (!refused) {
        sendNext_ = true;
        return;
    }
    session_.imageLength.store(0);
    session_.imageOffset.store(0);
    session_.imageData = {};
    session_.updateState.store(UpdateState::Idle);
    sendNext_ = false;
    tellAndWait(std::u16string(UpdateRefused));
}

void LinkWorker::tellAndWait(std::u16string text) {
    // No read is outstanding while the technician reads the message: a request the UI thread makes
    // meanwhile then ends at its bounded wait for the read, instead of writing to a logger that may
    // have gone and that this thread, held here, cannot close.
    ReplaceMarker(session_, ReadOutstanding, NothingOutstanding);
    relay_.tell(std::move(text));
}

// A logger may repeat these faults without end (a report of an illegal length every millisecond): the
// technician gets one box per fault and opening, not a chain of them, and the repeats are counted. A
// refused firmware frame ends its transfer, so it is told each time, as the answer to its write.
void LinkWorker::tellOncePerOpening(std::u16string_view text) {
    if (std::ranges::find(toldThisOpening_, text) != toldThisOpening_.end()) {
        session_.messagesNotShown.fetch_add(1);
        return;
    }
    toldThisOpening_.push_back(text);
    tellAndWait(std::u16string(text));
}

void LinkWorker::checkPresence() {
    if (departed() || session_.updateState.load() != UpdateState::Transferring) {
        return;
    }
    if (unacknowledgedRepeats_ >= timing_.firmwareFrameRepeats) {
        abandonSilentTransfer();
        return;
    }
    ++unacknowledgedRepeats_;
    sendFirmwareFrame(true);
}

bool LinkWorker::departed() {
    if (hid_.exists(session_.devicePath)) {
        return false;
    }
    letGoOfLogger();
    return true;
}

void LinkWorker::abandonSilentTransfer() {
    // The logger is there but has stopped taking its firmware. The link is let go as if it had left:
    // the window abandons the transfer with the interruption message, and the logger, still plugged
    // in, is opened again and shown afresh.
    sendNext_ = false;
    letGoOfLogger();
}

void LinkWorker::letGoOfLogger() {
    closeLogger();
    session_.devicePath.clear();
    // A logger let go while still plugged in brings no notice: the search after the removal must not
    // wait for one.
    searchDue_ = true;
    session_.linkEvent.store(LinkEvent::Removed);
}

void LinkWorker::closeLogger() {
    // Invalid first, so that no UI-thread loop writes to a handle that is being closed.
    for (std::atomic<platform::HidHandle>* handle : {&session_.writeHandle, &session_.readHandle}) {
        const platform::HidHandle closing = handle->exchange(platform::InvalidHidHandle);
        if (closing != platform::InvalidHidHandle) {
            hid_.close(closing);
        }
    }
}

void LinkWorker::sendFirmwareFrame(bool again) {
    if (firmware_ != nullptr) {
        firmware_->SendFirmwareFrame(again);
    }
}

}  // namespace lc
