#pragma once

#include <cstdint>
#include <span>

#include "link/Link.h"

namespace lc {

// Reads the logger's information block with repeated 0x91 requests, gathering the reply payloads
// into block from its first byte on (nothing is written past the end of block). Every byte the
// replies do not bring is zero, never an earlier logger's. True once 516 bytes or more are gathered or
// the logger ends the block early with an empty reply. UI thread only; the whole read ends within the
// timing's information-read bound (each request within its own as well), and a logger that leaves
// ends it as soon as the worker notices.
[[nodiscard]] bool ReadInfoBlock(const Link& link, std::span<std::uint8_t> block);

}  // namespace lc
