// SPDX-License-Identifier: Apache-2.0
// The calendar module's entry: hands out the calendar reader to a program of its own version.
#include "ical/CalendarModule.h"

#include "engine/program/Version.h"
#include "ical/ICalendar.h"

#include <QtGlobal>

#include <cstring>

extern "C" Q_DECL_EXPORT horalog::CalendarReader horalog_calendar_reader(const char *programVersion) {
    if (!programVersion || std::strcmp(programVersion, horalog::kVersion) != 0)
        return nullptr;
    return &horalog::ParseICalendar;
}
