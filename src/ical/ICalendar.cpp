// SPDX-License-Identifier: Apache-2.0
// The dates of an iCalendar file's events, read by libical.
#include "ical/ICalendar.h"

#include "engine/program/Language.h"

#include "engine/time/WholeSeconds.h"

#include "engine/io/TextCodec.h"

#include <libical/ical.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <set>
#include <vector>

namespace horalog {

namespace {

// The processor time this thread has taken, in milliseconds: unlike the wall clock it does not
// run on while other work has the processor, so a limit on it stops the same files anywhere.
std::int64_t ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return std::int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1000000;
}

struct ComponentFree {
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
struct IteratorFree {
    void operator()(icalrecur_iterator *iterator) const { icalrecur_iterator_free(iterator); }
};

// The day number of a libical date or date-time as written, or nullopt outside years 1 to 9999.
std::optional<std::int32_t> DayOf(const icaltimetype &time) {
    if (icaltime_is_null_time(time))
        return std::nullopt;
    return EncodeDate(time.year, time.month, time.day);
}

icaltimetype IcalDate(std::int32_t day, bool asDate) {
    const Date date = DecodeDate(day);
    icaltimetype time = icaltime_null_time();
    time.year = date.year;
    time.month = date.month;
    time.day = date.day;
    time.is_date = asDate ? 1 : 0;
    return time;
}

QString DayText(std::int32_t day) {
    const Date date = DecodeDate(day);
    return QStringLiteral("%1-%2-%3")
        .arg(date.year, 4, 10, QLatin1Char('0'))
        .arg(date.month, 2, 10, QLatin1Char('0'))
        .arg(date.day, 2, 10, QLatin1Char('0'));
}

// The whole days an event covers after the day it starts on: 0 for a one-day event.
std::int32_t DaysAfterStart(icalcomponent *event, const icaltimetype &start, std::int32_t startDay) {
    icaltimetype end = icaltime_null_time();
    if (icalproperty *dtend = icalcomponent_get_first_property(event, ICAL_DTEND_PROPERTY))
        end = icalproperty_get_dtend(dtend);
    else if (icalproperty *duration = icalcomponent_get_first_property(event, ICAL_DURATION_PROPERTY))
        end = icaltime_add(start, icalproperty_get_duration(duration));
    const std::optional<std::int32_t> endDay = DayOf(end);
    if (!endDay)
        return 0;
    // The end is the first instant after the event: a date, or a time at midnight, is not in it.
    const bool endsAtMidnight = end.is_date || (end.hour == 0 && end.minute == 0 && end.second == 0);
    return std::max(0, *endDay - (endsAtMidnight ? 1 : 0) - startDay);
}

// The occurrences of a calendar's events as closed spans, within the limits.
class Expansion {
public:
    explicit Expansion(DateSpan horizon)
        : horizon_(horizon), deadline_(ThreadMilliseconds() + kMaxCalendarMilliseconds) {}

    QString AddEvent(icalcomponent *event) {
        if (icalcomponent_get_status(event) == ICAL_STATUS_CANCELLED)
            return QString();
        icalproperty *dtstart = icalcomponent_get_first_property(event, ICAL_DTSTART_PROPERTY);
        const icaltimetype start = dtstart ? icalproperty_get_dtstart(dtstart) : icaltime_null_time();
        const std::optional<std::int32_t> startDay = DayOf(start);
        if (!startDay)
            return translate("ClosedDates", "an event has no start date (DTSTART) within years 1 to 9999");
        const std::int32_t length = DaysAfterStart(event, start, *startDay);

        std::set<std::int32_t> excluded;
        for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_EXDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_EXDATE_PROPERTY)) {
            if (const std::optional<std::int32_t> day = DayOf(icalproperty_get_exdate(p)))
                excluded.insert(*day);
        }
        const auto occurs = [&](std::optional<std::int32_t> day) {
            if (day && !excluded.contains(*day))
                Occurrence(*day, length);
        };
        occurs(startDay);
        for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RDATE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_RDATE_PROPERTY)) {
            const icaldatetimeperiodtype rdate = icalproperty_get_rdate(p);
            occurs(DayOf(icaltime_is_null_time(rdate.time) ? rdate.period.start : rdate.time));
        }
        for (icalproperty *p = icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY); p;
             p = icalcomponent_get_next_property(event, ICAL_RRULE_PROPERTY)) {
            repeats_ = true;
            if (QString fault = AddRule(icalproperty_get_rrule(p), start, *startDay, length, occurs); !fault.isEmpty())
                return fault;
        }
        if (occurrences_ > kMaxCalendarOccurrences)
            return translate("ClosedDates", "its events make more than %1 closed dates up to %2")
                .arg(kMaxCalendarOccurrences)
                .arg(DayText(horizon_.last));
        return QString();
    }

    std::vector<DateSpan> Spans() && { return std::move(spans_); }
    // Whether an event repeats by a rule (RRULE), which may go on without end.
    bool Repeats() const { return repeats_; }

private:
    template <class Occurs>
    QString AddRule(icalrecurrencetype rule, const icaltimetype &start, std::int32_t startDay, std::int32_t length,
                    const Occurs &occurs) {
        if (rule.freq < ICAL_DAILY_RECURRENCE || rule.freq >= ICAL_NO_RECURRENCE)
            return translate("ClosedDates",
                             "an event repeats more often than daily, or by a rule that cannot be read; closed "
                             "dates take daily, weekly, monthly and yearly rules");
        // The rule is walked no further than the day after the horizon (whatever the time zones
        // of its times): libical then never searches beyond it for a day that matches.
        const icaltimetype horizonEnd = IcalDate(std::min(horizon_.last + 1, kMaxDayNumber), start.is_date);
        if (icaltime_is_null_time(rule.until) || icaltime_compare(rule.until, horizonEnd) > 0)
            rule.until = horizonEnd;
        const std::unique_ptr<icalrecur_iterator, IteratorFree> iterator(icalrecur_iterator_new(rule, start));
        if (!iterator)
            return translate("ClosedDates", "an event repeats by a rule that cannot be followed");
        // Without a COUNT the walk may start at the horizon (with one, every occurrence counts).
        std::int32_t walkFrom = startDay;
        if (rule.count == 0 && horizon_.first - length > startDay) {
            walkFrom = horizon_.first - length;
            icaltimetype from = IcalDate(walkFrom, start.is_date);
            from.hour = start.hour;
            from.minute = start.minute;
            from.second = start.second;
            from.zone = start.zone;
            if (!icalrecur_iterator_set_start(iterator.get(), from))
                walkFrom = startDay;
        }
        ruleDays_ += std::max<std::int64_t>(0, std::int64_t{DayOf(rule.until).value_or(horizon_.last)} - walkFrom);
        if (ruleDays_ > kMaxCalendarRuleDays)
            return translate("ClosedDates",
                             "its repeating events would be followed over more than %1 days up to %2; give "
                             "them an end (UNTIL or COUNT)")
                .arg(kMaxCalendarRuleDays)
                .arg(DayText(horizon_.last));
        for (icaltimetype next = icalrecur_iterator_next(iterator.get());
             !icaltime_is_null_time(next) && occurrences_ <= kMaxCalendarOccurrences;
             next = icalrecur_iterator_next(iterator.get())) {
            if (ThreadMilliseconds() > deadline_)
                break;
            occurs(DayOf(next));
        }
        if (ThreadMilliseconds() > deadline_)
            return translate("ClosedDates",
                             "its repeating events take more than %1 seconds to follow; give them an end (UNTIL "
                             "or COUNT), or rules that days match")
                .arg(kMaxCalendarMilliseconds / 1000);
        return QString();
    }

    void Occurrence(std::int32_t day, std::int32_t length) {
        ++occurrences_;
        const std::int32_t last = std::min(day + length, kMaxDayNumber);
        if (last < horizon_.first || day > horizon_.last)
            return;
        spans_.push_back({std::max(day, horizon_.first), std::min(last, horizon_.last)});
    }

    DateSpan horizon_;
    std::vector<DateSpan> spans_;
    std::int64_t ruleDays_ = 0;
    std::int64_t occurrences_ = 0;
    std::int64_t deadline_;
    bool repeats_ = false;
};

} // namespace

Parsed<ClosedDatesImport> ParseICalendar(const QString &text, DateSpan horizon) {
    // libical's default is to abort the process on some errors; a file must never do that.
    icalerror_set_errors_are_fatal(0);
    const std::unique_ptr<icalcomponent, ComponentFree> root(icalparser_parse_string(text.toUtf8().constData()));
    if (!root || icalcomponent_isa(root.get()) != ICAL_VCALENDAR_COMPONENT)
        return translate("ClosedDates", "it is not an iCalendar file that can be read");
    Expansion expansion(horizon);
    for (icalcomponent *event = icalcomponent_get_first_component(root.get(), ICAL_VEVENT_COMPONENT); event;
         event = icalcomponent_get_next_component(root.get(), ICAL_VEVENT_COMPONENT)) {
        if (QString fault = expansion.AddEvent(event); !fault.isEmpty())
            return fault;
    }
    const bool repeats = expansion.Repeats();
    return ClosedDatesImport{ClosedDates(std::move(expansion).Spans()), repeats};
}

Parsed<ClosedDates> ParseICalendarClosedDates(const QByteArray &text, DateSpan horizon) {
    return DatesOf(ParseICalendar(DecodeFileText(text), horizon));
}

} // namespace horalog
