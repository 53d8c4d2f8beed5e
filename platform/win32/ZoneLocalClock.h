#pragma once

#include <cstdint>
#include <functional>

#include "platform/LocalClock.h"

struct _TIME_ZONE_INFORMATION;

namespace lc::platform {

// The PC's clock and zone as Windows keeps them: the local time GetLocalTime gives and the offset in
// force at that moment, both worked out from one reading of the system clock with the zone's rules,
// so that a change to or from daylight saving never falls between them.
class ZoneLocalClock : public LocalClock {
  public:
    // A moment as the system counts it (a FILETIME): 100-nanosecond steps since 1601-01-01 UTC.
    using MomentSource = std::function<std::uint64_t()>;
    // The zone's rules, filled in as GetTimeZoneInformation fills them.
    using ZoneSource = std::function<void(_TIME_ZONE_INFORMATION& zone)>;

    // The system's clock and the zone set in the Control Panel, read anew at every call.
    ZoneLocalClock();
    ZoneLocalClock(MomentSource moment, ZoneSource zone);

    LocalTime now() const override;

  private:
    MomentSource moment_;
    ZoneSource zone_;
};

}  // namespace lc::platform
