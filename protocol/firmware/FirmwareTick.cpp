#include "protocol/firmware/FirmwareTick.h"

#include <chrono>

#include "protocol/firmware/ArmFirmwareImage.h"
#include "vocabulary/WindowLanguage.h"

namespace lc {

bool WatchFirmwareTransfer(DeviceSession& session, const platform::Ui& ui) {
    if (session.updateState.load() != UpdateState::Transferring) {
        return false;
    }
    if (session.writeHandle.load() != platform::InvalidHidHandle) {
        return true;
    }
    // The worker closed the handles when it found the logger gone, and writes no frame after that.
    DisarmFirmwareImage(session);
    session.updateState.store(UpdateState::Idle);
    ShowUpdateInterrupted(ui);
    return false;
}

bool WatchFirmwareRestart(DeviceSession& session, RestartWait& wait, const platform::Ui& ui) {
    if (!wait.overdue(session.updateState.load(), std::chrono::steady_clock::now())) {
        return false;
    }
    // Only the UI thread leaves AwaitingRestart; the worker writes no frame once it is reached.
    session.updateState.store(UpdateState::Idle);
    wait.drop();
    ShowUpdateInterrupted(ui);
    return true;
}

void TakeFirmwareRestart(DeviceSession& session, RestartWait& wait, ChangeFlags& changeFlags) {
    wait.release();
    changeFlags.set(change::WriteRequest);
    session.updateState.store(UpdateState::Idle);
}

void ShowUpdateInterrupted(const platform::Ui& ui) {
    ShowInWindowLanguage(ui.messages, ui.controls, UpdateInterrupted);
}

}  // namespace lc
