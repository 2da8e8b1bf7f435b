// SPDX-License-Identifier: Apache-2.0
// Whole-second stamps and their ISO texts.
#include "engine/time/WholeSeconds.h"

#include <bit>
#include <cmath>
#include <vector>

namespace horalog {

std::int64_t StampSecondsIn(TDateTime stamp) {
    // The time of day is the distance from the truncated day, forward in either direction of
    // the count; taking the integer part off a double is exact.
    const std::int64_t day = static_cast<std::int64_t>(DatePart(stamp));
    const long double fraction = std::fabs(static_cast<long double>(stamp) - static_cast<long double>(day));
    return day * kSecondsPerDay + std::llround(fraction * kSecondsPerDay);
}

namespace {

// The stamp of the second timeOfDay of day, its fraction of the day given.
TDateTime StampOfDay(std::int32_t day, TDateTime fraction) { return AddDays(day, day < 0 ? -fraction : fraction); }

} // namespace

TDateTime StampFromSeconds(std::int64_t seconds) {
    const std::int32_t day = DayOfSeconds(seconds);
    const auto timeOfDay = static_cast<std::int32_t>(seconds - std::int64_t{day} * kSecondsPerDay);
    return StampOfDay(day, SecondsToDays(timeOfDay));
}

const TDateTime *DayFractions() {
    static const std::vector<TDateTime> fractions = [] {
        std::vector<TDateTime> table(kSecondsPerDay);
        for (std::int32_t second = 0; second < kSecondsPerDay; ++second)
            table[static_cast<std::size_t>(second)] = SecondsToDays(second);
        return table;
    }();
    return fractions.data();
}

QString IsoStampText(std::int64_t seconds) {
    const std::int32_t day = DayOfSeconds(seconds);
    const Date date = DecodeDate(day);
    const std::int64_t timeOfDay = seconds - std::int64_t{day} * kSecondsPerDay;
    QString text = QStringLiteral("%1-%2-%3")
                       .arg(date.year, 4, 10, QLatin1Char('0'))
                       .arg(date.month, 2, 10, QLatin1Char('0'))
                       .arg(date.day, 2, 10, QLatin1Char('0'));
    if (timeOfDay != 0)
        text += QStringLiteral("T%1:%2:%3")
                    .arg(timeOfDay / 3600, 2, 10, QLatin1Char('0'))
                    .arg(timeOfDay / 60 % 60, 2, 10, QLatin1Char('0'))
                    .arg(timeOfDay % 60, 2, 10, QLatin1Char('0'));
    return text;
}

} // namespace horalog
