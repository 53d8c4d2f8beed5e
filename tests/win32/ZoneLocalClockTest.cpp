#include <gtest/gtest.h>

#include <windows.h>

#include <array>

#include "platform/win32/ZoneLocalClock.h"

namespace lc::platform {
namespace {

// A zone as the Control Panel keeps it. A transition date with year 0 is the day-th weekday of the
// month (5: the last), at that hour of the time then in force.
TIME_ZONE_INFORMATION Zone(LONG bias, SYSTEMTIME standardStart, SYSTEMTIME daylightStart) {
    TIME_ZONE_INFORMATION zone{};
    zone.Bias = bias;
    zone.StandardDate = standardStart;
    zone.DaylightDate = daylightStart;
    zone.DaylightBias = daylightStart.wMonth == 0 ? 0 : -60;
    return zone;
}

SYSTEMTIME Transition(WORD month, WORD weekOfMonth, WORD hour) {
    return SYSTEMTIME{0, month, 0, weekOfMonth, hour, 0, 0, 0};
}

const TIME_ZONE_INFORMATION Berlin = Zone(-60, Transition(10, 5, 3), Transition(3, 5, 2));
const TIME_ZONE_INFORMATION Sydney = Zone(-600, Transition(4, 1, 3), Transition(10, 1, 2));
const TIME_ZONE_INFORMATION Shanghai = Zone(-480, {}, {});

std::uint64_t UtcMoment(const std::array<int, 6>& utc) {
    const SYSTEMTIME fields{static_cast<WORD>(utc[0]), static_cast<WORD>(utc[1]), 0, static_cast<WORD>(utc[2]),
                            static_cast<WORD>(utc[3]), static_cast<WORD>(utc[4]), static_cast<WORD>(utc[5]), 0};
    FILETIME moment{};
    SystemTimeToFileTime(&fields, &moment);
    return (static_cast<std::uint64_t>(moment.dwHighDateTime) << 32) | moment.dwLowDateTime;
}

// The fields and the offset, as a failure prints them.
std::array<int, 7> Fields(const LocalTime& t) {
    return {t.year, t.month, t.day, t.hour, t.minute, t.second, t.utcOffsetMinutes};
}

// The logger's clock is set to the true time of the zone chosen for it, worked out from the PC's
// local time and the offset in force at that very moment.
TEST(ZoneLocalClock, GivesTheLocalTimeWithTheOffsetInForceOnBothSidesOfADaylightSavingChange) {
    struct Case {
        const char* what;
        const TIME_ZONE_INFORMATION* zone;
        std::array<int, 6> utc;
        std::array<int, 7> local;  // the fields, then the offset in minutes east of UTC
    };
    const Case cases[] = {
        {"last second of Berlin winter", &Berlin, {2024, 3, 31, 0, 59, 59}, {2024, 3, 31, 1, 59, 59, 60}},
        {"first second of Berlin summer", &Berlin, {2024, 3, 31, 1, 0, 0}, {2024, 3, 31, 3, 0, 0, 120}},
        {"last second of Berlin summer", &Berlin, {2024, 10, 27, 0, 59, 59}, {2024, 10, 27, 2, 59, 59, 120}},
        {"first second of Berlin winter", &Berlin, {2024, 10, 27, 1, 0, 0}, {2024, 10, 27, 2, 0, 0, 60}},
        {"Sydney in December", &Sydney, {2024, 12, 15, 2, 0, 0}, {2024, 12, 15, 13, 0, 0, 660}},
        {"Sydney in July", &Sydney, {2024, 7, 15, 2, 0, 0}, {2024, 7, 15, 12, 0, 0, 600}},
        {"Sydney's new year", &Sydney, {2024, 12, 31, 13, 30, 0}, {2025, 1, 1, 0, 30, 0, 660}},
        {"a zone without daylight saving", &Shanghai, {2024, 6, 15, 2, 15, 0}, {2024, 6, 15, 10, 15, 0, 480}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ZoneLocalClock clock([&] { return UtcMoment(c.utc); },
                                   [&](TIME_ZONE_INFORMATION& zone) { zone = *c.zone; });
        EXPECT_EQ(Fields(clock.now()), c.local);
    }
}

std::int64_t Minutes(const SYSTEMTIME& fields) {
    FILETIME moment{};
    SystemTimeToFileTime(&fields, &moment);
    const auto ticks = (static_cast<std::uint64_t>(moment.dwHighDateTime) << 32) | moment.dwLowDateTime;
    return static_cast<std::int64_t>(ticks / 600'000'000);
}

TEST(ZoneLocalClock, ReadsTheSystemsClockAsGetLocalTimeDoes) {
    const ZoneLocalClock clock;
    SYSTEMTIME shown{};
    GetLocalTime(&shown);
    const LocalTime now = clock.now();
    const SYSTEMTIME read{static_cast<WORD>(now.year), static_cast<WORD>(now.month), 0, static_cast<WORD>(now.day),
                          static_cast<WORD>(now.hour), static_cast<WORD>(now.minute), 0, 0};
    EXPECT_LE(Minutes(read) - Minutes(shown), 1);
    EXPECT_GE(Minutes(read) - Minutes(shown), 0);
}

}  // namespace
}  // namespace lc::platform
