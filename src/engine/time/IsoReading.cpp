// SPDX-License-Identifier: Apache-2.0
// Reading yyyy-mm-dd[Thh:mm[:ss]][zone].
#include "engine/time/IsoReading.h"

#include "engine/time/DateTime.h"

namespace horalog {

namespace {

// The number written by count ASCII digits at text[from], or -1 when the text is shorter or
// any of them is no digit (a sign, a blank, a full-width digit).
int Digits(QStringView text, qsizetype from, qsizetype count) {
    if (from + count > text.size())
        return -1;
    int value = 0;
    for (qsizetype i = from; i < from + count; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            return -1;
        value = value * 10 + (text[i].unicode() - u'0');
    }
    return value;
}

// Z, or a sign and hh, hhmm or hh:mm, hours to 23 and minutes to 59, in seconds east of UTC.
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

std::optional<IsoReading> ReadIso(QStringView text, IsoForm form) {
    const bool exact = form == IsoForm::Exact;
    if (text.size() < 10 || text[4] != u'-' || text[7] != u'-')
        return std::nullopt;
    const std::optional<std::int32_t> day = EncodeDate(Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2));
    if (!day)
        return std::nullopt;
    if (text.size() == 10)
        return IsoReading{*day, 0, std::nullopt};
    if (text[10] != u'T' && (exact || (text[10] != u't' && text[10] != u' ')))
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
    } else if (exact) {
        return std::nullopt;
    }
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        return std::nullopt;
    std::optional<int> offset;
    if (end < text.size() && (exact || !(offset = ZoneOffset(text.mid(end)))))
        return std::nullopt;
    return IsoReading{*day, (hour * 60 + minute) * 60 + second, offset};
}

std::optional<std::int64_t> ParseIsoStamp(QStringView text) {
    const std::optional<IsoReading> read = ReadIso(text, IsoForm::Exact);
    return read ? std::optional(read->Seconds()) : std::nullopt;
}

} // namespace horalog
