/*
 * Builds a fixed-time local clock for tests. A PcZone becomes the TIME_ZONE_INFORMATION that
 * Windows uses, and six UTC fields become a FILETIME tick count. PcClockAt hands both to a
 * ZoneLocalClock through callbacks that return those same values on every call.
 */
#include <windows.h>

#include "platform/win32/ZoneLocalClock.h"
#include "tests/world/PcClock.h"

namespace lc::world {
namespace {

// An empty change gives an all-zero SYSTEMTIME, whose month of 0 means no transition. Otherwise
// year 0 selects the day-in-month form, where wDay is the occurrence of the weekday and weekday 0
// is Sunday.
SYSTEMTIME Transition(const std::optional<ZoneChange>& change) {
    if (!change) {
        return {};
    }
    return SYSTEMTIME{0,
                      static_cast<WORD>(change->month),
                      0,
                      static_cast<WORD>(change->week),
                      static_cast<WORD>(change->hour),
                      0,
                      0,
                      0};
}

// The zone as the Control Panel keeps it, biases in minutes west of UTC.
TIME_ZONE_INFORMATION ZoneInformation(const PcZone& zone) {
    TIME_ZONE_INFORMATION information{};
    // Windows counts west as positive, so UTC+8 (480) is stored as -480.
    information.Bias = -zone.standardOffsetMinutes;
    information.StandardDate = Transition(zone.daylightEnd);
    information.DaylightDate = Transition(zone.daylightStart);
    // Daylight time runs one hour ahead only when a start is given.
    information.DaylightBias = zone.daylightStart ? -60 : 0;
    return information;
}

std::uint64_t UtcMoment(const std::array<int, 6>& utc) {
    const SYSTEMTIME fields{static_cast<WORD>(utc[0]),
                            static_cast<WORD>(utc[1]),
                            0,
                            static_cast<WORD>(utc[2]),
                            static_cast<WORD>(utc[3]),
                            static_cast<WORD>(utc[4]),
                            static_cast<WORD>(utc[5]),
                            0};
    FILETIME moment{};
    SystemTimeToFileTime(&fields, &moment);
    // Joins the two 32-bit halves into one count of 100-nanosecond ticks since 1601.
    return (static_cast<std::uint64_t>(moment.dwHighDateTime) << 32) | moment.dwLowDateTime;
}

}  // namespace

std::unique_ptr<platform::LocalClock> PcClockAt(const PcZone& zone, const std::array<int, 6>& utc) {
    const TIME_ZONE_INFORMATION information = ZoneInformation(zone);
    const std::uint64_t moment = UtcMoment(utc);
    return std::make_unique<platform::ZoneLocalClock>(
        [moment] { return moment; }, [information](TIME_ZONE_INFORMATION& read) { read = information; });
}

}  // namespace lc::world
