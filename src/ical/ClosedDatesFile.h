// SPDX-License-Identifier: Apache-2.0
#pragma once
// Closed dates from a file: the text form (one date or range a line) or an iCalendar file,
// whose events close the dates they cover, recurrences included. The text form is read here;
// a calendar by the CalendarReader the caller gives: ParseICalendar (ical/ICalendar.h) where
// the program links libical, the calendar module loaded on first use in the window
// (ical/CalendarModuleLoader.h), which so starts without libical.
#include "engine/schedule/Schedule.h"

#include <QByteArray>
#include <QString>

namespace horalog {

// A larger file is refused unread.
inline constexpr qint64 kMaxClosedDatesFileSize = 1 << 20;

// What an import takes from a file of closed dates: every date it names, past ones too; and
// whether it is an iCalendar file whose events repeat by a rule, which close dates without end:
// such a file is linked rather than copied (the ClosedFile of the schedule), so that each run
// follows its rules over the dates it reaches.
struct ClosedDatesImport {
    ClosedDates dates; // of a repeating calendar, those within the run's horizon
    bool repeats = false;
};

// The dates of an iCalendar text within horizon, and whether its events repeat by a rule; or
// why they cannot be read.
using CalendarReader = Parsed<ClosedDatesImport> (*)(const QString &text, DateSpan horizon);

// The dates of an import, or its fault.
Parsed<ClosedDates> DatesOf(Parsed<ClosedDatesImport> read);

// Whether a file's bytes are iCalendar: their text (as DecodeFileText reads it) starts with
// BEGIN:VCALENDAR, in any case, after blanks.
bool IsICalendar(const QByteArray &bytes);

// The closed dates of a file's bytes, read in any encoding DecodeFileText takes: by calendar
// when IsICalendar, else the text form.
Parsed<ClosedDates> ParseClosedDatesFile(const QByteArray &bytes, DateSpan horizon, CalendarReader calendar);

// The file at path read for an import; rules are followed over runHorizon (to check them). A
// fault starts with the path in quotes.
Parsed<ClosedDatesImport> ReadClosedDatesImport(const QString &path, DateSpan runHorizon, CalendarReader calendar);

// The closed dates of the file at path, as ParseClosedDatesFile reads them, once its size is
// known to be within the limit. A fault starts with the path in quotes.
Parsed<ClosedDates> ReadClosedDatesFile(const QString &path, DateSpan horizon, CalendarReader calendar);

} // namespace horalog
