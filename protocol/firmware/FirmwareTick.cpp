#include "protocol/firmware/FirmwareTick.h"

#include "protocol/firmware/ArmFirmwareImage.h"
#include "vocabulary/WindowLanguage.h"

namespace lc {

namespace {

constexpr Bilingual UpdateInterrupted{u"升级中断,请确保设备连接良好!",
                                      u"Update interrupt,please keep the device connected!"};

}  // namespace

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
    ShowInWindowLanguage(ui.messages, ui.controls, UpdateInterrupted);
    return false;
}

bool TakeFirmwareRestart(DeviceSession& session, ChangeFlags& changeFlags) {
    if (session.updateState.load() != UpdateState::AwaitingRestart) {
        return false;
    }
    changeFlags.set(change::WriteRequest);
    session.updateState.store(UpdateState::Idle);
    return true;
}

}  // namespace lc
