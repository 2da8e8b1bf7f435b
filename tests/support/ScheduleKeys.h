// SPDX-License-Identifier: Apache-2.0
#pragma once
// A schedule written as the settings file writes its keys, for the tests of the schedule
// dialog and of the main window's schedule; text the engine refuses fails the test.
#include "ParsedValues.h"
#include "engine/schedule/ScheduleSettings.h"

// A schedule as the settings file writes its keys; empty hours: the window's, empty until: none.
inline horalog::ScheduleSettings Settings(bool enabled, const char *days, const char *hours, const char *closed = "",
                                          const char *until = "", bool spread = false, const char *closedFile = "") {
    horalog::ScheduleSettings s;
    s.enabled = enabled;
    s.schedule.days = Accepted(horalog::ParseDays(QString::fromUtf8(days)));
    s.hoursGiven = *hours != '\0';
    if (s.hoursGiven)
        s.schedule.hours = Accepted(horalog::ParseHours(QString::fromUtf8(hours)));
    s.schedule.closed = Accepted(horalog::ParseClosedDates(QString::fromUtf8(closed)));
    if (*until != '\0')
        s.schedule.until = Accepted(horalog::ParseUntil(QString::fromUtf8(until)));
    s.schedule.spread = spread;
    s.closedFile = QString::fromUtf8(closedFile);
    return s;
}
