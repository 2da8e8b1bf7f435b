// SPDX-License-Identifier: Apache-2.0
#pragma once
// A schedule as a plain value: the working weekdays, each weekday's daily ranges of hours,
// the closed dates, an optional end and whether the stamps are spread up to it; and the texts
// in which the command line and the settings file give each part, read with one message per
// fault and written back in the form they read.
#include "engine/time/DateTime.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

namespace horalog {

inline constexpr int kMinutesPerDay = 24 * 60;
inline constexpr int kDaysPerWeek = 7;

// Weekdays are counted from Monday (0) to Sunday (6), the order of the Days mask. Inline: the
// working time and the rates' walk ask it several times for every gap.
inline int WeekdayIndex(std::int32_t dayNumber) {
    // Day 0, 1899-12-30, was a Saturday. Moved on by whole weeks to above zero for any day, so
    // one unsigned remainder does, which every step across a working range takes.
    constexpr std::int64_t kWeeksAhead = std::int64_t{kDaysPerWeek} << 31;
    return static_cast<int>(static_cast<std::uint64_t>(std::int64_t{dayNumber} + 5 + kWeeksAhead) % kDaysPerWeek);
}

// A daily range of hours in minutes after midnight: start 0 to 1439, end 0 to 1440. A range
// whose end is not after its start runs past midnight (22:00-06:00; 00:00-00:00 is a whole
// day) and belongs to the day on which it starts. Ranges are half-open: the end is the first
// minute outside.
struct DailyRange {
    int start = 0;
    int end = 0;

    // The end counted from the midnight the range starts after: beyond 1440 past midnight.
    int EndFromItsDay() const { return end > start ? end : end + kMinutesPerDay; }
    friend bool operator==(const DailyRange &, const DailyRange &) = default;
};

using WeekDays = std::array<bool, kDaysPerWeek>;
// Each weekday's ranges, in the order of their starts.
using WeekHours = std::array<std::vector<DailyRange>, kDaysPerWeek>;

// Closed dates from first to last, both included, as day numbers.
struct DateSpan {
    std::int32_t first = 0;
    std::int32_t last = 0;
    friend bool operator==(const DateSpan &, const DateSpan &) = default;
};

// Without an end, a run's horizon is ten years from its start.
inline constexpr std::int32_t kDefaultHorizonDays = 3653;

// The dates a run from firstDay can reach: to lastDay when it has an end, else ten years on.
// Files of closed dates are read for these dates (a calendar's rules followed over them).
DateSpan CalendarHorizon(std::int32_t firstDay, std::optional<std::int32_t> lastDay);
// The same for a run from the stamp start, to the day of until when it has one.
DateSpan CalendarHorizon(TDateTime start, std::optional<TDateTime> until);

// A set of closed dates, kept as ordered spans that neither overlap nor touch, so that
// skipping a run of closed dates costs one search however long it is.
class ClosedDates {
public:
    ClosedDates() = default;
    // Spans in any order, overlapping or not, each with first <= last.
    explicit ClosedDates(std::vector<DateSpan> spans);

    void Add(const ClosedDates &other);
    bool Contains(std::int32_t day) const;
    // day when it is open, else the first open day after the closed span that holds it. Without
    // closed dates (most schedules) no search, as every step across a working range asks.
    std::int32_t FirstOpenFrom(std::int32_t day) const { return spans_.empty() ? day : FirstOpenAfterSpans(day); }
    const std::vector<DateSpan> &Spans() const { return spans_; }

    friend bool operator==(const ClosedDates &, const ClosedDates &) = default;

private:
    std::int32_t FirstOpenAfterSpans(std::int32_t day) const;
    std::vector<DateSpan> spans_;
};

struct Schedule {
    WeekDays days{true, true, true, true, true, false, false};
    WeekHours hours;
    ClosedDates closed;
    std::optional<TDateTime> until; // no stamp at or after it
    bool spread = false;            // the stamps spread from the start to until

    friend bool operator==(const Schedule &, const Schedule &) = default;
};

// A value read from text, or the one-line fault that says what is accepted.
template <class T>
using Parsed = std::variant<T, QString>;

// mon-fri, sun-thu, ranges that wrap the week (fri-mon), lists (mon,wed,fri; mon-wed,fri),
// all, or seven 0/1 from Monday to Sunday (1111100); three-letter English names in any case.
Parsed<WeekDays> ParseDays(QStringView text);
// The seven 0/1 from Monday to Sunday.
QString DaysMaskText(const WeekDays &days);

// HH:MM-HH:MM[,HH:MM-HH:MM...] from 00:00 to 24:00, in the order of their starts (overlaps
// are the caller's to refuse).
Parsed<std::vector<DailyRange>> ParseRanges(QStringView text);

// RANGE[,RANGE...] for every weekday (09:00-12:00,13:00-17:30), or groups DAYS RANGE[,RANGE...]
// joined by ";" (mon-thu 09:00-17:00; fri 09:00-13:00), a weekday that no group names having
// no hours. A range is HH:MM-HH:MM from 00:00 to 24:00 (an hour below 10 may have one digit). Refused: a group that names no weekday
// (0000000), a weekday named twice, and ranges that overlap, on one day or where one past
// midnight runs into the next day's.
Parsed<WeekHours> ParseHours(QStringView text);
// The form ParseHours reads: the ranges alone when every weekday has the same, else a group
// for each set of weekdays that share their ranges; empty when no weekday has hours.
QString HoursText(const WeekHours &hours);

// One day's ranges as a field of their own gives them: RANGE[,RANGE...] (09:00-12:00,13:00-17:30),
// empty text none; a fault says what a day's field takes. Ranges of the day that overlap are
// refused; one past midnight is not checked against the next day's.
Parsed<std::vector<DailyRange>> ParseDayRanges(QStringView text);
// The form ParseDayRanges reads: "09:00-12:00,13:00-17:30".
QString RangesText(const std::vector<DailyRange> &ranges);

// yyyy-mm-dd and yyyy-mm-dd..yyyy-mm-dd (both included) joined by commas; empty text is none.
Parsed<ClosedDates> ParseClosedDates(QStringView text);
// The text form of a file of closed dates: one date or range a line, blank lines, and comments
// from "#" to the end of the line. A fault names its line.
Parsed<ClosedDates> ParseClosedDatesLines(QStringView text);
QString ClosedDatesText(const ClosedDates &closed);

// yyyy-mm-dd (its midnight) or yyyy-mm-ddThh:mm:ss.
Parsed<TDateTime> ParseUntil(QStringView text);
QString UntilText(TDateTime until);

// The English name of a weekday (0 = Monday), as messages say it.
QString WeekdayName(int weekday);

} // namespace horalog
