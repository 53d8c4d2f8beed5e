#include "link/RequestExchange.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "platform/HidAccess.h"
#include "platform/WordWait.h"

namespace lc {

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

bool LoggerOpen(const DeviceSession& session) {
    return session.writeHandle.load() != platform::InvalidHidHandle;
}

// A wait on the link looks at writeHandle at least this often, so that a logger's departure ends it
// within a millisecond; a change of rxMarker ends each piece at once.
constexpr milliseconds WaitPiece{1};

// Sleeps until rxMarker changes from seen, for at most one piece and never past the deadline.
void AwaitMarkerChange(const DeviceSession& session, std::int32_t seen, Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
    platform::WaitWhileWordIs(session.rxMarker, seen, std::min<std::chrono::microseconds>(left, WaitPiece));
}

milliseconds LeftUntil(Clock::time_point deadline) {
    return std::max(milliseconds::zero(), std::chrono::ceil<milliseconds>(deadline - Clock::now()));
}

// Ends early when writeHandle turns invalid.
void PauseWhileOpen(const DeviceSession& session, milliseconds duration) {
    const auto end = Clock::now() + duration;
    while (Clock::now() < end && LoggerOpen(session)) {
        std::this_thread::sleep_for(WaitPiece);
    }
}

enum class Listening { Ready, NoLogger, WorkerBusy };

// Bounded: the worker may be held by one of its own messages, which only this thread can show, so the
// wait must not outlast it. Ends early when writeHandle turns invalid.
Listening AwaitListeningRead(DeviceSession& session, Clock::time_point deadline) {
    do {
        const std::int32_t marker = session.rxMarker.load(std::memory_order_acquire);
        if (marker == ReadOutstanding) {
            return Listening::Ready;
        }
        if (!LoggerOpen(session)) {
            return Listening::NoLogger;
        }
        if (marker >= 0) {
            // A report still published here came before this request went out (one its caller left,
            // or one the logger sent of its own accord while this request waits): never its reply.
            DiscardPublishedReport(session);
            continue;
        }
        AwaitMarkerChange(session, marker, deadline);
    } while (Clock::now() < deadline);
    return LoggerOpen(session) ? Listening::WorkerBusy : Listening::NoLogger;
}

// Bounded; ends early when writeHandle turns invalid.
Exchange AwaitReply(const DeviceSession& session, Clock::time_point deadline) {
    do {
        if (!LoggerOpen(session)) {
            return Exchange::NoLogger;
        }
        const std::int32_t marker = session.rxMarker.load(std::memory_order_acquire);
        if (marker >= 0) {
            return Exchange::Replied;
        }
        AwaitMarkerChange(session, marker, deadline);
    } while (Clock::now() < deadline);
    if (session.rxMarker.load(std::memory_order_acquire) >= 0) {
        return Exchange::Replied;
    }
    return LoggerOpen(session) ? Exchange::NoReply : Exchange::NoLogger;
}

// The end of one side of a request: its own bound, or the conversation's where that comes first.
Clock::time_point SideDeadline(const Link& link, Clock::time_point notAfter) {
    return std::min(Clock::now() + link.timing.requestBound, notAfter);
}

// Writes the request by the deadline. A logger that stays open but takes no output report gets the
// same report again, one attempt after the other, until the time is spent.
Exchange WriteRequest(const Link& link, Clock::time_point deadline) {
    DeviceSession& session = link.session;
    const LinkTiming& timing = link.timing;
    for (;;) {
        switch (AwaitListeningRead(session, deadline)) {
            case Listening::Ready:
                break;
            case Listening::NoLogger:
                return Exchange::NoLogger;
            case Listening::WorkerBusy:
                return Exchange::NoReply;
        }
        const milliseconds attempt = std::min(timing.writeAttempt, LeftUntil(deadline));
        if (attempt <= milliseconds::zero()) {
            return Exchange::NotWritten;
        }
        // The platform's write keeps its own time limit and never starts over a write still under way.
        const platform::HidTransfer sent =
            link.hid.write(session.writeHandle.load(), session.txReport, static_cast<int>(attempt.count()));
        switch (sent.outcome) {
            case platform::HidIo::Completed:
                return sent.byteCount == static_cast<int>(platform::HidReport{}.size())
                           ? Exchange::Sent
                           : Exchange::ShortWrite;
            case platform::HidIo::Failed:
                // A write refused at once is tried again at the pace of one that timed out, so that
                // this thread does not spin while the logger keeps refusing.
                PauseWhileOpen(session, attempt);
                [[fallthrough]];
            case platform::HidIo::TimedOut:
                if (!LoggerOpen(session)) {
                    return Exchange::NoLogger;
                }
                break;
            case platform::HidIo::Gone:
                // Written again, it would only fail again until the bound: the logger has left.
                return Exchange::NoLogger;
            case platform::HidIo::WaitFailed:
                link.messages.show(u"HID发送未知错误!");
                return Exchange::WriteWaitFailed;
        }
    }
}

Exchange WriteAndAwaitReply(const Link& link, bool awaitsReply, Clock::time_point notAfter) {
    const Exchange written = WriteRequest(link, SideDeadline(link, notAfter));
    // A request without a reply is done once written, whether or not the logger stays.
    if (written != Exchange::Sent || !awaitsReply) {
        return written;
    }
    return AwaitReply(link.session, SideDeadline(link, notAfter));
}

}  // namespace

void DiscardPublishedReport(DeviceSession& session) {
    // Sequentially consistent, so that a firmware transfer announced just before is ordered against
    // the worker's own look at a report it has just published.
    // Only the report seen is handed back: a read the worker has issued since stays outstanding.
    const std::int32_t marker = session.rxMarker.load();
    if (marker >= 0) {
        ReplaceMarker(session, marker, NothingOutstanding);
    }
}

Exchange ExchangeRequest(const Link& link, bool awaitsReply, Clock::time_point notAfter) {
    DeviceSession& session = link.session;
    // Set before the request goes out, so that its reply, whenever it comes, finds it set.
    session.replyAwaited.store(true);
    const Exchange outcome = WriteAndAwaitReply(link, awaitsReply, notAfter);
    if (outcome != Exchange::Replied && outcome != Exchange::Sent) {
        session.replyAwaited.store(false);
    }
    return outcome;
}

}  // namespace lc
