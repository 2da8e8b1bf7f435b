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
// The days on which StampFromSecondsInIntegers works in integers: from 2^10 (1902-10-20) to
// before 2^22 (beyond the last day).
inline constexpr std::int64_t kIntegerStampsFrom = std::int64_t{1} << 10;
inline constexpr std::int64_t kIntegerStampsBefore = std::int64_t{1} << 22;

// The same stamp as StampFromSeconds, for runs of many stamps: in integers on the days above,
// nothing looked up. On a day d in [2^k, 2^(k+1)) a stamp's last place is 2^(k - 52) days, and
// the second lies at seconds / 86,400 days, 86,400 being 675 * 2^7: counted in last places, at
// x / 675 with x = seconds * 2^(45 - k) (below 2^63). StampFromSeconds adds SecondsToDays of the
// time of day, within 2^-54 + 2^-61 days of the exact fraction, to d in extended precision (to a
// step of 2^-11 last places) and stores the sum: at most 2^-12 + 2^(-2 - k) + 2^(-9 - k) last
// places from x / 675, below 2^-11 from k = 10 on. That quotient is a whole number (when 675
// divides the seconds) or lies at least 1/1350 of a place from a half, so both roundings land
// where it rounds to nearest, as here. d's own places are even in both roundings, so what the
// sum rounds to above d depends on k and the time of day alone: the test that holds the two
// equal on every second of a day of each binade covers every day.
inline TDateTime StampFromSecondsInIntegers(std::int64_t seconds) {
    if (static_cast<std::uint64_t>(seconds - kIntegerStampsFrom * kSecondsPerDay) >=
        static_cast<std::uint64_t>((kIntegerStampsBefore - kIntegerStampsFrom) * kSecondsPerDay)) [[unlikely]]
        return StampFromSeconds(seconds);
    const auto s = static_cast<std::uint64_t>(seconds);
    // The day's binade k: seconds has its leading bit b, so the day lies in [2^(b - 17), 2^(b - 15)).
    const int b = std::bit_width(s) - 1;
    const int k = s >= (std::uint64_t{675} << (b - 9)) ? b - 16 : b - 17;
    // The significand with its leading bit, which adds 1 to the exponent field.
    return std::bit_cast<double>((static_cast<std::uint64_t>(k + 1022) << 52) + ((s << (45 - k)) + 337) / 675);
}

// The date alone at midnight, else the date, "T" and the time.
QString IsoStampText(std::int64_t seconds);

} // namespace horalog
