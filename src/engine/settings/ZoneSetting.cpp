// SPDX-License-Identifier: Apache-2.0
// [Settings] TimeZone, read and written.
#include "engine/settings/ZoneSetting.h"

#include "engine/settings/SettingsTable.h"

namespace horalog {

// Three outcomes: a missing or blank key gives neither rules nor fault, a known name gives rules,
// and an unknown one keeps its name beside a fault.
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

void SaveZoneSetting(ProfileFile &file, const QString &name) {
    const ZoneSettingRead held = ReadZoneSetting(file);
    // An unknown name counts as no zone, so saving an empty name leaves it in the file, while
    // saving a real zone replaces it. The comparison is exact, so a change of letter case alone is
    // written.
    const QString meant = held.rules ? held.name : QString();
    if (meant != name)
        WriteZoneSetting(file, name);
}

QString ZonePartText(ZonePart part) {
    switch (part) {
    case ZonePart::Offset: return QStringLiteral("offset");
    case ZonePart::Abbreviation: return QStringLiteral("abbreviation");
    case ZonePart::None: break;
    }
    return QString();
}

ZonePart ReadZonePart(const ProfileFile &file) {
    const QString text = file.ReadValue(View(kSectionTime), kZoneShownKey).value_or(QString()).trimmed();
    // None is left out of the candidates because it is the fallback: " OFFSET " reads as Offset,
    // "both" as None.
    for (const ZonePart part : {ZonePart::Offset, ZonePart::Abbreviation})
        if (text.compare(ZonePartText(part), Qt::CaseInsensitive) == 0)
            return part;
    return ZonePart::None;
}

// Going back to None writes an empty text over the key rather than deleting it.
void SaveZonePart(ProfileFile &file, ZonePart part) {
    if (ReadZonePart(file) != part)
        file.WriteString(View(kSectionTime), kZoneShownKey, ZonePartText(part));
}

} // namespace horalog
