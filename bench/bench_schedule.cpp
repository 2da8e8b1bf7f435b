// SPDX-License-Identifier: Apache-2.0
// Schedules: a stamp of a scheduled run (gap draw, then the walk through working time) against
// a stamp of the designed generator (gap draw, then the window of valid hours), on the same
// gaps, as the step alone and as the whole run with its lines (MakeScheduledStamps against
// MakeStamps); and one gap, and a run of stamps, across 100,000 closed dates against a
// budget of a second.
#include "BenchSupport.h"

#include "engine/time/DateTime.h"
#include "engine/format/FormatChoices.h"
#include "engine/format/FormatSettings.h"
#include "engine/run/Generator.h"
#include "engine/run/Random.h"
#include "engine/schedule/Schedule.h"
#include "engine/settings/SettingsTable.h"
#include "engine/run/StampRun.h"
#include "engine/format/Utf8Line.h"
#include "engine/time/WholeSeconds.h"
#include "engine/schedule/WorkingTime.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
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

// Where the runs write their lines: one buffer, written over again, as the command line's writer
// fills its buffer (without the write to standard output, which costs both sides alike).
class LineSink {
public:
    char *Reserve(qsizetype room) {
        if (buffer_.size() - used_ < static_cast<std::size_t>(room))
            used_ = 0;
        if (buffer_.size() < static_cast<std::size_t>(room))
            buffer_.resize(static_cast<std::size_t>(room));
        return buffer_.data() + used_;
    }
    bool Commit(char *end) {
        used_ = static_cast<std::size_t>(end - buffer_.data());
        ++lines_;
        return true;
    }
    std::uint64_t Lines() const { return lines_; }
    // The last line written, without its line feed.
    std::string LastLine() const {
        const std::string written(buffer_.data(), used_);
        const std::size_t feed = written.rfind('\n', written.size() - 2);
        const std::size_t start = feed == std::string::npos ? 0 : feed + 1;
        return written.substr(start, written.size() - 1 - start);
    }

private:
    std::vector<char> buffer_ = std::vector<char>(1 << 16);
    std::size_t used_ = 0;
    std::uint64_t lines_ = 0;
};

// The run as horalog-cli makes it, lines and all: the designed line (>>>>>[comment]<<<<< -
// name (HH:MM:SS/MM-DD-YY)) in US English, a run of 10,000 stamps a round carrying the stamp
// on from round to round, the scheduled one through the office week, the designed one
// through its window.
void BM_ScheduleRun(benchmark::State &state) {
    constexpr int kRunRounds = 100;
    constexpr int kRunStamps = 10000;
    const GeneratorInputs inputs = Designed();
    const Schedule office = Office();
    const StampFormat format = StampFormatOf(DefaultSettings().format);
    const TDateTime start = *EncodeDate(2050, 1, 1);
    for (auto _ : state) {
        Utf8LineFormat scheduledLines(format, FormatSettings::UsEnglish(), u"\n");
        Utf8LineFormat designedLines(format, FormatSettings::UsEnglish(), u"\n");
        RandomSource scheduledRandom(kSeed);
        RandomSource designedRandom(kSeed);
        LineSink scheduledOut;
        LineSink designedOut;
        TDateTime scheduledStamp = start;
        TDateTime designedStamp = start;
        TimePaired(
            state, kRunRounds, kRunStamps,
            [&](int) {
                const ScheduledRunResult made = MakeScheduledStamps(inputs, office, scheduledLines, kRunStamps,
                                                                    scheduledStamp, scheduledRandom, scheduledOut);
                if (made.made != kRunStamps)
                    BenchFailure("the scheduled run stopped early");
            },
            [&](int) { MakeStamps(inputs, designedLines, kRunStamps, designedStamp, designedRandom, designedOut); });
        // Both sides made every line, and the last line is the last stamp's.
        const std::uint64_t all = std::uint64_t{kRunRounds} * kRunStamps;
        if (scheduledOut.Lines() != all || designedOut.Lines() != all)
            BenchFailure("a side wrote fewer lines than stamps");
        if (scheduledOut.LastLine() != format.Line(scheduledStamp).toStdString() ||
            designedOut.LastLine() != format.Line(designedStamp).toStdString())
            BenchFailure("a side's last line is not its last stamp's: " + scheduledOut.LastLine() + ", " +
                         designedOut.LastLine());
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

// Monday to Friday, 09:00-17:00, with every other working day closed for 100,000 working days
// (about 770 years from 2050): a run of stamps, lines and all, until it has crossed them all.
void BM_ScheduleRunAcrossClosedDates(benchmark::State &state) {
    Schedule schedule;
    schedule.days = Accepted(ParseDays(u"mon-fri"));
    schedule.hours = Accepted(ParseHours(u"09:00-17:00"));
    std::vector<DateSpan> closed;
    std::int32_t day = *EncodeDate(2050, 1, 3);
    for (bool close = true; closed.size() < 100000; ++day) {
        if (WeekdayIndex(day) >= 5)
            continue;
        if (close)
            closed.push_back({day, day});
        close = !close;
    }
    schedule.closed = ClosedDates(closed);
    if (schedule.closed.Spans().size() != 100000)
        BenchFailure("the closed dates touch");
    const TDateTime lastClosed = closed.back().last;
    const StampFormat format = StampFormatOf(DefaultSettings().format);
    for (auto _ : state) {
        Utf8LineFormat lines(format, FormatSettings::UsEnglish(), u"\n");
        RandomSource random(kSeed);
        LineSink out;
        TDateTime stamp = *EncodeDate(2050, 1, 3);
        // Gaps of 2 to 8 hours: a stamp or so a working day, some gaps crossing several days.
        const ScheduledRunResult made = MakeScheduledStamps(
            [] {
                GeneratorInputs inputs = Designed();
                inputs.minBetween = 120;
                inputs.maxBetween = 480;
                return inputs;
            }(),
            schedule, lines, 200000, stamp, random, out);
        state.counters["stamps"] = static_cast<double>(made.made);
        if (made.made != 200000 || stamp <= lastClosed)
            state.SkipWithError("the run did not cross every closed date");
    }
}

BENCHMARK(BM_ScheduleStamp)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ScheduleRun)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_ScheduleAcrossClosedDates)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_ScheduleRunAcrossClosedDates)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

[[maybe_unused]] const int registered =
    RegisterComparison({"schedule: scheduled step vs designed NextStamp", "BM_ScheduleStamp/ours",
                        "BM_ScheduleStamp/baseline", 0, 1.5, 1e9, "ns/stamp"});
[[maybe_unused]] const int registeredRun =
    RegisterComparison({"  scheduled run vs designed MakeStamps, lines included", "BM_ScheduleRun/ours",
                        "BM_ScheduleRun/baseline", 0, 1.5, 1e9, "ns/stamp"});
[[maybe_unused]] const int registeredClosed = RegisterComparison(
    {"  one gap across 100,000 closed dates vs 1 s budget", "BM_ScheduleAcrossClosedDates", "", 1.0, 0.1, 1e3, "ms"});
[[maybe_unused]] const int registeredRunClosed =
    RegisterComparison({"  a run of 200,000 stamps across 100,000 closed dates vs 1 s budget",
                        "BM_ScheduleRunAcrossClosedDates", "", 1.0, 0.5, 1e3, "ms"});

} // namespace
