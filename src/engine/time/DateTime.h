// SPDX-License-Identifier: Apache-2.0
#pragma once
// Date-time values as the program stores them: days since 1899-12-30 in a double,
// with the fraction as the time of day. Sums that must match the original
// arithmetic bit for bit are formed in extended precision and stored once as a double.
#include "engine/time/Extended.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>

namespace horalog {

using TDateTime = double;

// The extended values nearest above 1/60 and 1/24 (significands 8888888888888889 and
// AAAAAAAAAAAAAAAB, biased exponents 3FF9 and 3FFA), in either form of the arithmetic.
template <class E>
inline constexpr E kC60In = ExtendedFromParts<E>(false, 0x8888888888888889, 0x3FF9 - 16383);
template <class E>
inline constexpr E kC24In = ExtendedFromParts<E>(false, 0xAAAAAAAAAAAAAAAB, 0x3FFA - 16383);
inline constexpr Extended C60 = kC60In<Extended>;
inline constexpr Extended C24 = kC24In<Extended>;

inline constexpr int kMinYear = 1;
inline constexpr int kMaxYear = 9999;
inline constexpr std::int32_t kMinDayNumber = -693593; // 0001-01-01
inline constexpr std::int32_t kMaxDayNumber = 2958465; // 9999-12-31
inline constexpr std::int64_t kMsPerDay = 86400000;
// 1970-01-01, from which Unix times count.
inline constexpr std::int32_t kUnixEpochDay = 25569;

// Truncates toward zero to a signed 32-bit integer (values beyond that range are clamped,
// NaN gives 0). Written here, as the two below, so that the step of every stamp inlines them.
inline TDateTime DatePart(TDateTime value) {
    // Converting a double outside the int32 range is undefined behaviour, so clamp first;
    // NaN has no day at all and counts as day 0.
    constexpr double kLow = std::numeric_limits<std::int32_t>::min();
    constexpr double kHigh = std::numeric_limits<std::int32_t>::max();
    if (std::isnan(value))
        return 0.0;
    if (value <= kLow)
        return kLow;
    if (value >= kHigh)
        return kHigh;
    return static_cast<double>(static_cast<std::int32_t>(value));
}
// value - DatePart(value), in extended precision and stored as a double. Below 2^31 days the
// difference is the value's fraction, which a double holds exactly, so it is formed as one.
inline TDateTime TimeOfDay(TDateTime value) {
    if (std::fabs(value) < 0x1p31)
        return value - DatePart(value);
    return static_cast<double>(Extended(value) - DatePart(value));
}
// seconds * C60 * C60 * C24, each product in extended precision, rounded once to double.
inline TDateTime SecondsToDays(std::int32_t seconds) {
    // Three roundings to the 64-bit significand, then one to double: the exact steps
    // decide which stamps land on an hour boundary.
    const Extended minutes = Extended(seconds) * C60;
    const Extended hours = minutes * C60;
    return static_cast<double>(hours * C24);
}
// stamp + days, the sum formed in extended precision and rounded once to double, as every
// stamp is advanced, so that a stamp is the same bit for bit wherever it is made.
inline TDateTime AddDays(TDateTime stamp, TDateTime days) { return SumRoundedTwice<Extended>(stamp, days); }

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const Date &, const Date &) = default;
};

bool IsLeapYear(int year);
int DaysInMonth(int year, int month);
// Day number (days since 1899-12-30) of a valid date in years 1 to 9999, else nullopt.
std::optional<std::int32_t> EncodeDate(int year, int month, int day);
inline std::optional<std::int32_t> EncodeDate(const Date &date) { return EncodeDate(date.year, date.month, date.day); }
// The civil date of a day number within kMinDayNumber..kMaxDayNumber.
Date DecodeDate(std::int32_t dayNumber);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(std::int32_t dayNumber);

// A value split for display: the value is rounded to the nearest millisecond first, so a
// value within half a millisecond of midnight belongs to the next date. A negative value
// counts its time of day forward from the truncated day: -1.25 is 1899-12-29 06:00.
struct DateTimeParts {
    std::int32_t dayNumber = 0;
    Date date;
    int hour = 0;
    int minute = 0;
    int second = 0;
    int millisecond = 0;
};
// nullopt for NaN, infinities and values whose date lies outside years 1 to 9999.
std::optional<DateTimeParts> DecodeDateTime(TDateTime value);

// The milliseconds a value shows: LRound(Extended(value) * kMsPerDay), the product rounded to
// the extended format's 64 bits (to nearest, ties to even), then to a whole millisecond (halves
// away from zero). Every line rounds one such product, so it is done here in integers, each
// rounding an exact integer step: 86,400,000 is 84,375 * 2^10, and the double's significand
// times 84,375 has 69 or 70 bits, of which the last 5 or 6 go in the first rounding. Values of
// 2^-27 days and more, below 2^24, take that way, the others (zero, the tiny, the huge, NaN)
// the Extended one. Tests compare the two on every kind of value the lines show.
template <class E = Extended>
inline std::int64_t ShownMillisecondsIn(TDateTime value) {
    return LRound(E(value) * kMsPerDay);
}
inline std::int64_t ShownMilliseconds(TDateTime value) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const auto biased = static_cast<int>((bits >> 52) & 0x7FF);
    if (static_cast<unsigned>(biased - (1023 - 27)) >= 27 + 24) [[unlikely]]
        return ShownMillisecondsIn(value);
    using U128 = unsigned __int128;
    const std::uint64_t significand = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const U128 product = U128{significand} * 84375; // 2^68 and more, below 2^70
    const int dropped = 5 + static_cast<int>(static_cast<std::uint64_t>(product >> 64) >> 5);
    const std::uint64_t rest = static_cast<std::uint64_t>(product) & ((std::uint64_t{1} << dropped) - 1);
    const std::uint64_t half = std::uint64_t{1} << (dropped - 1);
    std::uint64_t kept = static_cast<std::uint64_t>(product >> dropped); // 64 bits
    kept += static_cast<std::uint64_t>(rest > half) | (static_cast<std::uint64_t>(rest == half) & kept & 1);
    // No product comes within 2^6 of 2^69 or 2^70 (the nearest lies 11,087 below 2^69), so that
    // rounding never carries out of the 64 bits. value * 2^10 * 84375 is kept * 2^(dropped +
    // biased - 1075 + 10): 13 to 64 places to shift off, halves up.
    const int shift = 1065 - biased - dropped;
    const auto magnitude = static_cast<std::int64_t>(((kept >> (shift - 1)) + 1) >> 1);
    return (bits >> 63) != 0 ? -magnitude : magnitude;
}

// DecodeDateTime in two steps, for a caller that decodes many values and works out a date
// only when the day changes: the day number and the millisecond of that day (0 to
// 86,399,999) that a value shows, with the same nullopt; and the time of day of a
// millisecond of a day, into parts.
struct DisplayedDay {
    std::int32_t dayNumber = 0;
    std::int32_t millisecond = 0;
};
inline std::optional<DisplayedDay> DisplayedDayOf(TDateTime value) {
    // The bound keeps the millisecond count well inside int64; the day range check below
    // is the real limit.
    if (!std::isfinite(value) || std::fabs(value) > 1e7)
        return std::nullopt;
    const std::int64_t totalMs = ShownMilliseconds(value);
    // A negative value is a day count before 1899-12-30 with a time of day counted forward
    // from that day's midnight, hence the remainder's magnitude.
    const std::int64_t day = totalMs / kMsPerDay;
    const std::int64_t msOfDay = std::abs(totalMs % kMsPerDay);
    if (day < kMinDayNumber || day > kMaxDayNumber)
        return std::nullopt;
    return DisplayedDay{static_cast<std::int32_t>(day), static_cast<std::int32_t>(msOfDay)};
}
inline void SetTimeOfDay(DateTimeParts &parts, std::int32_t millisecond) {
    const auto ms = static_cast<std::uint32_t>(millisecond);
    const std::uint32_t second = ms / 1000;
    const std::uint32_t hour = second / 3600;
    const std::uint32_t ofHour = second - hour * 3600; // one division a number
    const std::uint32_t minute = ofHour / 60;
    parts.hour = static_cast<int>(hour);
    parts.minute = static_cast<int>(minute);
    parts.second = static_cast<int>(ofHour - minute * 60);
    parts.millisecond = static_cast<int>(ms - second * 1000);
}

} // namespace horalog
