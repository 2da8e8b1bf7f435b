// SPDX-License-Identifier: Apache-2.0
// The engine: one stamp as Generate makes it (the main window's MakeLines, the step of a
// Generate without the list: gap draw, valid-hours window, the line in the dialog's line
// format, the default line) against glibc's strftime rendering the same stamps in the same
// format, each from a struct tm filled by the same date arithmetic, into a std::string line;
// and the same step against the engine alone (horalog::NextStamp and StampFormat::Line on
// values taken once from the windows, as a program without windows makes them). Other
// figures: the line format's line alone, and the engine alone against strftime. Generate's
// step is also set against the floor (FloorLines.h): the plain loop that makes ISO lines of
// the same job with integer arithmetic of its own.
#include "BenchSupport.h"
#include "FloorLines.h"

#include "engine/time/DateTime.h"
#include "engine/format/FormatChoices.h"
#include "engine/run/Generator.h"
#include "engine/run/Random.h"
#include "engine/format/StampFormat.h"
#include "uHoralog.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

using namespace horalog;

namespace {

constexpr int kRounds = 1000;
constexpr int kPerRound = 1000;
constexpr int kStamps = kRounds * kPerRound;
constexpr std::uint32_t kSeed = 20500101;

struct LineTexts {
    std::string inFront;
    std::string between;
    std::string after;
};

// The default line: >>>>>[comment]<<<<< - name (HH:MM:SS/MM-DD-YY)
std::string StrftimeLine(TDateTime stamp, const LineTexts &texts) {
    const std::optional<DateTimeParts> parts = DecodeDateTime(stamp);
    if (!parts)
        BenchFailure("a stamp outside the calendar");
    std::tm tm{};
    tm.tm_year = parts->date.year - 1900;
    tm.tm_mon = parts->date.month - 1;
    tm.tm_mday = parts->date.day;
    tm.tm_hour = parts->hour;
    tm.tm_min = parts->minute;
    tm.tm_sec = parts->second;
    tm.tm_wday = DayOfWeek(parts->dayNumber) - 1;
    char time[16];
    char date[16];
    std::strftime(time, sizeof time, "%H:%M:%S", &tm);
    std::strftime(date, sizeof date, "%m-%d-%y", &tm);
    std::string line = texts.inFront;
    line += time;
    line += texts.between;
    line += date;
    line += texts.after;
    return line;
}

struct EngineInput {
    TDateTime start = 0;
    std::vector<TDateTime> stamps;
    LineTexts texts;
};

// Every run makes the same stamps: the same seed and the same starting stamp (other
// benchmarks move the date picker meanwhile).
void RestartStamps(THoralog &window, TDateTime start) {
    SetRandSeed(kSeed);
    window.CurrentStamp = start;
}

// The inputs Generate reads from the controls, once per command.
GeneratorInputs WindowInputs(const THoralog &window) { return window.ReadControls().generator; }

// The stamps the window's Generate step makes, for the baseline to render; made once, one at
// a time so that each line meets its stamp, and every line of the two renderings compared so
// that both sides are known to do the same job.
const EngineInput &Input() {
    static const EngineInput input = [] {
        THoralog &window = MainWindow();
        const StampFormat format = StampFormatOf(window.FormatInForce());
        if (format.timePattern.Text() != QStringLiteral("hh:nn:ss") ||
            format.datePattern.Text() != QStringLiteral("mm\"-\"dd\"-\"yy"))
            BenchFailure("the window does not hold the default patterns");
        EngineInput in;
        in.start = DatePart(window.StartDateValue());
        in.texts = {format.line.inFront.toStdString(), format.line.between.toStdString(),
                    format.line.after.toStdString()};
        in.stamps.reserve(kStamps);
        RestartStamps(window, in.start);
        const GeneratorInputs inputs = WindowInputs(window);
        for (int i = 0; i < kStamps; ++i) {
            QString lines;
            window.MakeLines(inputs, 1, lines);
            const std::string ours = lines.chopped(1).toStdString();
            in.stamps.push_back(window.CurrentStamp);
            const std::string theirs = StrftimeLine(window.CurrentStamp, in.texts);
            if (ours != theirs || !lines.endsWith(u'\n'))
                BenchFailure("stamp " + std::to_string(i) + " renders as \"" + ours + "\" but strftime gives \"" +
                             theirs + "\"");
        }
        return in;
    }();
    return input;
}

// The baseline: round r renders stamps r * kPerRound onwards.
auto StrftimeRound(const EngineInput &in) {
    return [&in](int round) {
        const std::size_t first = static_cast<std::size_t>(round) * kPerRound;
        for (std::size_t i = first; i < first + kPerRound; ++i) {
            std::string line = StrftimeLine(in.stamps[i], in.texts);
            benchmark::DoNotOptimize(line);
        }
    };
}

// A round of Generate's step: the window makes kPerRound stamps and their lines, on inputs
// read once (Generate reads them once per command, of at most 100 stamps).
void GenerateStepRound(THoralog &window) {
    QString lines;
    window.MakeLines(WindowInputs(window), kPerRound, lines);
    benchmark::DoNotOptimize(lines);
}

// The engine alone: a round of the same stamps and lines, from values taken once from the
// windows, with a random source of its own; no control is read while they are made.
struct EngineAlone {
    GeneratorInputs inputs;
    StampFormat format;
    RandomSource random;
    TDateTime stamp = 0;

    explicit EngineAlone(const THoralog &window)
        : inputs(WindowInputs(window)), format(StampFormatOf(window.FormatInForce())) {}
    void Restart(const EngineInput &in) {
        random.SetSeed(kSeed);
        stamp = in.start;
    }
    void Round() {
        for (int i = 0; i < kPerRound; ++i) {
            NextStamp(inputs, stamp, random);
            QString line = format.Line(stamp);
            benchmark::DoNotOptimize(line);
        }
    }
};

// The floor: round after round of its lines from 2050-01-01 with the same gaps and window,
// into a 64 KiB buffer that is emptied, unread, when the next line would not fit.
class FloorRounds {
public:
    FloorRounds() : lines_(Job()) {}
    void operator()(int) {
        for (int i = 0; i < kPerRound; ++i) {
            if (sizeof buffer_ - used_ < floor_lines::kLineLength)
                used_ = 0;
            if (!lines_.Next(buffer_ + used_))
                BenchFailure("the floor passed 9999-12-31");
            used_ += floor_lines::kLineLength;
        }
        benchmark::DoNotOptimize(buffer_);
    }

private:
    static floor_lines::Job Job() {
        floor_lines::Job job;
        job.seed = kSeed;
        job.firstDay = floor_lines::DaysFromCivil(2050, 1, 1);
        return job;
    }
    floor_lines::Lines lines_;
    char buffer_[1 << 16];
    std::size_t used_ = 0;
};

void BM_GenerateStep(benchmark::State &state) {
    THoralog &window = MainWindow();
    const EngineInput &in = Input();
    for (auto _ : state) {
        RestartStamps(window, in.start);
        TimePaired(
            state, kRounds, kPerRound, [&](int) { GenerateStepRound(window); }, StrftimeRound(in));
        if (window.CurrentStamp != in.stamps.back())
            state.SkipWithError("the stamps differ from the baseline's");
    }
}

// Generate's step against the floor, round for round.
void BM_GenerateStepVsFloor(benchmark::State &state) {
    THoralog &window = MainWindow();
    const EngineInput &in = Input();
    for (auto _ : state) {
        RestartStamps(window, in.start);
        auto floor = std::make_unique<FloorRounds>();
        TimePaired(
            state, kRounds, kPerRound, [&](int) { GenerateStepRound(window); }, *floor);
        if (window.CurrentStamp != in.stamps.back())
            state.SkipWithError("the stamps differ from the baseline's");
    }
}

// Generate's step against the engine alone, round for round: what the window adds per stamp.
void BM_GenerateStepVsEngineAlone(benchmark::State &state) {
    THoralog &window = MainWindow();
    const EngineInput &in = Input();
    EngineAlone engine(window);
    for (auto _ : state) {
        RestartStamps(window, in.start);
        engine.Restart(in);
        TimePaired(
            state, kRounds, kPerRound, [&](int) { GenerateStepRound(window); }, [&](int) { engine.Round(); });
        if (window.CurrentStamp != in.stamps.back() || engine.stamp != in.stamps.back())
            state.SkipWithError("the stamps differ from the baseline's");
    }
}

// The line alone, from the same stamps: the formatter's part of the figure above, like for
// like with the baseline.
void BM_EngineFormatStamp(benchmark::State &state) {
    const EngineInput &in = Input();
    // The line format in force, as the format dialog's examples render it.
    const StampFormat format = StampFormatOf(MainWindow().FormatInForce());
    for (auto _ : state) {
        TimePaired(
            state, kRounds, kPerRound,
            [&in, &format](int round) {
                const std::size_t first = static_cast<std::size_t>(round) * kPerRound;
                for (std::size_t i = first; i < first + kPerRound; ++i) {
                    QString line = format.Line(in.stamps[i]);
                    benchmark::DoNotOptimize(line);
                }
            },
            StrftimeRound(in));
    }
}

void BM_EngineAlone(benchmark::State &state) {
    const EngineInput &in = Input();
    EngineAlone engine(MainWindow());
    for (auto _ : state) {
        engine.Restart(in);
        TimePaired(
            state, kRounds, kPerRound, [&](int) { engine.Round(); }, StrftimeRound(in));
        if (engine.stamp != in.stamps.back())
            state.SkipWithError("the stamps differ from the baseline's");
    }
    // The same lines as the window's: the first thousand compared.
    engine.Restart(in);
    for (int i = 0; i < kPerRound; ++i) {
        NextStamp(engine.inputs, engine.stamp, engine.random);
        if (engine.format.Line(engine.stamp).toStdString() != StrftimeLine(in.stamps[i], in.texts))
            state.SkipWithError("a line differs from the baseline's");
    }
}

// One iteration goes through the whole million stamps on each side.
BENCHMARK(BM_GenerateStep)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GenerateStepVsFloor)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_GenerateStepVsEngineAlone)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineFormatStamp)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineAlone)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

[[maybe_unused]] const int registered =
    RegisterComparison({"engine: Generate's step vs strftime", "BM_GenerateStep/ours", "BM_GenerateStep/baseline", 0,
                        1.0, 1e9, "ns/stamp"});
[[maybe_unused]] const int registeredFloor =
    RegisterComparison({"  Generate's step vs the floor", "BM_GenerateStepVsFloor/ours",
                        "BM_GenerateStepVsFloor/baseline", 0, 4.0, 1e9, "ns/stamp"});
[[maybe_unused]] const int registeredStep =
    RegisterComparison({"  Generate's step vs the engine alone", "BM_GenerateStepVsEngineAlone/ours",
                        "BM_GenerateStepVsEngineAlone/baseline", 0, 1.1, 1e9, "ns/stamp"});
[[maybe_unused]] const int registeredFormat =
    RegisterComparison({"  of which FormatStamp alone vs strftime", "BM_EngineFormatStamp/ours",
                        "BM_EngineFormatStamp/baseline", 0, 0, 1e9, "ns/stamp"});
[[maybe_unused]] const int registeredAlone = RegisterComparison(
    {"engine alone, no window, vs strftime", "BM_EngineAlone/ours", "BM_EngineAlone/baseline", 0, 0, 1e9, "ns/stamp"});

} // namespace
