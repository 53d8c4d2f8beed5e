#pragma once

#include <array>
#include <memory>
#include <optional>

#include "platform/LocalClock.h"

namespace lc::world {

// When daylight saving starts or ends: the week-th Sunday of the month (5 for the last), at that hour
// of the time in force until then.
struct ZoneChange {
    int month = 0;
    int week = 0;
    int hour = 0;
};

// A PC's time zone as its rules are written down: the standard offset in minutes east of UTC, and, for
// a zone with daylight saving, its start and end; daylight saving is one hour ahead.
struct PcZone {
    int standardOffsetMinutes = 0;
    std::optional<ZoneChange> daylightStart;
    std::optional<ZoneChange> daylightEnd;
};

inline const PcZone Berlin{60, ZoneChange{3, 5, 2}, ZoneChange{10, 5, 3}};
inline const PcZone Sydney{600, ZoneChange{10, 1, 2}, ZoneChange{4, 1, 3}};
inline const PcZone Shanghai{480, std::nullopt, std::nullopt};

// The PC's clock as the platform's own reads it, in that zone and stopped at the UTC moment given as
// year, month, day, hour, minute, second. The zone stays set for the clock's life.
std::unique_ptr<platform::LocalClock> PcClockAt(const PcZone& zone, const std::array<int, 6>& utc);

}  // namespace lc::world
