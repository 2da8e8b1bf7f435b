// SPDX-License-Identifier: Apache-2.0
// Day-number arithmetic: the exact roundings that decide where stamps land, and the calendar.
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace horalog;

namespace {

// The double nearest to seconds / 86400, found without the code under test: the candidate
// from a long double division is checked against its neighbours by exact error terms
// (a double times 86400 needs at most 63 significant bits, so each product is exact).
double CorrectlyRoundedDays(std::int32_t seconds) {
    // Dividing in long double and then narrowing rounds twice, which can land one place beside the
    // nearest double, so the result is only a first candidate.
    const double candidate = static_cast<double>(static_cast<long double>(seconds) / 86400.0L);
    const auto error = [seconds](double q) { return std::fabs(static_cast<long double>(q) * 86400.0L - seconds); };
    double best = candidate;
    // The second arguments only give the direction to step in, and they bracket the quotients of
    // two days, which lie from 0 to below 2. The strict comparison keeps the candidate on a tie.
    for (double neighbour : {std::nextafter(candidate, -1.0), std::nextafter(candidate, 2.0)})
        if (error(neighbour) < error(best))
            best = neighbour;
    return best;
}

} // namespace

TEST(SecondsToDays, DiffersFromTheCorrectlyRoundedQuotientIn179OfTwoDays) {
    int differences = 0;
    for (std::int32_t s = 0; s < 172800; ++s) {
        const double got = SecondsToDays(s);
        const double exact = CorrectlyRoundedDays(s);
        if (got != exact) {
            ++differences;
            // Never more than the last place.
            const bool oneUlp = got == std::nextafter(exact, 2.0) || got == std::nextafter(exact, -1.0);
            EXPECT_TRUE(oneUlp) << "seconds " << s;
        }
    }
    // The count is exact, so a formula that rounds differently fails here even if it comes closer
    // to the true quotient.
    EXPECT_EQ(differences, 179);
}

TEST(SecondsToDays, WholeDaysAndNegativeSeconds) {
    EXPECT_EQ(SecondsToDays(0), 0.0);
    EXPECT_EQ(SecondsToDays(86400), 1.0);
    EXPECT_EQ(SecondsToDays(-86400), -1.0);
    EXPECT_EQ(SecondsToDays(-43200), -0.5);
}

// A stamp reached from midnight by one gap of exactly h hours compares with the stored
// hour bound as the arithmetic rounds it; the window rules depend on this pattern.
TEST(SecondsToDays, HourStampsAgainstHourBounds) {
    const long double midnight = *EncodeDate(2050, 1, 1);
    for (int h = 1; h <= 23; ++h) {
        // At 54789, between 2^15 and 2^16, neighbouring doubles lie 2^-37 days apart, about 0.63
        // microseconds, so narrowing the sum rounds the hour to that grid.
        const double stamp = static_cast<double>(midnight + SecondsToDays(h * 3600));
        const double stamp_time = TimeOfDay(stamp);
        const double bound = TimeOfDay(static_cast<double>(h * C24));
        // A day holds 2^37 grid steps, so h hours are h * 2^34 / 3 of them. 2^34 leaves 1 when
        // divided by 3, so h % 3 decides: no remainder is exact (3 hours are 0.125 days), a third
        // of a step rounds down, two thirds round up.
        switch (h % 3) {
        case 0: EXPECT_EQ(stamp_time, bound) << "hour " << h; break;
        case 1: EXPECT_LT(stamp_time, bound) << "hour " << h; break;
        case 2: EXPECT_GT(stamp_time, bound) << "hour " << h; break;
        }
    }
}

TEST(DatePart, TruncatesTowardZeroAndClamps) {
    struct Case {
        double value;
        double datePart;
    } cases[] = {
        {2.75, 2.0},
        {-2.75, -2.0},
        {-0.25, 0.0},
        {57566.6667, 57566.0},
        {1e300, 2147483647.0},
        {-1e300, -2147483648.0},
        {std::numeric_limits<double>::infinity(), 2147483647.0},
        {std::numeric_limits<double>::quiet_NaN(), 0.0},
    };
    // Values outside the signed 32-bit range clamp to its ends, infinities included, and NaN gives
    // 0. EXPECT_EQ takes 0.0 and -0.0 as equal, so the row for -0.25 leaves the zero's sign open.
    for (const Case &c : cases)
        EXPECT_EQ(DatePart(c.value), c.datePart) << c.value;
    // The fraction keeps the sign, so the two parts add up to the value: -2.75 is -2 and -0.75.
    EXPECT_EQ(TimeOfDay(2.75), 0.75);
    EXPECT_EQ(TimeOfDay(-2.75), -0.75);
}

TEST(Calendar, KnownDayNumbers) {
    struct Case {
        Date date;
        std::int32_t dayNumber;
        int dayOfWeek; // 1 = Sunday
    } cases[] = {
        {{1899, 12, 30}, 0, 7},    {{1899, 12, 29}, -1, 6},       {{1900, 3, 1}, 61, 5},
        {{2000, 2, 29}, 36585, 3}, {{2050, 1, 1}, 54789, 7},      {{2056, 2, 29}, 57039, 3},
        {{2057, 8, 9}, 57566, 5},  {{1, 1, 1}, kMinDayNumber, 2}, {{9999, 12, 31}, kMaxDayNumber, 6},
    };
    // The table's rows for the first and last day use these constants, so literals pin the
    // constants themselves.
    EXPECT_EQ(kMinDayNumber, -693593);
    EXPECT_EQ(kMaxDayNumber, 2958465);
    for (const Case &c : cases) {
        EXPECT_EQ(EncodeDate(c.date), c.dayNumber) << c.date.year << "-" << c.date.month << "-" << c.date.day;
        EXPECT_EQ(DecodeDate(c.dayNumber), c.date) << c.dayNumber;
        EXPECT_EQ(DayOfWeek(c.dayNumber), c.dayOfWeek) << c.dayNumber;
    }
}

TEST(Calendar, InvalidDates) {
    const Date invalid[] = {{2057, 2, 29}, {1900, 2, 29}, {2100, 2, 29}, {2057, 4, 31}, {2057, 13, 1}, {2057, 0, 1},
                            {2057, 1, 0},  {2057, 1, 32}, {0, 12, 31},   {10000, 1, 1}, {-1, 1, 1}};
    for (const Date &d : invalid)
        EXPECT_FALSE(EncodeDate(d).has_value()) << d.year << "-" << d.month << "-" << d.day;
    EXPECT_EQ(DaysInMonth(2056, 2), 29);
    EXPECT_EQ(DaysInMonth(2057, 2), 28);
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
}

// Every day of the range: decoding and encoding agree, and each next day is the calendar's next.
TEST(Calendar, RoundTripOverTheWholeRange) {
    Date previous = DecodeDate(kMinDayNumber);
    ASSERT_EQ(previous, (Date{1, 1, 1}));
    // Asserts stop at the first bad day; otherwise one slip could be reported up to 3,652,058
    // times.
    for (std::int32_t n = kMinDayNumber + 1; n <= kMaxDayNumber; ++n) {
        const Date d = DecodeDate(n);
        Date expected = previous;
        // Carries like an odometer: 2057-12-31 becomes day 32, then month 13, then 2058-01-01.
        if (++expected.day > DaysInMonth(expected.year, expected.month)) {
            expected.day = 1;
            if (++expected.month > 12) {
                expected.month = 1;
                ++expected.year;
            }
        }
        ASSERT_EQ(d, expected) << n;
        ASSERT_EQ(EncodeDate(d), n);
        ASSERT_EQ(DayOfWeek(n), (DayOfWeek(n - 1) % 7) + 1);
        previous = d;
    }
}

TEST(DecodeDateTime, RoundsToTheMillisecondThenTruncates) {
    const double day = 57566; // 2057-08-09
    const double halfMs = 0.5 / 86400000.0;
    // 0.6667 days are 57602.88 seconds, so 16:00:02.880. Below zero the date truncates and the
    // fraction counts by its size: -1.25 is day -1 at 06:00, and -0.25 is day 0 at 06:00.
    struct Case {
        double value;
        Date date;
        int hour, minute, second, millisecond;
    } cases[] = {
        {day + 0.6667, {2057, 8, 9}, 16, 0, 2, 880},
        {day + 0.5, {2057, 8, 9}, 12, 0, 0, 0},
        {day + 1 - 0.8 * halfMs, {2057, 8, 10}, 0, 0, 0, 0},     // within half a millisecond of midnight
        {day + 1 - 1.2 * halfMs, {2057, 8, 9}, 23, 59, 59, 999}, // just outside it
        {-1.25, {1899, 12, 29}, 6, 0, 0, 0},
        {-0.25, {1899, 12, 30}, 6, 0, 0, 0},
        {kMinDayNumber, {1, 1, 1}, 0, 0, 0, 0},
        {kMaxDayNumber + 0.99999, {9999, 12, 31}, 23, 59, 59, 136},
    };
    for (const Case &c : cases) {
        const auto parts = DecodeDateTime(c.value);
        ASSERT_TRUE(parts.has_value()) << c.value;
        EXPECT_EQ(parts->date, c.date) << c.value;
        // The day number must follow the rounding: 0.4 milliseconds before midnight it is already
        // the next day's, 57567.
        EXPECT_EQ(parts->dayNumber, *EncodeDate(c.date)) << c.value;
        EXPECT_EQ(parts->hour, c.hour) << c.value;
        EXPECT_EQ(parts->minute, c.minute) << c.value;
        EXPECT_EQ(parts->second, c.second) << c.value;
        EXPECT_EQ(parts->millisecond, c.millisecond) << c.value;
    }
}

TEST(DecodeDateTime, RejectsValuesWithoutADate) {
    // The upper limit holds after rounding: 0.1 milliseconds before the end of 9999-12-31 rounds
    // up to day 2958466, which has no date.
    const double rejected[] = {
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        kMaxDayNumber + 1.0,
        kMaxDayNumber + 1 - 0.1 / 86400000.0, // rounds into year 10000
        kMinDayNumber - 1.0,
        1e300,
    };
    for (double value : rejected)
        EXPECT_FALSE(DecodeDateTime(value).has_value()) << value;
}
