// SPDX-License-Identifier: Apache-2.0
#pragma once
// The zones and clock readings the zone tests work with: a zone the tz database must have, and
// a reading in whole seconds (WholeSeconds.h) written as its date and time.
#include "engine/time/DateTime.h"
#include "engine/time/WholeSeconds.h"
#include "engine/time/ZoneRules.h"

#include <QString>

#include <cstdint>
#include <stdexcept>
#include <string>

inline horalog::ZoneRules Zone(const char *name) {
    std::optional<horalog::ZoneRules> zone = horalog::ZoneRules::Named(QString::fromLatin1(name));
    if (!zone)
        throw std::runtime_error(std::string("the tz database lacks ") + name);
    return *zone;
}

inline std::int64_t Reading(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return std::int64_t{*horalog::EncodeDate(y, mo, d)} * horalog::kSecondsPerDay + (h * 60 + mi) * 60 + s;
}
