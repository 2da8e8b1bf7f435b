// SPDX-License-Identifier: Apache-2.0
// The ISO 8601 line, written and read.
#include "engine/format/IsoStamp.h"

#include "engine/program/Language.h"

#include "engine/program/WholeNumber.h"

namespace horalog {

namespace {

// The digits of text[from, from + count) as a number, or -1.
int Digits(QStringView text, qsizetype from, qsizetype count) {
    std::uint64_t value = 0;
    if (from + count > text.size() || ReadWholeNumber(text.mid(from, count), 9999, value) != NumberFault::None)
        return -1;
    return static_cast<int>(value);
}

// The offset of a zone as ISO 8601 writes it after a time, in seconds east of UTC: Z, or a
// sign and hh, hhmm or hh:mm, hours to 23 and minutes to 59; nothing for anything else.
std::optional<int> ZoneOffset(QStringView zone) {
    if (zone == u"Z" || zone == u"z")
        return 0;
    if (zone.isEmpty() || (zone[0] != u'+' && zone[0] != u'-'))
        return std::nullopt;
    const QStringView offset = zone.mid(1);
    const int hours = Digits(offset, 0, 2);
    int minutes = 0;
    if (offset.size() == 4)
        minutes = Digits(offset, 2, 2);
    else if (offset.size() == 5 && offset[2] == u':')
        minutes = Digits(offset, 3, 2);
    else if (offset.size() != 2)
        return std::nullopt;
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return std::nullopt;
    return (zone[0] == u'-' ? -60 : 60) * (hours * 60 + minutes);
}

} // namespace

StampFormat IsoStampFormat() {
    return {StampPattern(QStringLiteral("yyyy-mm-dd")), StampPattern(QStringLiteral("hh\":\"nn\":\"ss")),
            LineTemplate{QString(), QStringLiteral("T"), QString(), kDateElement, kTimeElement}};
}

QString IsoText(TDateTime stamp) {
    const StampFormat iso = IsoStampFormat();
    return TimeOfDay(stamp) == 0 ? iso.datePattern.Render(stamp) : iso.Line(stamp);
}

QString IsoStampForms() { return translate("Format", "yyyy-mm-dd, yyyy-mm-ddThh:mm or yyyy-mm-ddThh:mm:ss"); }

std::optional<TDateTime> ReadIsoStamp(QStringView text) {
    const std::optional<IsoStampRead> read = ReadIsoStampAndOffset(text);
    return read ? std::optional(read->stamp) : std::nullopt;
}

std::optional<IsoStampRead> ReadIsoStampAndOffset(QStringView text) {
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const std::optional<std::int32_t> day =
        EncodeDate(Date{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)});
    if (!day)
        return std::nullopt;
    if (text.size() == 10)
        return IsoStampRead{static_cast<TDateTime>(*day), std::nullopt, std::int64_t{*day} * 86400};
    if (text[10] != u'T' && text[10] != u't' && text[10] != u' ')
        return std::nullopt;
    // hh:mm, then :ss, then a zone.
    if (text.size() < 16 || text[13] != u':')
        return std::nullopt;
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    int second = 0;
    qsizetype end = 16;
    if (text.size() >= 19 && text[16] == u':') {
        second = Digits(text, 17, 2);
        end = 19;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    std::optional<int> offset;
    if (end < text.size() && !(offset = ZoneOffset(text.mid(end))))
        return std::nullopt;
    const int timeOfDay = (hour * 60 + minute) * 60 + second;
    return IsoStampRead{AddDays(*day, SecondsToDays(timeOfDay)), offset, std::int64_t{*day} * 86400 + timeOfDay};
}

} // namespace horalog
