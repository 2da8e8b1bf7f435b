// SPDX-License-Identifier: Apache-2.0
#pragma once
// The window program's calendar reader: the calendar module beside the executable, loaded when
// the first iCalendar file is read and kept loaded. It is looked for in the folder of the
// running executable only, never through the working folder or the environment.
#include "ical/ClosedDatesFile.h"

#include <QString>

namespace horalog {

// A CalendarReader: ParseICalendar through the module. When the module cannot be loaded (it is
// missing, a library it needs is, or it belongs to another version), the calendar is refused
// with one message naming the module; nothing is read, so nothing is lost, and the next
// calendar tries again.
Parsed<ClosedDatesImport> ReadICalendarThroughModule(const QString &text, DateSpan horizon);

// The path the module is loaded from: in the modules folder of the program folder, the running
// executable's folder (whatever ProgramFilePath a test gives).
QString CalendarModulePath();
// Tests, whose executables lie elsewhere, put the build's folder in its place (or one without
// the module); an empty folder restores the executable's.
void SetCalendarModuleProgramFolder(const QString &folder);

} // namespace horalog
