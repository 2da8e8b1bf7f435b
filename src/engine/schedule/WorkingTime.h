// SPDX-License-Identifier: Apache-2.0
#pragma once
// Working time: the union of a schedule's ranges on its open working days, walked in whole
// seconds. The stamps of a scheduled run advance by gaps of working time, so every stamp lies
// in working time and the time outside the ranges does not count. A run of closed dates is
// skipped with one search and a non-working weekday with one step, so no schedule makes a
// walk cost more than a step per day.
#include "engine/time/DateTime.h"
#include "engine/run/Generator.h"
#include "engine/run/Random.h"
#include "engine/schedule/Schedule.h"
#include "engine/run/ZonedSteps.h"

#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace horalog {

// The window of valid hours as daily ranges, for a schedule whose hours are not given:
// S:00-E:00 every day (past midnight when E is not after S), or the whole day when the window
// is off.
WeekHours WindowHours(const GeneratorInputs &inputs);

// Empty when the schedule has working time somewhere in years 1 to 9999; else why it has none.
QString NoWorkingTimeFault(const Schedule &schedule);

// A schedule's working time, ready to be walked.
class WorkingTime {
public:
    // A range on one day: the day, its weekday, the range's place among that weekday's ranges,
    // and its instants (worked out once, as a walk asks for them again and again).
    struct Range {
        std::int32_t day = 0;
        int weekday = 0;
        int index = 0;
        std::int64_t start = 0;
        std::int64_t end = 0;
    };

    // With a zone, the days, hours and closed dates are its clock's, and the ranges' instants
    // are counted in UTC: a range starts and ends at the first instant that reaches the
    // reading (after the jump when the clocks jump over it, at its first occurrence when it
    // occurs twice), so its working time is the time that elapses from the one to the other.
    explicit WorkingTime(const Schedule &schedule, const RunZone *zone = nullptr);

    // The run's zone, or none.
    const RunZone *Zone() const { return zone_; }
    // The instant of a stamp, a reading: its first instant with a zone, else its seconds.
    std::int64_t InstantOf(TDateTime reading) const {
        const std::int64_t seconds = StampSeconds(reading);
        return zone_ ? zone_->rules->FirstInstantReaching(seconds) : seconds;
    }
    // The reading an instant shows as the run's stamp (the zone's, or UTC's).
    std::int64_t ShownSeconds(std::int64_t instant) const {
        return zone_ ? instant + ShownReading(*zone_, instant).offset : instant;
    }

    // Its instants in seconds since 1899-12-30 00:00: [Start, End).
    static std::int64_t Start(const Range &range) { return range.start; }
    static std::int64_t End(const Range &range) { return range.end; }
    // The first range that ends after t (t lies in it or before it), if it starts before limit.
    std::optional<Range> FirstEndingAfter(std::int64_t t, std::int64_t limit) const;
    // The range after range, if it starts before limit.
    std::optional<Range> Following(Range range, std::int64_t limit) const;
    // The working seconds from `from` up to `to`.
    std::int64_t SecondsBetween(std::int64_t from, std::int64_t to) const;
    // Whether a weekday has hours (every week then has working time, unless closed).
    bool HasWorkingDays() const { return toWorkingDay_[0] >= 0; }

private:
    // The first open working day from day on, if it is no later than lastDay.
    std::optional<std::int32_t> WorkingDayFrom(std::int32_t day, std::int32_t lastDay) const;
    // The range of day (a weekday) at index, if it starts before limit.
    std::optional<Range> IfBefore(std::int32_t day, int weekday, int index, std::int64_t limit) const;
    // The instant of a reading (the reading itself without a zone).
    std::int64_t At(std::int64_t reading) const {
        return zone_ ? zone_->rules->FirstInstantReaching(reading) : reading;
    }
    // A day no earlier than the clock's day of the last instant before limit: with a zone, UTC's
    // day and two more (no offset reaches a day), which spares the zone a lookup at a far limit
    // (the last date) for every range; the ranges found are held to the limit one by one.
    std::int32_t LastDayBefore(std::int64_t limit) const { return DayOfSeconds(limit - 1) + (zone_ ? 2 : 0); }
    // The day of the clock at an instant.
    std::int32_t DayAt(std::int64_t instant) const {
        return DayOfSeconds(zone_ ? zone_->rules->ReadingAt(instant) : instant);
    }

    struct Seconds {
        std::int32_t start = 0; // from the day's midnight
        std::int32_t end = 0;   // beyond 86400 for a range past midnight
    };
    std::array<std::vector<Seconds>, kDaysPerWeek> ranges_; // none on a non-working weekday
    std::array<int, kDaysPerWeek> toWorkingDay_{};          // days to the next weekday with ranges; -1: none
    ClosedDates closed_;
    const RunZone *zone_;
};

// The message of a scheduled run that closed dates leave without working time before the last
// date the calendar can show: none after `after`, which is the run's start when atStart.
QString NoWorkingTimeLeftMessage(std::int64_t after, bool atStart);

// The running stamp of a scheduled run. A start outside working time starts counting at the
// next range. The stamps end before `end` when there is one, and before 10000-01-01.
class ScheduleCursor {
public:
    // tabulated: the stamps are made through StampFromSecondsInIntegers, which pays for a run of
    // many stamps.
    // With a zone the stamps are its readings (WorkingTime::ShownSeconds), and start and end
    // stand for their first instants unless startInstant and endInstant name others.
    ScheduleCursor(const WorkingTime &time, TDateTime start, std::optional<TDateTime> end = std::nullopt,
                   bool tabulated = false, std::optional<std::int64_t> startInstant = std::nullopt,
                   std::optional<std::int64_t> endInstant = std::nullopt);

    // Moves on by seconds (>= 0) of working time; a stamp at a range's end moves to the next
    // range. Returns the new stamp, or nullopt when it would be at or after the end (and the
    // cursor stays). Throws Error(LastDateMessage()) when it would pass 31 December 9999 before
    // any end, or Error(NoWorkingTimeLeftMessage()) when closed dates leave no working time
    // before it.
    std::optional<TDateTime> Advance(std::int64_t seconds) {
        // Most stamps stay in the range of the last one, before the end.
        if (t_ + seconds < stayBelow_) [[likely]] {
            t_ += seconds;
            return Stamp();
        }
        return AdvanceAcross(seconds);
    }
    // The running instant, in seconds.
    std::int64_t Seconds() const { return t_; }
    // What a line shows of the last stamp's instant, with a zone.
    ZoneReading Reading() const { return ShownReading(*time_->Zone(), t_); }

private:
    // The stamp a line shows of t_.
    TDateTime Stamp() const {
        const std::int64_t shown = time_->ShownSeconds(t_);
        return tabulated_ ? StampFromSecondsInIntegers(shown) : StampFromSeconds(shown);
    }
    // Advance's step that leaves the range, or reaches the end.
    std::optional<TDateTime> AdvanceAcross(std::int64_t seconds);
    // Keeps range_, rangeEnd_ and stayBelow_ together.
    void SetRange(std::optional<WorkingTime::Range> range);

    const WorkingTime *time_;
    std::int64_t limit_;
    bool limitIsEnd_;
    bool tabulated_;
    std::int64_t t_;
    std::optional<WorkingTime::Range> range_; // the range that holds t_; none when exhausted
    std::int64_t rangeEnd_ = 0;
    // The first instant a step cannot stay at: the range's end or the limit, whichever is first
    // (the lowest instant without a range, so every step then takes AdvanceAcross).
    std::int64_t stayBelow_ = std::numeric_limits<std::int64_t>::min();
};

// One stamp of a scheduled run: a gap drawn as NextStamp draws it (RandomGapSeconds), added in
// working time. nullopt when the end is reached; throws as ScheduleCursor::Advance.
std::optional<TDateTime> NextScheduledStamp(const GeneratorInputs &inputs, ScheduleCursor &cursor,
                                            RandomSource &random);

} // namespace horalog
