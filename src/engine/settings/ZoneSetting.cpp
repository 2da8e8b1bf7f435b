// SPDX-License-Identifier: Apache-2.0
// [Settings] TimeZone, read and written.
#include "engine/settings/ZoneSetting.h"

#include "engine/settings/SettingsTable.h"

namespace horalog {

ZoneSettingRead ReadZoneSetting(const ProfileFile &file) {
    ZoneSettingRead read;
    read.name = file.ReadValue(View(kSectionSettings), kTimeZoneKey).value_or(QString()).trimmed();
    if (read.name.isEmpty())
        return read;
    read.rules = ZoneRules::Named(read.name);
    if (!read.rules)
        read.fault =
            QStringLiteral("[%1] %2: %3")
                .arg(View(kSectionSettings), QLatin1StringView(kTimeZoneKey), ZoneRules::UnknownMessage(read.name));
    return read;
}

void WriteZoneSetting(ProfileFile &file, const QString &name) {
    file.WriteString(View(kSectionSettings), kTimeZoneKey, name);
}

} // namespace horalog
