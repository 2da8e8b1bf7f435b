// SPDX-License-Identifier: Apache-2.0
#pragma once
// The dates an iCalendar file's events close, read by libical: the one reader of calendars,
// linked by horalog-cli and by the calendar module the window loads. What a hostile file can
// cost is bounded before and while it is read: the kinds of rule taken, the days its rules are
// walked over and the occurrences they make (its size is bounded by ClosedDatesFile's reader).
#include "ical/ClosedDatesFile.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace horalog {

// Recurring events are walked over the horizon's days only: each rule from its start (or the
// horizon's first day, when it has no COUNT) to its end or the horizon's last day. The days so
// walked, summed over the rules, and the occurrences made are limited.
inline constexpr std::int64_t kMaxCalendarRuleDays = 300000;
inline constexpr std::int64_t kMaxCalendarOccurrences = 100000;
// Some rules that no day matches make libical search for a long while in one step, whatever
// the horizon (a monthly rule for 31 April searches some five centuries): following the rules
// stops with a fault once they have taken this much processor time.
inline constexpr int kMaxCalendarMilliseconds = 2000;

// The dates the events of an iCalendar text close within horizon, and whether an event repeats
// by a rule: an all-day event closes its dates up to the day before DTEND (one day without one);
// a timed event closes the dates from its start to its last second, both as written in the
// file, in the event's own time. RRULE, RDATE and EXDATE are followed; cancelled events close
// nothing. Refused, with the reason: a text that cannot be read as a calendar, an event without
// DTSTART, a rule more frequent than daily (closed dates are whole days), and rules beyond the
// limits above. A CalendarReader.
Parsed<ClosedDatesImport> ParseICalendar(const QString &text, DateSpan horizon);

// The same for a file's bytes, in any encoding DecodeFileText takes.
Parsed<ClosedDates> ParseICalendarClosedDates(const QByteArray &text, DateSpan horizon);

} // namespace horalog
