// SPDX-License-Identifier: Apache-2.0
#pragma once
// What the programs say about a schedule: its summary in one line, the stamp the next run
// starts from, and the working time up to the end with whether a run's stamps fit it, measured
// by the same calls a run makes.
#include "engine/run/Generator.h"
#include "engine/schedule/Schedule.h"
#include "engine/schedule/ScheduleSettings.h"
#include "engine/settings/SettingsTable.h"
#include "engine/time/DateTime.h"

#include <QLocale>
#include <QString>

#include <array>
#include <cstdint>

namespace horalog {

struct ZonedRun;

// "1 stamp", "20 stamps"; "1 line", "20 lines".
QString StampsText(std::uint64_t count);
QString LinesText(std::uint64_t count);

// The weekdays (0 = Monday) in the locale's week order.
std::array<int, kDaysPerWeek> WeekOrder(const QLocale &locale);

// A schedule in one line: "Schedule: Mon-Fri 09:00-17:00, 3 closed dates, until 2050-03-31",
// the days by the locale's short names in its week order, hours that differ by day in groups,
// and hours taken from the window of valid hours marked so.
QString ScheduleSummary(const ScheduleSettings &settings, const GeneratorInputs &window, const QLocale &locale);

// Where the next Generate (or Stamp text) starts: the running stamp when the final stamp is
// kept, else the start date's midnight.
struct RunStart {
    TDateTime stamp = 0;
    bool fromLastStamp = false;
};
RunStart NextRunStart(const SettingsValue &inputs, TDateTime running);

// Whether count stamps of a run that is not spread lie before an end that leaves
// workingSeconds: all of them whatever the gaps, at most some, or as the gaps fall.
QString EndFitText(std::uint64_t count, const GeneratorInputs &gaps, std::int64_t workingSeconds);

// A run measured before it is made: the working time from its start to the schedule's end,
// and whether count stamps fit it (spread: as SpreadRun::Plan, the call the run makes, says).
struct ScheduleFit {
    QString workingTime; // "Working time from the last stamp, 2050-01-03T13:44:56, to ...: 40 h."
    QString fit;         // empty without an end
    bool fits = true;    // false: the run would make no stamp, or refuse to spread them
};
// schedule is the effective schedule (EffectiveSchedule) the run would use. With zoned, the
// working time is elapsed time in the zone's ranges from its start instant, as the run counts it.
ScheduleFit MeasureScheduleFit(const Schedule &schedule, const GeneratorInputs &gaps, std::uint64_t count,
                               const RunStart &from, const ZonedRun *zoned = nullptr);

} // namespace horalog
