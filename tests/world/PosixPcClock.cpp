/*
 * Gives tests a LocalClock that is the platform's SystemLocalClock stopped at a fixed UTC moment,
 * read in a chosen zone. PcClockAt turns the six UTC fields into a time_t with timegm. ClockInZone
 * then sets TZ to a POSIX rule built from the PcZone, and puts back the previous TZ (or unsets it)
 * when destroyed. TZ is process-wide, so every clock shares one setting.
 */
#include <stdlib.h>
#include <time.h>

#include <cstdio>
#include <optional>
#include <string>

#include "platform/posix/SystemLocalClock.h"
#include "tests/world/PcClock.h"

namespace lc::world {
namespace {

// The zone as a POSIX TZ rule, which needs no zone database on the machine.
std::string TzRule(const PcZone& zone) {
    // POSIX offsets count west of UTC, so the sign flips: Berlin's 60 minutes east becomes
    // "-1:00".
    const auto offset = [](int minutesEast) {
        const int east = minutesEast < 0 ? -minutesEast : minutesEast;
        char text[16];
        std::snprintf(text, sizeof text, "%c%d:%02d", minutesEast > 0 ? '-' : '+', east / 60, east % 60);
        return std::string(text);
    };
    // Day 0 is Sunday; Berlin's start {3, 5, 2} becomes ",M3.5.0/2".
    const auto change = [](const ZoneChange& c) {
        return ",M" + std::to_string(c.month) + "." + std::to_string(c.week) + ".0/" + std::to_string(c.hour);
    };
    std::string rule = "STD" + offset(zone.standardOffsetMinutes);
    // Daylight saving is written only when both changes exist. Berlin gives
    // "STD-1:00DST-2:00,M3.5.0/2,M10.5.0/3".
    if (zone.daylightStart && zone.daylightEnd) {
        rule += "DST" + offset(zone.standardOffsetMinutes + 60) + change(*zone.daylightStart) +
                change(*zone.daylightEnd);
    }
    return rule;
}

// tm_year counts from 1900 and tm_mon from 0. timegm reads the fields as UTC, whatever TZ holds.
std::time_t UtcMoment(const std::array<int, 6>& utc) {
    struct tm fields {};
    fields.tm_year = utc[0] - 1900;
    fields.tm_mon = utc[1] - 1;
    fields.tm_mday = utc[2];
    fields.tm_hour = utc[3];
    fields.tm_min = utc[4];
    fields.tm_sec = utc[5];
    return timegm(&fields);
}

// The PC's zone set for the test process as the desktop sets it (TZ), put back with the clock.
class ClockInZone : public platform::LocalClock {
  public:
    ClockInZone(const PcZone& zone, std::time_t moment) : clock_([moment] { return moment; }) {
        // The old TZ is saved before it is overwritten, and tzset makes the new rule take effect.
        if (const char* tz = getenv("TZ")) {
            previous_ = tz;
        }
        setenv("TZ", TzRule(zone).c_str(), 1);
        tzset();
    }
    ~ClockInZone() override {
        if (previous_) {
            setenv("TZ", previous_->c_str(), 1);
        } else {
            unsetenv("TZ");
        }
        tzset();
    }
    ClockInZone(const ClockInZone&) = delete;
    ClockInZone& operator=(const ClockInZone&) = delete;

    platform::LocalTime now() const override { return clock_.now(); }

  private:
    std::optional<std::string> previous_;
    platform::SystemLocalClock clock_;
};

}  // namespace

std::unique_ptr<platform::LocalClock> PcClockAt(const PcZone& zone, const std::array<int, 6>& utc) {
    return std::make_unique<ClockInZone>(zone, UtcMoment(utc));
}

}  // namespace lc::world
