#pragma once

#include <cstdint>
#include <span>

#include "link/Link.h"

namespace lc {

// Reads the logger's information block with repeated 0x91 requests, gathering the reply payloads
// into block from its first byte on (nothing is written past the end of block). Every byte the
// replies do not bring is zero, never an earlier logger's. True once 516 bytes or more are gathered or
// the logger ends the block early with an empty reply. UI thread only; each request ends within its
// bound (about 3 s to be written, about 3 s more for its reply), and a logger that leaves ends the read
// as soon as the worker notices.
[[nodiscard]] bool ReadInfoBlock(const Link& link, std::span<std::uint8_t> block);

}  // namespace lc
