/*
 * Keeps one slot per logger ever added and maps handle numbers to open handles, each bound to a
 * slot index and to that slot's plug-in count when opened. A write hands the report to the slot's
 * logger and copies each reply into the queue of every live reading handle on that slot; a read
 * waits on arrivals_ for its queue to fill or its handle to end. Plugging and leaving raise
 * changesMade_, which awaitDeviceChange compares with changesTold_. Restarting loggers return only
 * when enumerate, exists, open or awaitDeviceChange run. One mutex guards all state.
 */
#include "sim/VirtualHidBus.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "sim/FrameLine.h"

namespace lc::sim {

namespace {

constexpr int ReportBytes = static_cast<int>(platform::HidReport{}.size());

// A flooding logger's pace: one report of its own accord in every USB frame.
constexpr std::chrono::milliseconds UnaskedReportPeriod{1};

platform::HidTransfer Outcome(platform::HidIo outcome, int byteCount = 0) {
    return {outcome, byteCount};
}

}  // namespace

// Two separately locked steps: the slot is added unplugged, then plugged in, which gives it
// plug-in 1, counts one device change and tells the observer.
VirtualLogger& VirtualHidBus::plugIn(LoggerDescription description, Access access) {
    VirtualLogger& logger = takeOutOfTheBox(std::move(description), access);
    plugBackIn(logger);
    return logger;
}

VirtualLogger& VirtualHidBus::takeOutOfTheBox(LoggerDescription description, Access access) {
    std::lock_guard lock(mutex_);
    Slot slot;
    slot.access = access;
    // The logger sits behind a unique_ptr, so the returned reference stays valid when slots_
    // grows; slots themselves move, which is why handles keep slot indices.
    slot.logger = std::make_unique<VirtualLogger>(std::move(description));
    // Paths follow the slot count and slots are never removed, so no path is reused: the third
    // logger added is "virtual/2".
    slot.path = "virtual/" + std::to_string(slots_.size());
    slot.plugged = false;
    slots_.push_back(std::move(slot));
    return *slots_.back().logger;
}

void VirtualHidBus::unplug(const VirtualLogger& logger) {
    std::lock_guard lock(mutex_);
    Slot& slot = slotOf(logger);
    if (slot.plugged) {
        leaveLocked(slot);
    }
    // Also cancels a pending restart, so a restarting logger unplugged by hand stays out until
    // plugged back in.
    slot.returnsAt.reset();
}

void VirtualHidBus::plugBackIn(const VirtualLogger& logger) {
    std::lock_guard lock(mutex_);
    Slot& slot = slotOf(logger);
    // Does nothing if already plugged, so its handles stay live, unlike replugAtOnce.
    if (!slot.plugged) {
        plugBackLocked(slot);
    }
}

void VirtualHidBus::replugAtOnce(const VirtualLogger& logger) {
    std::lock_guard lock(mutex_);
    Slot& slot = slotOf(logger);
    // Both steps run under one lock, so no other call sees the path missing; the new plug-in
    // number ends old handles, and the two changes give at most one Changed notice.
    if (slot.plugged) {
        leaveLocked(slot);
    }
    plugBackLocked(slot);
}

std::string VirtualHidBus::pathOf(const VirtualLogger& logger) const {
    std::lock_guard lock(mutex_);
    return slotOf(logger).path;
}

void VirtualHidBus::sendInputReport(const VirtualLogger& logger, const InputReport& report) {
    std::lock_guard lock(mutex_);
    const auto slot = static_cast<std::size_t>(&slotOf(logger) - slots_.data());
    // A report from an unplugged logger is dropped.
    if (slots_[slot].plugged) {
        deliver(slot, report);
    }
}

void VirtualHidBus::setFrameObserver(FrameObserver observer) {
    std::lock_guard lock(mutex_);
    observer_ = std::move(observer);
}

void VirtualHidBus::injectFault(const VirtualLogger& logger, Fault fault, int count) {
    std::lock_guard lock(mutex_);
    // Replaces any earlier count rather than adding to it.
    slotOf(logger).faults[fault] = count;
}

void VirtualHidBus::injectFaultAtRequest(const VirtualLogger& logger, Fault fault, int nthFromNow) {
    std::lock_guard lock(mutex_);
    Slot& slot = slotOf(logger);
    // The target is a received count: with 4 reports taken and nthFromNow 1, the fault waits for
    // the 5th; emplace replaces a fault planned earlier.
    slot.faultAtRequest.emplace(fault, slot.logger->receivedCount() + static_cast<std::size_t>(nthFromNow));
}

int VirtualHidBus::faultsCome(const VirtualLogger& logger) const {
    std::lock_guard lock(mutex_);
    return slotOf(logger).faultsCome;
}

std::size_t VirtualHidBus::openHandles(const VirtualLogger& logger) const {
    std::lock_guard lock(mutex_);
    const auto slot = static_cast<std::size_t>(&slotOf(logger) - slots_.data());
    return static_cast<std::size_t>(
        std::ranges::count_if(handles_, [&](const auto& open) { return open.second->slot == slot; }));
}

void VirtualHidBus::offerDeviceChangeNotices(bool offered) {
    std::lock_guard lock(mutex_);
    noticesOffered_ = offered;
}

// Uses up one pending fault and counts it as come; a missing or spent entry changes nothing.
bool VirtualHidBus::takeFault(Slot& slot, Fault fault) {
    const auto pending = slot.faults.find(fault);
    if (pending == slot.faults.end() || pending->second <= 0) {
        return false;
    }
    --pending->second;
    ++slot.faultsCome;
    return true;
}

void VirtualHidBus::armFaultAtRequest(Slot& slot, bool replyWait) {
    if (!slot.faultAtRequest) {
        return;
    }
    const auto [fault, request] = *slot.faultAtRequest;
    // A write fault is armed as its request is about to be written, a reply-wait fault once the
    // logger has taken its request.
    const std::size_t taken = slot.logger->receivedCount() + (replyWait ? 0 : 1);
    // Each kind is armed only by its own call: FailReadWait on the reply-wait call, any other
    // fault on the write call. With request 5 planned and 4 taken, a write computes 4 + 1 = 5 and
    // arms its fault for this very write; once the logger takes it, the reply-wait call sees 5 and
    // arms FailReadWait for the read that follows.
    if ((fault == Fault::FailReadWait) == replyWait && taken == request) {
        ++slot.faults[fault];
        slot.faultAtRequest.reset();
    }
}

std::vector<platform::HidInterfaceInfo> VirtualHidBus::enumerate() {
    std::lock_guard lock(mutex_);
    // A logger whose restart delay has passed shows up here without anyone plugging it in.
    returnRestartedLoggers();
    std::vector<platform::HidInterfaceInfo> present;
    for (const Slot& slot : slots_) {
        if (slot.plugged) {
            const LoggerIdentity identity = slot.logger->identity();
            present.push_back({slot.path, identity.vendorId, identity.productId, identity.releaseNumber});
        }
    }
    return present;
}

platform::HidHandle VirtualHidBus::openForReading(const std::string& path) {
    return open(path, true);
}

platform::HidHandle VirtualHidBus::openForWriting(const std::string& path) {
    return open(path, false);
}

void VirtualHidBus::close(platform::HidHandle handle) {
    std::lock_guard lock(mutex_);
    const auto open = handles_.find(handle);
    if (open == handles_.end()) {
        return;
    }
    // Marked closed before the map entry goes: a waiting read holds its own shared_ptr and ends
    // Failed once woken. An unknown or already closed handle is ignored.
    open->second->closed = true;
    handles_.erase(open);
    arrivals_.notify_all();
}

platform::HidTransfer VirtualHidBus::read(platform::HidHandle handle, platform::HidReport& report,
                                          int timeoutMs) {
    std::unique_lock lock(mutex_);
    const std::shared_ptr<OpenHandle> open = handleAt(handle);
    // A second read on a handle while one already waits fails at once.
    if (!open || !open->forReading || open->readUnderWay || !live(*open)) {
        return Outcome(platform::HidIo::Failed);
    }
    if (takeFault(slots_[open->slot], Fault::FailReadWait)) {
        return Outcome(platform::HidIo::WaitFailed);
    }
    open->readUnderWay = true;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    bool ended = false;
    do {
        // A flooding logger's reports come while a read waits, each at its moment.
        const auto wakeAt = std::min(deadline, deliverUnaskedReport(open->slot));
        ended = arrivals_.wait_until(lock, wakeAt, [&] { return !live(*open) || !open->arrived.empty(); });
    } while (!ended && std::chrono::steady_clock::now() < deadline);
    open->readUnderWay = false;
    if (!ended) {
        return Outcome(platform::HidIo::TimedOut);
    }
    if (!live(*open)) {
        return Outcome(platform::HidIo::Failed);
    }
    // The wait fails as the report comes; the report stays for the next read.
    if (takeFault(slots_[open->slot], Fault::FailReadWait)) {
        return Outcome(platform::HidIo::WaitFailed);
    }
    const InputReport arrived = open->arrived.front();
    open->arrived.pop_front();
    // Clamped to the report size; only that many bytes are copied, so a 32-byte short report
    // leaves the rest of the caller's buffer as it was.
    const auto length = static_cast<std::size_t>(std::clamp(arrived.length, 0, ReportBytes));
    std::copy_n(arrived.bytes.begin(), length, report.begin());
    return Outcome(platform::HidIo::Completed, static_cast<int>(length));
}

platform::HidTransfer VirtualHidBus::write(platform::HidHandle handle, const platform::HidReport& report,
                                           int timeoutMs) {
    std::unique_lock lock(mutex_);
    const std::shared_ptr<OpenHandle> open = handleAt(handle);
    if (!open || open->forReading || !live(*open)) {
        return Outcome(platform::HidIo::Failed);
    }
    Slot& slot = slots_[open->slot];
    // Armed before the fault checks, so a fault planned for this request meets this very write.
    armFaultAtRequest(slot, false);
    // The first pending write fault in this order wins; none reaches the logger, so its received
    // count stays as it was.
    if (takeFault(slot, Fault::FailWriteWait)) {
        return Outcome(platform::HidIo::WaitFailed);
    }
    if (takeFault(slot, Fault::ShortWrite)) {
        return Outcome(platform::HidIo::Completed, ReportBytes / 2);
    }
    if (takeFault(slot, Fault::WriteGone)) {
        return Outcome(platform::HidIo::Gone);
    }
    if (takeFault(slot, Fault::StallWrite)) {
        // As a kernel write to an endpoint that takes nothing: it ends at the limit, or when the
        // logger leaves or the handle is closed.
        arrivals_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [&] { return !live(*open); });
        return Outcome(live(*open) ? platform::HidIo::TimedOut : platform::HidIo::Failed);
    }
    const Reaction reaction = slot.logger->receive(report);
    // Only a taken report is shown to the observer, counted for a reply-wait fault and answered
    // into the reading handles.
    if (reaction.taken) {
        observe(FormatFrameLine(report));
        armFaultAtRequest(slot, true);
        for (const InputReport& reply : reaction.replies) {
            deliver(open->slot, reply);
        }
    }
    // Applies even to a report not taken: a logger set to leave before a command leaves, and the
    // write returns Failed.
    switch (reaction.departure) {
        case Reaction::Departure::Stays:
            break;
        case Reaction::Departure::Leaves:
            leaveLocked(slot);
            break;
        case Reaction::Departure::Restarts:
            leaveLocked(slot);
            // The slot comes back on its own at the first look at the bus after this time.
            slot.returnsAt = std::chrono::steady_clock::now() + slot.logger->restartDelay();
            break;
    }
    return reaction.taken ? Outcome(platform::HidIo::Completed, ReportBytes)
                          : Outcome(platform::HidIo::Failed);
}

void VirtualHidBus::setAccess(const VirtualLogger& logger, Access access) {
    std::lock_guard lock(mutex_);
    slotOf(logger).access = access;
}

std::size_t VirtualHidBus::openAttempts(const VirtualLogger& logger) const {
    std::lock_guard lock(mutex_);
    return slotOf(logger).openAttempts;
}

bool VirtualHidBus::accessDenied(const std::string& path) {
    std::lock_guard lock(mutex_);
    const Slot* slot = pluggedSlotAt(path);
    // Only a plugged logger's path can read as denied; a restart that is due is not returned
    // first, unlike in exists.
    return slot != nullptr && slot->access == Access::Denied;
}

bool VirtualHidBus::exists(const std::string& path) {
    std::lock_guard lock(mutex_);
    returnRestartedLoggers();
    return pluggedSlotAt(path) != nullptr;
}

platform::DeviceChange VirtualHidBus::awaitDeviceChange(int timeoutMs) {
    std::unique_lock lock(mutex_);
    if (!noticesOffered_) {
        return platform::DeviceChange::Unavailable;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        returnRestartedLoggers();
        // An interrupt is taken once and beats a pending change, which the next call then reports.
        if (std::exchange(noticeWaitInterrupted_, false)) {
            return platform::DeviceChange::Quiet;
        }
        // Counters rather than a flag: any number of changes since the last notice give one
        // Changed, and none is lost between calls.
        if (changesTold_ != changesMade_) {
            changesTold_ = changesMade_;
            return platform::DeviceChange::Changed;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now >= deadline) {
            return platform::DeviceChange::Quiet;
        }
        // A restarting logger comes back at its time without anyone touching the bus.
        auto wakeAt = deadline;
        for (const Slot& slot : slots_) {
            if (slot.returnsAt) {
                wakeAt = std::min(wakeAt, *slot.returnsAt);
            }
        }
        // No predicate here: any wake, spurious or not, just runs the checks again.
        deviceChanges_.wait_until(lock, wakeAt);
    }
}

void VirtualHidBus::interruptDeviceChangeWait() {
    std::lock_guard lock(mutex_);
    noticeWaitInterrupted_ = true;
    deviceChanges_.notify_all();
}

VirtualHidBus::Slot& VirtualHidBus::slotOf(const VirtualLogger& logger) {
    return const_cast<Slot&>(std::as_const(*this).slotOf(logger));
}

const VirtualHidBus::Slot& VirtualHidBus::slotOf(const VirtualLogger& logger) const {
    const auto slot = std::find_if(slots_.begin(), slots_.end(),
                                   [&](const Slot& candidate) { return candidate.logger.get() == &logger; });
    if (slot == slots_.end()) {
        // A logger from another bus throws.
        throw std::invalid_argument("logger is not on this bus");
    }
    return *slot;
}

VirtualHidBus::Slot* VirtualHidBus::pluggedSlotAt(const std::string& path) {
    for (Slot& slot : slots_) {
        // Unplugged slots are skipped, so the path of a logger that is out reads as absent.
        if (slot.plugged && slot.path == path) {
            return &slot;
        }
    }
    return nullptr;
}

std::shared_ptr<VirtualHidBus::OpenHandle> VirtualHidBus::handleAt(platform::HidHandle handle) {
    const auto open = handles_.find(handle);
    return open == handles_.end() ? nullptr : open->second;
}

bool VirtualHidBus::live(const OpenHandle& handle) const {
    const Slot& slot = slots_[handle.slot];
    // The plugIn check keeps a handle dead after its logger returns, whether by plugBackIn,
    // replugAtOnce or a restart.
    return !handle.closed && slot.plugged && slot.plugIn == handle.plugIn;
}

platform::HidHandle VirtualHidBus::open(const std::string& path, bool forReading) {
    std::lock_guard lock(mutex_);
    returnRestartedLoggers();
    Slot* slot = pluggedSlotAt(path);
    if (slot != nullptr) {
        // Counted for any plugged path before denial or faults, so refused opens count too.
        ++slot->openAttempts;
    }
    if (slot == nullptr || slot->access == Access::Denied ||
        takeFault(*slot, forReading ? Fault::RefuseReadOpen : Fault::RefuseWriteOpen)) {
        return platform::InvalidHidHandle;
    }
    auto open = std::make_shared<OpenHandle>();
    open->slot = static_cast<std::size_t>(slot - slots_.data());
    open->plugIn = slot->plugIn;
    open->forReading = forReading;
    const platform::HidHandle handle = nextHandle_++;
    handles_.emplace(handle, std::move(open));
    return handle;
}

void VirtualHidBus::deliver(std::size_t slot, const InputReport& report) {
    for (const auto& [handle, open] : handles_) {
        // Each live reading handle gets its own copy; writers and dead handles get none.
        if (open->slot == slot && open->forReading && live(*open)) {
            open->arrived.push_back(report);
        }
    }
    arrivals_.notify_all();
}

// Sends the logger's report of its own accord when one is due; returns when the next is due.
std::chrono::steady_clock::time_point VirtualHidBus::deliverUnaskedReport(std::size_t slot) {
    Slot& sender = slots_[slot];
    const std::optional<InputReport> report = sender.logger->unaskedReport();
    // The far future when nothing floods or the logger is out, so the caller's deadline decides.
    if (!report || !sender.plugged) {
        return std::chrono::steady_clock::time_point::max();
    }
    const auto now = std::chrono::steady_clock::now();
    // nextUnaskedAt starts at the clock's epoch, so a flood's first report goes at once; after one
    // sent at t the next is due at t + 1 ms.
    if (now >= sender.nextUnaskedAt) {
        deliver(slot, *report);
        sender.nextUnaskedAt = now + UnaskedReportPeriod;
    }
    return sender.nextUnaskedAt;
}

void VirtualHidBus::leaveLocked(Slot& slot) {
    slot.plugged = false;
    noteDeviceChange();
    observe(UnplugLine);
    // Wakes reads and stalled writes on this slot's handles so they end Failed.
    arrivals_.notify_all();
}

void VirtualHidBus::plugBackLocked(Slot& slot) {
    slot.plugged = true;
    ++slot.plugIn;
    // A logger plugged back by hand loses its pending return, so awaitDeviceChange stops waking
    // for it.
    slot.returnsAt.reset();
    noteDeviceChange();
    observe(PlugLine);
}

void VirtualHidBus::noteDeviceChange() {
    ++changesMade_;
    deviceChanges_.notify_all();
}

void VirtualHidBus::returnRestartedLoggers() {
    const auto now = std::chrono::steady_clock::now();
    for (Slot& slot : slots_) {
        // Runs under the caller's lock; each due logger is plugged back with a new plug-in and
        // counted as a change.
        if (!slot.plugged && slot.returnsAt && *slot.returnsAt <= now) {
            plugBackLocked(slot);
        }
    }
}

void VirtualHidBus::observe(const std::string& line) const {
    if (observer_) {
        observer_(line);
    }
}

}  // namespace lc::sim
