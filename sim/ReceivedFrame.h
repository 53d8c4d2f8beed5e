#pragma once

#include <cstdint>
#include <vector>

#include "platform/HidAccess.h"

namespace lc::sim {

// One output report as the logger reads it.
struct ReceivedFrame {
    std::uint8_t command = 0;
    std::uint8_t frameLength = 0;
    std::uint32_t offset = 0;  // 24 bits, least significant byte first on the wire
    // As many bytes as the frame length announces, kept within the report: a length below 6 carries
    // none, one above 64 no more than 58.
    std::vector<std::uint8_t> payload;
};

ReceivedFrame DecodeFrame(const platform::HidReport& output);

std::vector<ReceivedFrame> DecodeFrames(const std::vector<platform::HidReport>& outputs);

}  // namespace lc::sim
