/*
 * Decodes output reports: byte 1 is the command, byte 2 the announced length, bytes 3 to 5 the
 * offset, and the bytes from 6 up to that length the payload; byte 0 is not read.
 */
#include "sim/ReceivedFrame.h"

#include <algorithm>

namespace lc::sim {

namespace {

constexpr std::size_t HeaderBytes = 6;

}  // namespace

ReceivedFrame DecodeFrame(const platform::HidReport& output) {
    // Length 10 gives payload bytes 6 to 9; length 3 is raised to 6 and gives none.
    const std::size_t length = std::clamp<std::size_t>(output[2], HeaderBytes, output.size());
    return {output[1], output[2],
            static_cast<std::uint32_t>(output[3] | (output[4] << 8) | (output[5] << 16)),
            std::vector<std::uint8_t>(output.begin() + HeaderBytes,
                                      output.begin() + static_cast<std::ptrdiff_t>(length))};
}

std::vector<ReceivedFrame> DecodeFrames(const std::vector<platform::HidReport>& outputs) {
    std::vector<ReceivedFrame> frames;
    frames.reserve(outputs.size());
    for (const platform::HidReport& output : outputs) {
        frames.push_back(DecodeFrame(output));
    }
    return frames;
}

}  // namespace lc::sim
