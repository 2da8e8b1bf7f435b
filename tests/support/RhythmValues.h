// SPDX-License-Identifier: Apache-2.0
#pragma once
// The values the rhythm's tests read from text: an instant, a schedule, the bounds of the gaps
// and a rhythm, each with a failure when the text is refused.
#include "ParsedValues.h"
#include "engine/run/Rhythm.h"
#include "engine/time/IsoReading.h"

#include <QString>

#include <cstdint>

// The whole seconds of yyyy-mm-ddThh:mm:ss.
inline std::int64_t SecondsAt(const char *iso) {
    const std::optional<std::int64_t> seconds = horalog::ParseIsoStamp(QString::fromLatin1(iso));
    EXPECT_TRUE(seconds) << iso;
    return seconds.value_or(0);
}

inline horalog::Schedule Make(const char *days, const char *hours, const char *closed = "") {
    horalog::Schedule schedule;
    schedule.days = Accepted(horalog::ParseDays(QString::fromLatin1(days)));
    schedule.hours = Accepted(horalog::ParseHours(QString::fromLatin1(hours)));
    schedule.closed = Accepted(horalog::ParseClosedDates(QString::fromLatin1(closed)));
    return schedule;
}

inline horalog::GeneratorInputs Gaps(int minMinutes, int maxMinutes) {
    horalog::GeneratorInputs inputs;
    inputs.minBetween = static_cast<std::int16_t>(minMinutes);
    inputs.maxBetween = static_cast<std::int16_t>(maxMinutes);
    return inputs;
}

inline horalog::Rhythm MakeRhythm(const char *gaps, const char *busy = nullptr) {
    horalog::Rhythm rhythm;
    rhythm.gaps = Accepted(horalog::ParseGaps(QString::fromLatin1(gaps)));
    if (busy)
        rhythm.busy = Accepted(horalog::ParseBusy(QString::fromLatin1(busy)));
    return rhythm;
}
