/*
 * Turns an output report into the observer's text line from its decoded frame: command 0x91,
 * length 8, offset 0 and payload 01 02 give "rx cmd=0x91 len=8 off=0 data=0102".
 */
#include "sim/FrameLine.h"

#include <cstdio>

#include "sim/ReceivedFrame.h"

namespace lc::sim {

std::string FormatFrameLine(const platform::HidReport& output) {
    const ReceivedFrame frame = DecodeFrame(output);
    char header[64];
    std::snprintf(header, sizeof header, "rx cmd=0x%02X len=%u off=%u data=", unsigned{frame.command},
                  unsigned{frame.frameLength}, unsigned{frame.offset});
    std::string line = header;
    for (const std::uint8_t byte : frame.payload) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", unsigned{byte});
        line += hex;
    }
    return line;
}

}  // namespace lc::sim
