// SPDX-License-Identifier: Apache-2.0
#pragma once
// The [Schedule] section of the settings file, read into a plain value and written back:
// Enabled (0/1), Days (the seven-character mask), Hours (as --hours gives them; none: the
// window's), Closed (dates as --closed gives them), ClosedFile (a path, relative to the
// settings file's folder), Until (in the forms horalog-cli's --start takes) and Spread (0/1).
#include "engine/run/Generator.h"
#include "engine/settings/ProfileFile.h"
#include "engine/schedule/Schedule.h"

#include <QString>

#include <optional>

namespace horalog {

inline constexpr char kSectionSchedule[] = "Schedule";

struct ScheduleSettings {
    bool enabled = false;
    // Days, the hours when hoursGiven, Closed, Until and Spread.
    Schedule schedule;
    bool hoursGiven = false; // without Hours the window of valid hours gives them
    QString closedFile;      // as the file holds it; empty: none
    // The offset Until was given with (2050-03-27T01:30:00+01:00): with a zone it names that
    // instant, as --until's does; without one the end is the clock time as written.
    std::optional<int> untilOffset;

    friend bool operator==(const ScheduleSettings &, const ScheduleSettings &) = default;
};

struct ScheduleSettingsRead {
    ScheduleSettings value;
    bool present = false; // whether the file has any key of the section
    // The first key that cannot be read, named with what it holds and what is accepted
    // ("[Schedule] Hours: ..."); empty when every key was read. The key's default then stands.
    QString fault;
};

// Missing keys give the defaults: the schedule off, Monday to Friday, the window's hours, no
// closed dates, no end, no spread. Spread on without Until is a fault of Spread.
ScheduleSettingsRead ReadScheduleSettings(const ProfileFile &file);

// Empty when the closed dates fit in one value of the file; else the fault, naming Closed.
QString ClosedValueFault(const ClosedDates &closed);

// Writes every key of the section (in the caller's batch when it has begun one). Throws Error,
// writing nothing, naming Hours or Closed when their text does not fit in one value of the file
// (closed dates then belong in a ClosedFile), and FileError as ProfileFile does.
void WriteScheduleSettings(ProfileFile &file, const ScheduleSettings &settings);

// The ClosedFile path as a path to open: a relative one is taken from the folder of the
// settings file at settingsPath.
QString ClosedFilePath(const QString &settingsPath, const QString &closedFile);

// The schedule a run uses: the settings' schedule, with the window's hours when none are
// given and the closed dates of the ClosedFile (read by the caller) added; or why it has no
// working time.
Parsed<Schedule> EffectiveSchedule(const ScheduleSettings &settings, const GeneratorInputs &window,
                                   const ClosedDates &fromClosedFile);

} // namespace horalog
