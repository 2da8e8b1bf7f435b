// SPDX-License-Identifier: Apache-2.0
#pragma once
// Closed dates from a file: the text form (one date or range a line) or an iCalendar file,
// whose events close the dates they cover, recurrences included. iCalendar is read by libical;
// what a hostile file can cost is bounded before and while it is read: its size, the kinds of
// rule taken, the days its rules are walked over and the occurrences they make.
#include "engine/schedule/Schedule.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace horalog {

// A larger file is refused unread.
inline constexpr qint64 kMaxClosedDatesFileSize = 1 << 20;
// Recurring events are walked over the horizon's days only: each rule from its start (or the
// horizon's first day, when it has no COUNT) to its end or the horizon's last day. The days so
// walked, summed over the rules, and the occurrences made are limited.
inline constexpr std::int64_t kMaxCalendarRuleDays = 300000;
inline constexpr std::int64_t kMaxCalendarOccurrences = 100000;
// Some rules that no day matches make libical search for a long while in one step, whatever
// the horizon (a monthly rule for 31 April searches some five centuries): following the rules
// stops with a fault once they have taken this much processor time.
inline constexpr int kMaxCalendarMilliseconds = 2000;
// The dates the events of an iCalendar text close within horizon: an all-day event closes
// its dates up to the day before DTEND (one day without one); a timed event closes the dates
// from its start to its last second, both as written in the file, in the event's own time.
// RRULE, RDATE and EXDATE are followed; cancelled events close nothing. Refused, with the
// reason: a text that cannot be read as a calendar, an event without DTSTART, a rule more
// frequent than daily (closed dates are whole days), and rules beyond the limits above.
Parsed<ClosedDates> ParseICalendarClosedDates(const QByteArray &text, DateSpan horizon);

// Whether a file's bytes are iCalendar: their text (as DecodeFileText reads it) starts with
// BEGIN:VCALENDAR, in any case, after blanks.
bool IsICalendar(const QByteArray &bytes);

// The closed dates of a file's bytes, read in any encoding DecodeFileText takes: iCalendar when
// IsICalendar, else the text form.
Parsed<ClosedDates> ParseClosedDatesFile(const QByteArray &bytes, DateSpan horizon);

// What an import takes from a file of closed dates: every date it names, past ones too; and
// whether it is an iCalendar file whose events repeat by a rule, which close dates without end:
// such a file is linked rather than copied (the ClosedFile of the schedule), so that each run
// follows its rules over the dates it reaches.
struct ClosedDatesImport {
    ClosedDates dates; // of a repeating calendar, those within the run's horizon
    bool repeats = false;
};
// The file at path read for an import; rules are followed over runHorizon (to check them). A
// fault starts with the path in quotes.
Parsed<ClosedDatesImport> ReadClosedDatesImport(const QString &path, DateSpan runHorizon);

// The closed dates of the file at path, as ParseClosedDatesFile reads them, once its size is
// known to be within the limit. A fault starts with the path in quotes.
Parsed<ClosedDates> ReadClosedDatesFile(const QString &path, DateSpan horizon);

} // namespace horalog
