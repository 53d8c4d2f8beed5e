#pragma once

#include "link/Link.h"
#include "platform/Controls.h"
#include "protocol/BlockIdentity.h"
#include "protocol/ConfigPacket.h"
#include "protocol/DeviceInfo.h"
#include "vocabulary/WindowLanguage.h"

namespace lc {

// What writing a packet to the logger touches: the link, the window (for the message language), the
// packet, the logger's firmware generation for the closing item, and the logger the window has read.
struct TransferTargets {
    Link link;
    const platform::Controls& controls;
    ConfigPacket& packet;
    const DeviceInfo& info;
    const LoggerTie& loggerRead;
};

// Sends a ready packet, closed by the store command, one command per item and 58 value bytes per
// frame, and discards it whatever the logger answers. Does nothing while no packet is ready. A packet
// goes only to the logger it was built for: when that logger is gone, or another has been opened
// since it was read, the packet is dropped with the send failure and nothing is sent. UI thread;
// blocks it for the whole write.
void TransferConfigPacket(const TransferTargets& targets);

// What the write tells when a frame could not be sent, and when the logger refuses an item or the
// store command.
inline constexpr Bilingual SendFailureMessage{u"配置失败(命令发送失败)!",
                                              u"Setting failed(Send Command Failed)!"};
inline constexpr Bilingual CommandErrorMessage{u"命令错误!", u"Command error!"};
inline constexpr Bilingual StopFailureMessage{u"配置失败(结束命令失败)!",
                                              u"Setting failed(Stop Command Failed)!"};

}  // namespace lc
