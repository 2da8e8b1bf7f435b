// SPDX-License-Identifier: Apache-2.0
#pragma once
// The calendar module: the calendar reader (ParseICalendar, with libical) in a shared library of
// its own, installed beside the window program, which loads it when it first reads an
// iCalendar file (ical/CalendarModuleLoader.h) and so starts without libical's pages and
// relocations. What the module and its loader agree on.
#include "ical/ClosedDatesFile.h"

namespace horalog {

// The module's one exported function, with C linkage so that it is found by this name: its
// reader when the program asking is of its own version (whose types it was built with), else null.
inline constexpr char kCalendarModuleEntry[] = "horalog_calendar_reader";
using CalendarModuleEntry = CalendarReader (*)(const char *programVersion);

} // namespace horalog
