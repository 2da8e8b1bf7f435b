// SPDX-License-Identifier: Apache-2.0
#pragma once
// The instant a stamp names, for the data outputs (epoch_ms, the arrays of the Python module)
// and for the order in which streams are merged. Without a zone the stamps carry none, and the
// clock reading is counted as UTC; in a zone the reading less its offset is the instant. This
// is the one place that turns a stamp into an instant.
#include "engine/time/DateTime.h"
#include "engine/time/ZoneRules.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace horalog {

// A shown day and its millisecond counted in milliseconds since 1970-01-01 00:00:00 UTC.
inline std::int64_t EpochMilliseconds(DisplayedDay shown) {
    return (std::int64_t{shown.dayNumber} - kUnixEpochDay) * kMsPerDay + shown.millisecond;
}

// The shown day and millisecond that EpochMilliseconds counted as ms: its inverse, every
// millisecond of a day counted forward from the day's midnight.
inline DisplayedDay ShownDayOfEpochMilliseconds(std::int64_t ms) {
    std::int64_t days = ms / kMsPerDay;
    std::int64_t rest = ms % kMsPerDay;
    if (rest < 0) {
        rest += kMsPerDay;
        --days;
    }
    return DisplayedDay{static_cast<std::int32_t>(days + kUnixEpochDay), static_cast<std::int32_t>(rest)};
}

// The stamp as it is shown (to the millisecond, DisplayedDayOf) counted in milliseconds since
// 1970-01-01 00:00:00 UTC. Every stamp a run makes lies in years 1 to 9999; anything else
// gives the lowest int64.
inline std::int64_t EpochMilliseconds(TDateTime stamp) {
    // From 1899-12-30 on the day and its millisecond add up to the shown milliseconds again,
    // so no division is needed; before it the time of day counts forward from the day's
    // midnight (DisplayedDayOf), which the general way below keeps.
    if (stamp >= 0 && stamp <= kMaxDayNumber + 1) [[likely]] {
        const std::int64_t totalMs = ShownMilliseconds(stamp);
        if (totalMs < (std::int64_t{kMaxDayNumber} + 1) * kMsPerDay)
            return totalMs - std::int64_t{kUnixEpochDay} * kMsPerDay;
    }
    const std::optional<DisplayedDay> shown = DisplayedDayOf(stamp);
    if (!shown)
        return std::numeric_limits<std::int64_t>::min();
    return EpochMilliseconds(*shown);
}

// The instant of a stamp in milliseconds since 1970-01-01 00:00:00 UTC: with zone, what a line
// shows of its instant (its offset, 0 when shown in UTC), stamp being the reading at that
// offset; without one, EpochMilliseconds.
inline std::int64_t InstantMilliseconds(TDateTime stamp, const ZoneReading *zone) {
    const std::int64_t ms = EpochMilliseconds(stamp);
    if (!zone || ms == std::numeric_limits<std::int64_t>::min())
        return ms;
    return ms - std::int64_t{zone->offset} * 1000;
}
// The same of a stamp that a line showed as shown.
inline std::int64_t InstantMilliseconds(DisplayedDay shown, const ZoneReading *zone) {
    const std::int64_t ms = EpochMilliseconds(shown);
    return zone ? ms - std::int64_t{zone->offset} * 1000 : ms;
}

} // namespace horalog
