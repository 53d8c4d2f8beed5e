#include <gtest/gtest.h>

#include <windows.h>

#include "platform/win32/ZoneLocalClock.h"

namespace lc::platform {
namespace {

std::int64_t Minutes(const SYSTEMTIME& fields) {
    FILETIME moment{};
    SystemTimeToFileTime(&fields, &moment);
    const auto ticks = (static_cast<std::uint64_t>(moment.dwHighDateTime) << 32) | moment.dwLowDateTime;
    return static_cast<std::int64_t>(ticks / 600'000'000);
}

// With the system's own clock and zone; the daylight-saving changes are tried through the logger's
// clock in the form tests, on the same zones as on Linux.
TEST(ZoneLocalClock, ReadsTheSystemsClockAsGetLocalTimeDoes) {
    const ZoneLocalClock clock;
    SYSTEMTIME shown{};
    GetLocalTime(&shown);
    const LocalTime now = clock.now();
    const SYSTEMTIME read{
        static_cast<WORD>(now.year), static_cast<WORD>(now.month),  0, static_cast<WORD>(now.day),
        static_cast<WORD>(now.hour), static_cast<WORD>(now.minute), 0, 0};
    EXPECT_LE(Minutes(read) - Minutes(shown), 1);
    EXPECT_GE(Minutes(read) - Minutes(shown), 0);
}

}  // namespace
}  // namespace lc::platform
