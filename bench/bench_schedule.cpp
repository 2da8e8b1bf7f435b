// Schedules: a stamp of a scheduled run (gap draw, then the walk through working time) against
// a stamp of the designed generator (gap draw, then the window of valid hours), on the same
// gaps; and one gap across 100,000 closed dates against a budget of a second.
#include "BenchSupport.h"

#include "engine/DateTime.h"
#include "engine/Generator.h"
#include "engine/Random.h"
#include "engine/Schedule.h"
#include "engine/WholeSeconds.h"
#include "engine/WorkingTime.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using namespace horalog;

namespace {

constexpr int kRounds = 1000;
constexpr int kPerRound = 1000;
constexpr std::uint32_t kSeed = 20500101;

// The designed inputs: gaps of 30 to 120 minutes, the window 22 to 4.
GeneratorInputs Designed() {
    GeneratorInputs inputs;
    inputs.validateHourRange = true;
    inputs.validStartHour = 22;
    inputs.validEndHour = 4;
    inputs.minBetween = 30;
    inputs.maxBetween = 120;
    return inputs;
}

template <class T>
T Accepted(const Parsed<T> &parsed) {
    if (const QString *fault = std::get_if<QString>(&parsed))
        BenchFailure(fault->toStdString());
    return std::get<T>(parsed);
}

// An office week with a lunch break and a holiday every month or so.
Schedule Office() {
    Schedule schedule;
    schedule.days = Accepted(ParseDays(u"mon-fri"));
    schedule.hours = Accepted(ParseHours(u"09:00-12:00,13:00-17:30"));
    std::vector<DateSpan> holidays;
    for (std::int32_t day = *EncodeDate(2050, 1, 1); day < *EncodeDate(2150, 1, 1); day += 37)
        holidays.push_back({day, day});
    schedule.closed = ClosedDates(holidays);
    return schedule;
}

void BM_ScheduleStamp(benchmark::State &state) {
    const GeneratorInputs inputs = Designed();
    const WorkingTime time(Office());
    const TDateTime start = *EncodeDate(2050, 1, 1);
    for (auto _ : state) {
        RandomSource scheduledRandom(kSeed);
        RandomSource designedRandom(kSeed);
        ScheduleCursor cursor(time, start);
        TDateTime stamp = start;
        TimePaired(
            state, kRounds, kPerRound,
            [&](int) {
                for (int i = 0; i < kPerRound; ++i) {
                    std::optional<TDateTime> next = NextScheduledStamp(inputs, cursor, scheduledRandom);
                    benchmark::DoNotOptimize(next);
                }
            },
            [&](int) {
                for (int i = 0; i < kPerRound; ++i) {
                    NextStamp(inputs, stamp, designedRandom);
                    benchmark::DoNotOptimize(stamp);
                }
            });
        // A million stamps on each side: the scheduled run has reached the 2050s' later years.
        if (StampFromSeconds(cursor.Seconds()) < *EncodeDate(2060, 1, 1) || stamp < *EncodeDate(2060, 1, 1))
            state.SkipWithError("a side made fewer stamps than asked");
    }
}

// Monday is the only working day, and the next 100,000 Mondays are closed: one gap crosses them.
void BM_ScheduleAcrossClosedDates(benchmark::State &state) {
    Schedule schedule;
    schedule.days = Accepted(ParseDays(u"mon"));
    schedule.hours = Accepted(ParseHours(u"09:00-17:00"));
    std::vector<DateSpan> mondays;
    const std::int32_t first = *EncodeDate(2050, 1, 3);
    for (std::int32_t week = 0; week < 100000; ++week)
        mondays.push_back({first + 7 * week, first + 7 * week});
    schedule.closed = ClosedDates(mondays);
    const WorkingTime time(schedule);
    const std::int32_t open = first + 7 * 100000;
    for (auto _ : state) {
        ScheduleCursor cursor(time, first);
        const std::optional<TDateTime> stamp = cursor.Advance(3600);
        if (!stamp || DatePart(*stamp) != open)
            state.SkipWithError("the gap did not land on the first open Monday");
    }
}

BENCHMARK(BM_ScheduleStamp)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ScheduleAcrossClosedDates)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

[[maybe_unused]] const int registered =
    RegisterComparison({"schedule: scheduled step vs designed NextStamp", "BM_ScheduleStamp/ours",
                        "BM_ScheduleStamp/baseline", 0, 1.5, 1e9, "ns/stamp"});
[[maybe_unused]] const int registeredClosed =
    RegisterComparison({"  one gap across 100,000 closed dates vs 1 s budget", "BM_ScheduleAcrossClosedDates", "", 1.0,
                        0.1, 1e3, "ms"});

} // namespace
