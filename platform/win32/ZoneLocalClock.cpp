/*
 * Turns one reading of the system clock into local calendar fields and the UTC offset in minutes.
 * now() fetches the zone's rules, splits the moment into UTC fields, converts those to local
 * fields with the rules, and gets the offset by turning both field sets back into ticks and
 * subtracting. Both sources are passed in, so a test can fix the moment and the zone.
 */
#include "platform/win32/ZoneLocalClock.h"

#include <windows.h>

#include <utility>

namespace lc::platform {
namespace {

// A FILETIME tick is 100 nanoseconds, so a minute is 60 × 10,000,000 ticks.
constexpr std::int64_t TicksPerMinute = 60LL * 10'000'000;

// The 64-bit count split into the low and high halves that FILETIME stores.
FILETIME ToFileTime(std::uint64_t moment) {
    return FILETIME{static_cast<DWORD>(moment), static_cast<DWORD>(moment >> 32)};
}

// Packs calendar fields back into one tick count, so two field sets can be subtracted.
std::int64_t Ticks(const SYSTEMTIME& fields) {
    FILETIME moment{};
    SystemTimeToFileTime(&fields, &moment);
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(moment.dwHighDateTime) << 32) |
                                     moment.dwLowDateTime);
}

std::uint64_t SystemMoment() {
    FILETIME moment{};
    GetSystemTimeAsFileTime(&moment);
    return (static_cast<std::uint64_t>(moment.dwHighDateTime) << 32) | moment.dwLowDateTime;
}

void SystemZone(TIME_ZONE_INFORMATION& zone) {
    GetTimeZoneInformation(&zone);
}

}  // namespace

ZoneLocalClock::ZoneLocalClock() : ZoneLocalClock(SystemMoment, SystemZone) {}

ZoneLocalClock::ZoneLocalClock(MomentSource moment, ZoneSource zone)
    : moment_(std::move(moment)), zone_(std::move(zone)) {}

LocalTime ZoneLocalClock::now() const {
    TIME_ZONE_INFORMATION zone{};
    zone_(zone);
    const FILETIME moment = ToFileTime(moment_());
    SYSTEMTIME utc{};
    FileTimeToSystemTime(&moment, &utc);
    SYSTEMTIME local = utc;
    if (!SystemTimeToTzSpecificLocalTime(&zone, &utc, &local)) {
        local = utc;  // rules the system cannot read: the time as UTC, with its offset of 0
    }
    // Local 10:30 against UTC 08:30 is 72,000,000,000 ticks apart, divided by 600,000,000 gives an
    // offset of 120 minutes.
    const auto offset = static_cast<int>((Ticks(local) - Ticks(utc)) / TicksPerMinute);
    return LocalTime{local.wYear,   local.wMonth,  local.wDay, local.wHour,
                     local.wMinute, local.wSecond, offset};
}

}  // namespace lc::platform
