// SPDX-License-Identifier: Apache-2.0
#pragma once
// The time zone the stamps are made in, kept in the settings file as [Settings] TimeZone: an
// IANA name (Europe/Berlin), "local" for the machine's zone, or empty (the default) for none,
// the stamps then being clock readings without a place. Both programs read it; the window
// writes it.
#include "engine/settings/ProfileFile.h"
#include "engine/time/ZoneRules.h"

#include <QString>

#include <optional>

namespace horalog {

inline constexpr char kTimeZoneKey[] = "TimeZone";

struct ZoneSettingRead {
    QString name; // empty: no zone
    std::optional<ZoneRules> rules;
    // "[Settings] TimeZone: ..." when the name is no zone's; the stamps then have no zone.
    QString fault;
};

ZoneSettingRead ReadZoneSetting(const ProfileFile &file);
// Writes the name, empty for none (in the caller's batch when it has begun one).
void WriteZoneSetting(ProfileFile &file, const QString &name);

} // namespace horalog
