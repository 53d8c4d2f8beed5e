#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "protocol/InfoBlock.h"
#include "protocol/InfoBlockLayout.h"

namespace lc {

// Who a logger says it is in its information block: its device ID and its model. A write is held or
// built for one logger and goes to no other.
struct BlockIdentity {
    std::array<std::uint8_t, infoblock::DeviceId.length> deviceId{};
    std::uint8_t modelCode = 0;
    bool operator==(const BlockIdentity&) const = default;
};

inline BlockIdentity IdentityOf(const InfoBlock& block) {
    BlockIdentity identity;
    std::copy_n(block.bytes.begin() + infoblock::DeviceId.offset, infoblock::DeviceId.length,
                identity.deviceId.begin());
    identity.modelCode = infoblock::Byte(block, infoblock::ModelCode);
    return identity;
}

// One logger as the window read it: who it says it is, and the opening of the link it was read in.
// A logger plugged in again is another opening, as is another logger with the same device ID.
struct LoggerTie {
    BlockIdentity identity;
    std::uint32_t opening = 0;  // none: the worker counts its openings from 1
    bool operator==(const LoggerTie&) const = default;
};

}  // namespace lc
