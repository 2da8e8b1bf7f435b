#pragma once
// Date-time values as the program stores them: days since 1899-12-30 in a double,
// with the fraction as the time of day. Sums that must match the original
// arithmetic bit for bit are formed in extended precision and stored once as a double.
#include "engine/Extended.h"

#include <cstdint>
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

// Truncates toward zero to a signed 32-bit integer (values beyond that range are clamped,
// NaN gives 0).
TDateTime DatePart(TDateTime value);
// value - DatePart(value).
TDateTime TimeOfDay(TDateTime value);
// seconds * C60 * C60 * C24, each product in extended precision, rounded once to double.
TDateTime SecondsToDays(std::int32_t seconds);
// stamp + days, the sum formed in extended precision and rounded once to double, as every
// stamp is advanced, so that a stamp is the same bit for bit wherever it is made.
inline TDateTime AddDays(TDateTime stamp, TDateTime days) {
    return static_cast<TDateTime>(Extended(stamp) + days);
}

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

// DecodeDateTime in two steps, for a caller that decodes many values and works out a date
// only when the day changes: the day number and the millisecond of that day (0 to
// 86,399,999) that a value shows, with the same nullopt; and the time of day of a
// millisecond of a day, into parts.
struct DisplayedDay {
    std::int32_t dayNumber = 0;
    std::int32_t millisecond = 0;
};
std::optional<DisplayedDay> DisplayedDayOf(TDateTime value);
inline void SetTimeOfDay(DateTimeParts &parts, std::int32_t millisecond) {
    const auto ms = static_cast<std::uint32_t>(millisecond);
    const std::uint32_t second = ms / 1000;
    parts.hour = static_cast<int>(second / 3600);
    parts.minute = static_cast<int>(second / 60 % 60);
    parts.second = static_cast<int>(second % 60);
    parts.millisecond = static_cast<int>(ms - second * 1000);
}

} // namespace horalog
