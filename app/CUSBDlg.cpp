#include "app/CUSBDlg.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <system_error>
#include <utility>

#include "app/ChannelRule.h"
#include "app/DurationDisplay.h"
#include "app/LanguageSwitch.h"
#include "app/LockRule.h"
#include "app/WriteButton.h"
#include "app/resources/WindowTexts.h"
#include "form/DateDisplay.h"
#include "form/FormCollection.h"
#include "form/FormDefaults.h"
#include "form/LoggerClockStep.h"
#include "form/ReportLanguageDateFormat.h"
#include "form/TemperatureThresholds.h"
#include "form/ThresholdEdits.h"
#include "form/ZoneSync.h"
#include "link/ReadInfoBlock.h"
#include "protocol/BuildConfigPacket.h"
#include "protocol/DecodeDeviceInfo.h"
#include "protocol/FormFill.h"
#include "protocol/TransferConfigPacket.h"
#include "protocol/firmware/FirmwareTick.h"
#include "vocabulary/ControlIds.h"

namespace lc {
namespace {

constexpr int TickPeriodMs = 50;
constexpr int TransferTickPeriodMs = 100;

// What a click or a selection asks the next tick for; controls without a row ask for nothing.
struct ChangeBit {
    platform::ControlId id;
    std::uint32_t bit;
};

constexpr ChangeBit ClickBits[] = {
    {ids::WriteButton, change::WriteRequest},
    {ids::AlertBox, change::RefreshChannel},
    {ids::LockBox, change::ApplyLock},
};

constexpr ChangeBit SelectionBits[] = {
    {ids::ZoneCombo, change::SyncZone},
    {ids::DateFormatCombo, change::RefreshDate},
    {ids::ChannelCombo, change::RefreshChannel},
    {ids::UnitCombo, change::RefreshUnit},
    {ids::ReportLanguageCombo, change::FollowReportLanguage},
};

template <std::size_t N>
std::uint32_t ChangeBitOf(const ChangeBit (&bits)[N], platform::ControlId id) {
    for (const ChangeBit& entry : bits) {
        if (entry.id == id) {
            return entry.bit;
        }
    }
    return 0;
}

void Show(WindowServices& services, const Bilingual& message) {
    ShowInWindowLanguage(services.messages, services.controls, message);
}

}  // namespace

CUSBDlg::CUSBDlg(const WindowServices& services, FirmwareImages images, LinkTiming timing)
    : services_(services),
      ui_{services.controls, services.messages},
      state_(std::make_unique<WindowState>()),
      images_(std::move(images)),
      timing_(timing),
      firmwareUpdate_(state_->session, images_, services.hid, ui_, services.uiDispatch, timing),
      restartWait_(timing.restartBound) {
    services_.timer.setHandler([this] { OnTimer(); });
}

CUSBDlg::~CUSBDlg() {
    services_.timer.stop();
    linkWorker_.reset();
}

Link CUSBDlg::loggerLink() {
    return {state_->session, services_.hid, services_.messages, timing_};
}

void CUSBDlg::OnInitDialog() {
    platform::Controls& controls = services_.controls;
    WindowState& s = *state_;

    // The session is fresh: no paths, no logger, no notice, both handles invalid, nothing outstanding.
    linkWorker_ = std::make_unique<LinkWorker>(s.session, services_.hid, services_.uiDispatch,
                                               services_.messages, &firmwareUpdate_, timing_);
    // A logger plugged in is taken as soon as it is open, not up to a whole tick later.
    linkWorker_->setOpenedHook([this, alive = std::weak_ptr<bool>(alive_)] {
        services_.uiDispatch.post([this, alive] {
            if (alive.lock()) {
                tickForArrival();
            }
        });
    });
    try {
        linkWorker_->start();
    } catch (const std::system_error&) {
        // The system has no thread to spare for the link: the window still opens, without a logger.
        linkWorker_.reset();
    }

    controls.select(ids::WindowLanguageCombo, static_cast<int>(s.uiLanguage));
    // The limits the default thresholds are read against until a logger tells its own.
    s.deviceInfo.tempLimitLow = -2000;
    s.deviceInfo.tempLimitHigh = 2000;
    ShowFormDefaults(controls, s.thresholds);

    controls.setChecked(ids::AutoStartBox, true);

    // After the edits: their change notifications have set bits that no one asked for.
    s.configPacket.usedLength = 0;
    s.configPacket.writeStage = WriteStage::NoPacket;
    s.loggerClock = LoggerClock{};
    s.changeFlags.bits = 0;
    s.session.updateState.store(UpdateState::Idle);

    services_.timer.start(TickPeriodMs);
}

void CUSBDlg::OnTimer() {
    // Message boxes shown during the tick run their own event loop; no tick may start inside this one.
    services_.timer.stop();
    inTick_ = true;
    services_.timer.start(runTick());
    WindowState& s = *state_;
    UpdateLoggerClock(ui_, services_.clock, s.clockDisplay, s.loggerClock, s.changeFlags);
    inTick_ = false;
}

void CUSBDlg::tickForArrival() {
    // The tick comes early, as if its timer had run out: it does nothing a timed one would not.
    if (!inTick_ && state_->firstTickDone) {
        OnTimer();
    }
}

int CUSBDlg::runTick() {
    WindowState& s = *state_;
    if (!s.firstTickDone) {
        // A logger the worker has already opened is taken on the next tick.
        s.firstTickDone = true;
        ResetToNoLogger();
        return TickPeriodMs;
    }
    if (WatchFirmwareTransfer(s.session, ui_)) {
        return TransferTickPeriodMs;
    }
    if (WatchFirmwareRestart(s.session, restartWait_, ui_)) {
        ResetToNoLogger();
    }
    takeLinkNotice();
    ProcessChangeFlags();
    TransferConfigPacket({loggerLink(), services_.controls, s.configPacket, s.deviceInfo, s.loggerRead});
    return TickPeriodMs;
}

void CUSBDlg::takeLinkNotice() {
    DeviceSession& session = state_->session;
    switch (session.linkEvent.load()) {
        case LinkEvent::Opened:
            // Handing the notice back lets the worker go on listening to the logger.
            session.linkEvent.store(LinkEvent::None);
            takeOpenedLogger();
            break;
        case LinkEvent::Removed:
            // Handed back, the notice lets the worker open the next logger at any moment, even during
            // a write this tick asks for: nothing built from now on is for the logger that left.
            state_->loggerRead = {};
            session.linkEvent.store(LinkEvent::None);
            ResetToNoLogger();
            break;
        case LinkEvent::AccessDenied:
            session.linkEvent.store(LinkEvent::None);
            Show(services_, resources::AccessDeniedMessage);
            break;
        case LinkEvent::None:
            break;
    }
}

// A logger that is not read, not of a known type or refused by a gate leaves the window as it was;
// it is taken again only when plugged in again. One still there that could not be read in time is
// told so, once for this plug-in.
void CUSBDlg::takeOpenedLogger() {
    WindowState& s = *state_;
    const bool settingsLocked = services_.controls.isChecked(ids::LockBox);
    // The opening is counted before the worker tells of it, and the next one comes only after this
    // notice has been handed back and a removal taken.
    const std::uint32_t opening = s.session.openings.load();
    const bool read = ReadInfoBlock(loggerLink(), s.infoBlock.bytes);
    s.loggerRead = read ? LoggerTie{IdentityOf(s.infoBlock), opening} : LoggerTie{};
    if (read) {
        ReadLoggerIdentity(s.infoBlock, s.deviceInfo);
    }
    if (s.session.updateState.load() == UpdateState::AwaitingRestart) {
        if (read && restartWait_.isUpdatedLogger(s.infoBlock)) {
            takeRestartedLogger();
            return;
        }
        // Only the updated logger gets the write held for it. One that cannot be read may be it, and
        // the technician is told; any other logger is taken as any arrival.
        if (!read) {
            ShowUpdateInterrupted(ui_);
        }
        endRestartWait();
    } else if (!read && s.session.writeHandle.load() != platform::InvalidHidHandle) {
        Show(services_, resources::InfoReadFailedMessage);
    }
    if (!read || !IsConfigurableDeviceType(s.deviceInfo.deviceType)) {
        return;
    }
    if (ApplyInfoBlock(infoBlockTargets(), !settingsLocked)) {
        ShowWriteReady(services_.controls, s.writeReady);
    }
}

// The updated logger, back with its new firmware, gets the write it was updated for in this very
// tick. Only what it reports of itself is taken afresh: the settings to write are those held since
// the button was pressed, whatever the form shows now. Its device ID is refreshed as with the lock
// box checked, which asks for its capacity, its recording duration and the threshold edits' rule
// whatever the lock box says.
void CUSBDlg::takeRestartedLogger() {
    WindowState& s = *state_;
    if (IsConfigurableDeviceType(s.deviceInfo.deviceType) && AcceptInfoBlock(infoBlockTargets())) {
        RefreshDeviceId(services_.controls, s.infoBlock, s.changeFlags);
        TakeFirmwareRestart(s.session, restartWait_, s.changeFlags);
        return;
    }
    // Refused by a gate, which has said why: no write, and the window as for any refused logger.
    endRestartWait();
}

void CUSBDlg::endRestartWait() {
    state_->session.updateState.store(UpdateState::Idle);
    restartWait_.drop();
    // The button leaves the update's caption for the no-logger state.
    ResetToNoLogger();
}

InfoBlockTargets CUSBDlg::infoBlockTargets() {
    WindowState& s = *state_;
    return {ui_, s.infoBlock, s.deviceInfo, s.thresholds, s.changeFlags, s.loggerClock};
}

void CUSBDlg::onClicked(platform::ControlId id) {
    state_->changeFlags.set(ChangeBitOf(ClickBits, id));
}

void CUSBDlg::onSelectionChanged(platform::ControlId id) {
    // The language switch alone works at once: it only rewrites texts.
    if (id == ids::WindowLanguageCombo) {
        ApplyWindowLanguage(services_.controls, state_->uiLanguage, state_->writeReady);
        return;
    }
    state_->changeFlags.set(ChangeBitOf(SelectionBits, id));
}

void CUSBDlg::onEditChanged(platform::ControlId id) {
    WindowState& s = *state_;
    if (id == ids::IntervalEdit) {
        // Without a logger there is no capacity to tell a duration from.
        if (s.session.loggerCount.load() != 0) {
            s.changeFlags.set(change::RefreshDuration);
        }
        return;
    }
    OnThresholdEditChanged(services_.controls, id, s.thresholds, s.changeFlags);
}

void CUSBDlg::ProcessChangeFlags() {
    WindowState& s = *state_;
    ChangeFlags& flags = s.changeFlags;
    if (flags.bits == 0) {
        return;
    }
    // Each bit is tested against the word as it is now: a message box shown by an earlier step lets
    // handlers set bits that a later test still sees.
    if (flags.take(change::SyncZone)) {
        SyncZoneSelection(ui_, s.clockDisplay);
    }
    if (flags.take(change::RefreshDate)) {
        ShowLoggerDate(services_.controls, s.loggerClock);
    }
    if (flags.take(change::RefreshDuration)) {
        RefreshDurationDisplay(ui_, s.deviceInfo.recordCapacity);
    }
    // A threshold being typed is read without a word: one that does not read yet keeps the held value,
    // and the form's collection tells of it when the technician writes.
    if (flags.take(change::ReadLowThreshold)) {
        static_cast<void>(ReadLowTempThreshold(ui_, s.deviceInfo, s.thresholds, Silent));
    }
    if (flags.take(change::ReadHighThreshold)) {
        static_cast<void>(ReadHighTempThreshold(ui_, s.deviceInfo, s.thresholds, Silent));
    }
    if (flags.take(change::RefreshUnit)) {
        ShowThresholdsInUnit(services_.controls, s.thresholds);
    }
    if (flags.take(change::FollowReportLanguage)) {
        MatchDateFormatToReportLanguage(services_.controls, s.deviceInfo);
    }
    if (flags.take(change::RefreshChannel)) {
        ApplyChannelRule(services_.controls, s.session.loggerCount.load() != 0, s.deviceInfo, flags);
    }
    if (flags.take(change::ApplyLock)) {
        ApplyLockRule(services_.controls);
    }
    if (flags.take(change::WriteRequest)) {
        handleWriteRequest();
    }
}

void CUSBDlg::handleWriteRequest() {
    WindowState& s = *state_;
    // An update under way has the button; the write follows the logger's restart.
    if (s.session.updateState.load() != UpdateState::Idle) {
        return;
    }
    // After a restart, the settings held since the press; for a press, the form as it is now,
    // checked before anything is sent to the logger, its firmware included.
    std::optional<HeldWrite> write = restartWait_.takeDue();
    const bool afterRestart = write.has_value();
    if (!afterRestart) {
        write = collectWrite();
    }
    if (!write) {
        ShowWriteReady(services_.controls, s.writeReady);
        return;
    }
    // One transfer per press: a logger back from its update still older than the image kept its
    // firmware. The technician is told once, and the logger is written as one without a newer image.
    if (afterRestart) {
        if (firmwareUpdate_.HasNewerImage(s.deviceInfo)) {
            Show(services_, resources::FirmwareNotUpdatedMessage);
        }
    } else if (firmwareUpdate_.StartFirmwareUpdate(s.deviceInfo)) {
        // A transfer started: the write waits for the restart. Or a refusal the update has told.
        if (s.session.updateState.load() != UpdateState::Idle) {
            restartWait_.hold(std::move(*write), s.infoBlock);
        }
        return;
    }
    // The clock item is taken now, at the write itself.
    if (!BuildConfigPacket({write->draft, write->thresholds, s.loggerClock, s.deviceInfo, write->autoStart},
                           s.configPacket)) {
        // Nothing of this form goes out, so the button keeps offering the write.
        ShowWriteReady(services_.controls, s.writeReady);
        return;
    }
    s.configPacket.builtFor = s.loggerRead;
    ShowConfiguring(services_.controls);
}

std::optional<HeldWrite> CUSBDlg::collectWrite() {
    WindowState& s = *state_;
    if (!CollectConfigDraft(ui_, s.deviceInfo, s.thresholds, s.configDraft)) {
        return std::nullopt;
    }
    return HeldWrite{s.configDraft, s.thresholds, services_.controls.isChecked(ids::AutoStartBox)};
}

void CUSBDlg::ResetToNoLogger() {
    platform::Controls& controls = services_.controls;
    WindowState& s = *state_;
    if (s.configPacket.writeStage != WriteStage::NoPacket) {
        Show(services_, SettingInterrupted);
    }
    s.configPacket.writeStage = WriteStage::NoPacket;
    s.configPacket.usedLength = 0;
    controls.setText(ids::DurationDisplay,
                     std::u16string(resources::DurationLabel.in(CurrentLanguage(controls))));
    controls.invalidate(ids::DurationDisplay);
    // During a firmware update the button shows the update's progress; the update owns it.
    if (s.session.updateState.load() == UpdateState::Idle) {
        ShowNoLogger(controls, s.writeReady);
    }
}

}  // namespace lc
