// SPDX-License-Identifier: Apache-2.0
// Day-number arithmetic: splitting values into date and time, the seconds-to-days product,
// and the proleptic Gregorian calendar between day numbers and year/month/day.
#include "engine/time/DateTime.h"

#include <cmath>
#include <cstdlib>
#include <limits>

namespace horalog {

namespace {

// The civil-date formulas below count from 1970 (kUnixEpochDay).

std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years start in March so that the leap day is the last day of a year; eras of 400
    // years repeat exactly.
    year -= month <= 2;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    const unsigned dayOfYear = (153 * (month > 2 ? month - 3 : month + 9) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + static_cast<std::int64_t>(dayOfEra) - 719468;
}

Date CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146097);
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned mp = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * mp + 2) / 5 + 1;
    const unsigned month = mp < 10 ? mp + 3 : mp - 9;
    const std::int64_t year = static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2);
    return Date{static_cast<int>(year), static_cast<int>(month), static_cast<int>(day)};
}

} // namespace

bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

std::optional<std::int32_t> EncodeDate(int year, int month, int day) {
    if (year < kMinYear || year > kMaxYear || day < 1 || day > DaysInMonth(year, month))
        return std::nullopt;
    return static_cast<std::int32_t>(DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                                     kUnixEpochDay);
}

Date DecodeDate(std::int32_t dayNumber) { return CivilFromDays(std::int64_t{dayNumber} - kUnixEpochDay); }

int DayOfWeek(std::int32_t dayNumber) {
    // Day 0, 1899-12-30, was a Saturday.
    const int sinceSunday = static_cast<int>(((std::int64_t{dayNumber} - 1) % 7 + 7) % 7);
    return sinceSunday + 1;
}

std::optional<DateTimeParts> DecodeDateTime(TDateTime value) {
    const std::optional<DisplayedDay> shown = DisplayedDayOf(value);
    if (!shown)
        return std::nullopt;
    DateTimeParts parts;
    parts.dayNumber = shown->dayNumber;
    parts.date = DecodeDate(parts.dayNumber);
    SetTimeOfDay(parts, shown->millisecond);
    return parts;
}

} // namespace horalog
