// SPDX-License-Identifier: Apache-2.0
#pragma once
// The report of a run of horalog-cli: its messages on standard error, the texts it prints in the
// place of stamps, and how a run ended.
#include "cli/CliStream.h"

#include <QString>

namespace horalog::cli {

// A message on standard error, one line, after the program's name. A message may quote an
// argument, which can hold a line break: it is shown as \r or \n, so one fault stays one line.
void Tell(QString message);

// Prints text to standard output (the help, the version, the zones, the rhythm's report).
// Returns the exit status: a reader that stops early is no failure.
int Print(const QString &text);

// The report of the run's steady week (--explain), or its refusal in a time zone, whose changes
// of the clocks break that week. Returns the exit status.
int PrintExplanation(const StampRun &run, const QString &settingsPath);

// Writes out what out still holds and tells how the run ended: a spread that does not fit, a
// failed write or read, a stamp past 31 December 9999, the lines JSON had to mend, a schedule's
// end before the count, and with --verbose the last stamp. Returns the exit status.
int ReportRun(const CliOptions &options, const StampRun &run, const StreamedRun &streamed, TDateTime stamp,
              LineWriter &out, const FdReader &in, const QString &inputName);

} // namespace horalog::cli
