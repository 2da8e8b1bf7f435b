// SPDX-License-Identifier: Apache-2.0
#pragma once
// Stamps counted in whole seconds since 1899-12-30 00:00, for arithmetic that must be exact
// (working time): the conversions to and from the stored double, and the ISO text that names
// such a stamp (read back by IsoReading.h).
#include "engine/time/DateTime.h"

#include <QString>
#include <QStringView>

#include <bit>
#include <cmath>
#include <cstdint>
#include <optional>

namespace horalog {

inline constexpr std::int64_t kSecondsPerDay = 86400;
// The first second no stamp may reach: 10000-01-01 00:00:00.
inline constexpr std::int64_t kSecondsLimit = (std::int64_t{kMaxDayNumber} + 1) * kSecondsPerDay;

// The day number of a whole-second count (floor division).
inline std::int32_t DayOfSeconds(std::int64_t seconds) {
    const std::int64_t day = seconds / kSecondsPerDay;
    return static_cast<std::int32_t>(seconds % kSecondsPerDay < 0 ? day - 1 : day);
}

// The same count as StampSeconds through the long double product, which StampSeconds does in
// integers; for the values it leaves to it, and for the tests that hold the two equal.
std::int64_t StampSecondsIn(TDateTime stamp);

// The nearest whole second of a stamp within years 1 to 9999. A value before 1899-12-30
// counts its time of day forward from its truncated day, as the calendar shows it. Inline: a
// zoned run counts every stamp's instant with it.
inline std::int64_t StampSeconds(TDateTime stamp) {
    const auto stampBits = std::bit_cast<std::uint64_t>(stamp);
    // From 1 to 2^31 days, the stamp is its significand M times 2^(e - 52), and its seconds
    // M * 675 * 2^(e - 45) with M * 675 below 2^63: the whole days are whole seconds, so
    // rounding the whole product, halves up, rounds the time of day as below does. No wait
    // for the day's rounding and the fraction's subtraction.
    if (const auto e = static_cast<int>(stampBits >> 52) - 1023; static_cast<unsigned>(e) < 31) [[likely]] {
        const std::uint64_t product = ((stampBits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52)) * 675;
        const int shift = 45 - e; // 15 to 45
        return static_cast<std::int64_t>(((product >> (shift - 1)) + 1) >> 1);
    }
    if (!(std::fabs(stamp) < 0x1p31)) [[unlikely]]
        return StampSecondsIn(stamp);
    // The fraction is exact as a double, and its significand times 675 (86,400 is 675 * 2^7)
    // has at most 63 bits: the product above is exact, and only its rounding to the second,
    // halves up, is left, which the shift does.
    const double day = DatePart(stamp);
    const auto bits = std::bit_cast<std::uint64_t>(std::fabs(stamp - day));
    const auto biased = static_cast<int>(bits >> 52);
    const int shift = 1068 - biased; // the fraction is below 1: 46 places at least
    std::int64_t second = 0;
    if (shift < 64) {
        const std::uint64_t product = ((bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52)) * 675;
        second = static_cast<std::int64_t>(((product >> (shift - 1)) + 1) >> 1);
    }
    return static_cast<std::int64_t>(day) * kSecondsPerDay + second;
}
// The stamp of a whole second: its day plus SecondsToDays of its time of day, summed as every
// stamp is (AddDays), so StampSeconds gives the same count back.
TDateTime StampFromSeconds(std::int64_t seconds);
// SecondsToDays of every second of a day, 0 to 86,399, worked out once for the process on first
// use (86,400 doubles), for runs that ask for them again and again.
const TDateTime *DayFractions();
// The same stamp as StampFromSeconds, for runs of many stamps: its fraction of the day looked
// up in DayFractions.
TDateTime StampFromSecondsTabulated(std::int64_t seconds);

// The date alone at midnight, else the date, "T" and the time.
QString IsoStampText(std::int64_t seconds);

} // namespace horalog
