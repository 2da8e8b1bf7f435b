// SPDX-License-Identifier: Apache-2.0
#pragma once
// The instant a stamp names, for the data outputs (epoch_ms, the arrays of the Python module)
// and for the order in which streams are merged. The stamps carry no zone: the clock reading
// is counted as UTC. This is the one place that turns a stamp into an instant, for a zone to
// take over.
#include "engine/time/DateTime.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace horalog {

// The stamp as it is shown (to the millisecond, DisplayedDayOf) counted in milliseconds since
// 1970-01-01 00:00:00 UTC. Every stamp a run makes lies in years 1 to 9999; anything else
// gives the lowest int64.
inline std::int64_t EpochMilliseconds(TDateTime stamp) {
    const std::optional<DisplayedDay> shown = DisplayedDayOf(stamp);
    if (!shown)
        return std::numeric_limits<std::int64_t>::min();
    return (std::int64_t{shown->dayNumber} - kUnixEpochDay) * kMsPerDay + shown->millisecond;
}

} // namespace horalog
