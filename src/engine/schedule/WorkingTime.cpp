// SPDX-License-Identifier: Apache-2.0
// Walking a schedule's working time range by range.
#include "engine/schedule/WorkingTime.h"

#include "engine/program/Language.h"

#include "engine/program/Errors.h"
#include "engine/time/WholeSeconds.h"

#include <algorithm>

namespace horalog {

// Walks a schedule's working time as a chain of ranges, measured in instants. The WorkingTime
// constructor turns the schedule's minutes into seconds per weekday, FirstEndingAfter finds where
// a walk enters, and Following goes on from range to range until one starts at or after the limit.
// SecondsBetween adds up such a walk, while ScheduleCursor keeps its current range between stamps
// and asks for another only when a gap does not fit in what is left of it. Running out of ranges
// is a normal stop when the caller's end is the limit, and an error otherwise.
WeekHours WindowHours(const GeneratorInputs &inputs) {
    // Hours become minutes from midnight, so a window of 9 to 17 is 540 to 1020. An end that is
    // not after the start is stored as it is; the WorkingTime constructor resolves it through
    // EndFromItsDay.
    const DailyRange range = inputs.validateHourRange ? DailyRange{inputs.validStartHour * 60, inputs.validEndHour * 60}
                                                      : DailyRange{0, kMinutesPerDay};
    WeekHours hours;
    hours.fill({range});
    return hours;
}

QString NoWorkingTimeFault(const Schedule &schedule) {
    bool anyHours = false;
    // A weekday counts only when it is switched on and also has ranges; either one alone gives no
    // working time.
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday)
        anyHours = anyHours || (schedule.days[weekday] && !schedule.hours[weekday].empty());
    if (!anyHours)
        return translate("Schedule", "the schedule has no working time: no working day has hours");
    // With hours known to exist, only closed dates can leave the search empty. The product is
    // taken in 64 bits because the seconds of the earliest day do not fit in 32.
    if (!WorkingTime(schedule).FirstEndingAfter(std::int64_t{kMinDayNumber} * kSecondsPerDay, kSecondsLimit))
        return translate("Schedule", "the schedule has no working time: the closed dates close every working day");
    return QString();
}

// The zone is kept as a pointer, so it must outlive this object. Each weekday's ranges keep the
// schedule's order, and the walk relies on that order being by time.
WorkingTime::WorkingTime(const Schedule &schedule, const RunZone *zone) : closed_(schedule.closed), zone_(zone) {
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        if (!schedule.days[weekday])
            continue;
        // Seconds count from the midnight of the day the range starts on: 22:00 to 06:00 becomes
        // 79200 to 108000, the end lying in the next day.
        for (const DailyRange &range : schedule.hours[weekday])
            ranges_[weekday].push_back({range.start * 60, range.EndFromItsDay() * 60});
    }
    for (int weekday = 0; weekday < kDaysPerWeek; ++weekday) {
        toWorkingDay_[weekday] = -1;
        // Counting down lets the nearest weekday write last. With hours from Monday to Friday,
        // Saturday is first given 6 (Friday) and ends with 2 (Monday); a weekday with its own
        // ranges ends with 0.
        for (int ahead = kDaysPerWeek - 1; ahead >= 0; --ahead) {
            if (!ranges_[(weekday + ahead) % kDaysPerWeek].empty())
                toWorkingDay_[weekday] = ahead;
        }
    }
}

// WorkingDayFrom, IfBefore and SetRange are taken into every step across a range (the cursor's
// and a walk's), where a call of each cost about as much as its work.
[[gnu::always_inline]] inline std::optional<std::int32_t> WorkingTime::WorkingDayFrom(std::int32_t day,
                                                                                      std::int32_t lastDay) const {
    // Each turn skips a whole run of closed dates, or moves to a working weekday.
    while (day <= lastDay) {
        // The skip may land beyond lastDay, hence the second check before the weekday is looked
        // at.
        day = closed_.FirstOpenFrom(day);
        if (day > lastDay)
            break;
        const int ahead = toWorkingDay_[WeekdayIndex(day)];
        // No weekday has ranges. Adding the -1 would step backwards and the loop would not end.
        if (ahead < 0)
            break;
        if (ahead == 0)
            return day;
        // The weekday reached may itself be a closed date, so the loop tests it again.
        day += ahead;
    }
    return std::nullopt;
}

// Only the start is held to the limit. The end is returned uncut, so callers that must not pass
// the limit cut it themselves, as SecondsBetween and SetRange do.
[[gnu::always_inline]] inline std::optional<WorkingTime::Range>
WorkingTime::IfBefore(std::int32_t day, int weekday, int index, std::int64_t limit) const {
    const std::int64_t midnight = std::int64_t{day} * kSecondsPerDay;
    const Seconds &seconds = ranges_[weekday][static_cast<std::size_t>(index)];
    const std::int64_t start = At(midnight + seconds.start);
    if (start >= limit)
        return std::nullopt;
    return Range{day, weekday, index, start, At(midnight + seconds.end)};
}

std::optional<WorkingTime::Range> WorkingTime::FirstEndingAfter(std::int64_t t, std::int64_t limit) const {
    const std::int32_t today = DayAt(t);
    const std::int32_t lastDay = LastDayBefore(limit);
    // Yesterday's last range may run past midnight beyond t.
    const std::int32_t yesterday = today - 1;
    const int yesterdaysWeekday = WeekdayIndex(yesterday);
    // Only the last range of a day is tried here. At 02:00 on Tuesday, 93600 s after Monday's
    // midnight, a Monday range of 22:00 to 06:00 ends at 108000 and so still holds t.
    if (const std::vector<Seconds> &ranges = ranges_[yesterdaysWeekday];
        !ranges.empty() && !closed_.Contains(yesterday) &&
        At(std::int64_t{yesterday} * kSecondsPerDay + ranges.back().end) > t)
        return IfBefore(yesterday, yesterdaysWeekday, static_cast<int>(ranges.size()) - 1, limit);
    for (std::optional<std::int32_t> day = WorkingDayFrom(today, lastDay); day;
         day = WorkingDayFrom(*day + 1, lastDay)) {
        const int weekday = WeekdayIndex(*day);
        const std::vector<Seconds> &ranges = ranges_[weekday];
        for (std::size_t index = 0; index < ranges.size(); ++index) {
            // The comparison is strict because a range excludes its end: a t exactly on it belongs
            // to a later range. If this range starts too late for the limit, so do those after it,
            // and the search stops here.
            if (At(std::int64_t{*day} * kSecondsPerDay + ranges[index].end) > t)
                return IfBefore(*day, weekday, static_cast<int>(index), limit);
        }
    }
    return std::nullopt;
}

std::optional<WorkingTime::Range> WorkingTime::Following(Range range, std::int64_t limit) const {
    if (static_cast<std::size_t>(range.index) + 1 < ranges_[range.weekday].size())
        return IfBefore(range.day, range.weekday, range.index + 1, limit);
    // The search starts on the next day, so a range that ran past midnight is followed by the
    // ranges of the day it ended in.
    const std::optional<std::int32_t> day = WorkingDayFrom(range.day + 1, LastDayBefore(limit));
    if (!day)
        return std::nullopt;
    return IfBefore(*day, WeekdayIndex(*day), 0, limit);
}

std::int64_t WorkingTime::SecondsBetween(std::int64_t from, std::int64_t to) const {
    std::int64_t total = 0;
    if (to <= from)
        return total;
    // The first and last ranges are cut to the interval. With hours of 9:00 to 17:00, from 10:00
    // to 15:00 the next day gives 7 h + 6 h, or 46800 s.
    for (std::optional<Range> range = FirstEndingAfter(from, to); range; range = Following(*range, to))
        total += std::min(End(*range), to) - std::max(Start(*range), from);
    return total;
}

ScheduleCursor::ScheduleCursor(const WorkingTime &time, TDateTime start, std::optional<TDateTime> end, bool tabulated,
                               std::optional<std::int64_t> startInstant, std::optional<std::int64_t> endInstant)
    : time_(&time), limit_(kSecondsLimit), limitIsEnd_(false), tabulated_(tabulated),
      t_(startInstant.value_or(time.InstantOf(start))) {
    if (const RunZone *zone = time.Zone()) {
        // No reading the stamps show may reach 10000-01-01: the zone's first instant of that
        // day, and UTC's when the stamps are shown in UTC.
        limit_ = zone->rules->FirstInstantReaching(kSecondsLimit);
        if (zone->utc)
            limit_ = std::min(limit_, kSecondsLimit);
    }
    if (end) {
        // An end at or beyond the calendar's limit is not taken as the end, so reaching the limit
        // then throws instead of returning nullopt.
        if (const std::int64_t instant = endInstant.value_or(time.InstantOf(*end)); instant < limit_) {
            limit_ = instant;
            limitIsEnd_ = true;
        }
    }
    SetRange(time_->FirstEndingAfter(t_, limit_));
    // A start inside a range stays where it is, and one before it moves to the range's start.
    // Without a range t_ keeps the start, which AdvanceAcross then names in its error.
    if (range_)
        t_ = std::max(t_, time_->Start(*range_));
}

// Without a range rangeEnd_ keeps its old value, so it may be read only after range_ has been
// checked.
[[gnu::always_inline]] inline void ScheduleCursor::SetRange(std::optional<WorkingTime::Range> range) {
    range_ = range;
    if (range_) {
        rangeEnd_ = time_->End(*range_);
        stayBelow_ = std::min(rangeEnd_, limit_);
    } else {
        stayBelow_ = std::numeric_limits<std::int64_t>::min();
    }
}

QString NoWorkingTimeLeftMessage(std::int64_t after, bool atStart) {
    const QString cause =
        translate("Schedule", "the working days after it are closed up to 31 December 9999, the last date "
                              "Horalog can show");
    // At the start no stamp has been made yet, so advice about fewer stamps or shorter gaps would
    // not help.
    if (atStart)
        return translate("Schedule",
                         "No working time is left after the start, %1: %2; start earlier or close fewer dates")
            .arg(IsoStampText(after), cause);
    return translate("Schedule", "No working time is left after %1: %2; make fewer stamps or shorter gaps, close fewer "
                                 "dates, or give an end for the stamps to stop at")
        .arg(IsoStampText(after), cause);
}

std::optional<TDateTime> ScheduleCursor::AdvanceAcross(std::int64_t seconds) {
    // No working time after `after` (the start when atStart): every week of working days has a
    // range, so when more than a week is left before the last date, closed dates took it.
    const auto exhausted = [this](std::int64_t after, bool atStart) -> std::optional<TDateTime> {
        if (limitIsEnd_)
            return std::nullopt;
        if (time_->HasWorkingDays() && after < limit_ - 8 * std::int64_t{kSecondsPerDay})
            throw Error(NoWorkingTimeLeftMessage(after, atStart));
        throw Error(LastDateMessage());
    };
    if (!range_)
        return exhausted(t_, true);
    // The walk runs on copies, and the members change only once the new stamp is known to be
    // before the limit. A nullopt or an exception therefore leaves the cursor as it was.
    std::int64_t t = t_;
    WorkingTime::Range range = *range_;
    std::int64_t rangeEnd = rangeEnd_;
    // Reaching a range's end exactly is outside it: the stamp moves on to the next range.
    while (seconds >= rangeEnd - t) {
        // With hours of 9:00 to 17:00, a gap of 7200 s from 16:00 uses 3600 s up to 17:00 and the
        // other 3600 s from 9:00, giving 10:00 on the next working day.
        seconds -= rangeEnd - t;
        const std::optional<WorkingTime::Range> next = time_->Following(range, limit_);
        if (!next)
            return exhausted(rangeEnd, false);
        range = *next;
        t = time_->Start(range);
        rangeEnd = time_->End(range);
    }
    t += seconds;
    // A range that starts before the limit may run beyond it, so the stamp itself must be checked
    // too.
    if (t >= limit_)
        return exhausted(limit_, false);
    t_ = t;
    SetRange(range);
    return Stamp();
}

std::optional<TDateTime> NextScheduledStamp(const GeneratorInputs &inputs, ScheduleCursor &cursor,
                                            RandomSource &random) {
    // The gap is chosen before the cursor knows whether it fits, and is not chosen again when the
    // end is reached.
    return cursor.Advance(RandomGapSeconds(inputs, random));
}

} // namespace horalog
