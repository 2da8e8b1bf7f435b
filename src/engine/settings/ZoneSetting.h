// SPDX-License-Identifier: Apache-2.0
#pragma once
// The time zone the stamps are made in, kept in the settings file as [Settings] TimeZone: an
// IANA name (Europe/Berlin), "local" for the machine's zone, or empty (the default) for none,
// the stamps then being clock readings without a place. Both programs read it; the window
// writes it. Beside it, [TimeFormatTab] ZoneShown: what the designed line shows of the zone
// after the time ("offset", "abbreviation", or empty for nothing, the default).
#include "engine/format/StampFormat.h"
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
// Writes the name only when the file's key means another zone: a file keeps its bytes (a
// blank around the name, or a name the database does not know while none is chosen) until the
// user picks another zone.
void SaveZoneSetting(ProfileFile &file, const QString &name);

inline constexpr char kZoneShownKey[] = "ZoneShown";
// The key's text for each part, and back; a text that is none of them reads as nothing shown.
QString ZonePartText(ZonePart part);
ZonePart ReadZonePart(const ProfileFile &file);
// Writes the part only when the file's key reads as another, so that a file without the key
// stays without it while nothing is shown.
void SaveZonePart(ProfileFile &file, ZonePart part);

} // namespace horalog
