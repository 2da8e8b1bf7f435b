// SPDX-License-Identifier: Apache-2.0
#pragma once
// The one reader of a stamp written as yyyy-mm-dd[Thh:mm[:ss]][zone]: the digits, the
// separators and the ranges, for the stamps a user gives (a start, an end) and for the days a
// closed-dates text names.
#include "engine/time/WholeSeconds.h"

#include <QStringView>

#include <cstdint>
#include <optional>

namespace horalog {

enum class IsoForm {
    // "yyyy-mm-dd" or "yyyy-mm-ddThh:mm:ss", nothing else.
    Exact,
    // Also what people write: a blank or "t" for the "T", the seconds left out, and a zone after
    // the time (Z, +hh:mm, -hhmm, +hh, as date -Iseconds writes it).
    Written,
};

// A date of years 1 to 9999 and a time of day of that text.
struct IsoReading {
    std::int32_t day = 0;       // the day number
    std::int32_t timeOfDay = 0; // seconds after its midnight, 0 to 86,399
    std::optional<int> offset;  // the zone's, in seconds east of UTC, Z being 0
    std::int64_t Seconds() const { return std::int64_t{day} * kSecondsPerDay + timeOfDay; }
};

// Nothing for a text of no such form, a date not on the calendar, an hour past 23 (24:00 too),
// a minute or second past 59, or a zone's hours past 23 or minutes past 59.
std::optional<IsoReading> ReadIso(QStringView text, IsoForm form);

// The exact form as its count of whole seconds; nullopt for anything else.
std::optional<std::int64_t> ParseIsoStamp(QStringView text);

} // namespace horalog
