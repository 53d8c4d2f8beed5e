#pragma once

#include "form/ChangeFlags.h"
#include "link/DeviceSession.h"
#include "platform/Ui.h"
#include "protocol/firmware/RestartWait.h"
#include "vocabulary/WindowLanguage.h"

namespace lc {

// The tick's watch over a firmware transfer, before any link work. True while the transfer runs: the
// tick then leaves the link and the form alone and re-arms at 100 ms. When the logger has gone during
// the transfer, the transfer is abandoned with the interruption message and the tick goes on as usual
// (false).
[[nodiscard]] bool WatchFirmwareTransfer(DeviceSession& session, const platform::Ui& ui);

// The tick's watch over the wait for an updated logger's restart, after the transfer watch. True when
// the logger is not back within the restart bound: the wait is over with the interruption message,
// and the window is to return to its no-logger state.
[[nodiscard]] bool WatchFirmwareRestart(DeviceSession& session, RestartWait& wait, const platform::Ui& ui);

// The updated logger is back and accepted: asks for the write the user pressed the button for, which
// takes the settings held since the press, in this very tick.
void TakeFirmwareRestart(DeviceSession& session, RestartWait& wait, ChangeFlags& changeFlags);

// "The update was interrupted", in the window language.
void ShowUpdateInterrupted(const platform::Ui& ui);
inline constexpr Bilingual UpdateInterrupted{u"升级中断,请确保设备连接良好!",
                                             u"Update interrupt,please keep the device connected!"};

}  // namespace lc
