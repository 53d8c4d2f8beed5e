#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lc {

// The meaningful bytes of a logger's information block.
inline constexpr std::size_t InfoBlockMeaningfulBytes = 516;

// The buffer the information read gathers into, from its first byte on. Cleared by each read, so
// that what a short read did not bring is zero, never an earlier logger's bytes.
struct InfoBlock {
    std::array<std::uint8_t, 262144> bytes{};
};

}  // namespace lc
