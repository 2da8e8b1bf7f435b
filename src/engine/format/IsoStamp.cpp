// SPDX-License-Identifier: Apache-2.0
// The ISO 8601 line, written and read.
#include "engine/format/IsoStamp.h"

#include "engine/program/Language.h"
#include "engine/time/IsoReading.h"

namespace horalog {

// Writes a stamp as ISO 8601 text through one fixed StampFormat and reads such text back through
// ReadIso; the one-value reader is the fuller reader with its offset and seconds dropped.
StampFormat IsoStampFormat() {
    // The colons are quoted because a bare one is the token for the locale's time separator.
    return {StampPattern(QStringLiteral("yyyy-mm-dd")), StampPattern(QStringLiteral("hh\":\"nn\":\"ss")),
            LineTemplate{QString(), QStringLiteral("T"), QString(), kDateElement, kTimeElement}};
}

QString IsoText(TDateTime stamp) {
    const StampFormat iso = IsoStampFormat();
    // The exact zero test keeps 00:00:01 in the long form.
    return TimeOfDay(stamp) == 0 ? iso.datePattern.Render(stamp) : iso.Line(stamp);
}

QString IsoStampForms() { return translate("Format", "yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss"); }

std::optional<TDateTime> ReadIsoStamp(QStringView text) {
    const std::optional<IsoStampRead> read = ReadIsoStampAndOffset(text);
    return read ? std::optional(read->stamp) : std::nullopt;
}

std::optional<IsoStampRead> ReadIsoStampAndOffset(QStringView text) {
    const std::optional<IsoReading> read = ReadIso(text, IsoForm::Written);
    if (!read)
        return std::nullopt;
    return IsoStampRead{AddDays(read->day, SecondsToDays(read->timeOfDay)), read->offset, read->Seconds()};
}

} // namespace horalog
