// The engine: one stamp as Generate makes it (the main window's NextStamp on the inputs read
// once for the command: gap draw, valid-hours window, FormatStamp with the default line)
// against glibc's strftime rendering the same stamps in the same format, each from a struct
// tm filled by the same date arithmetic, into a std::string line. Other figures: NextStamp
// reading the controls on every call, FormatStamp alone, and the same stamps and lines made
// by the engine alone from values taken once from the windows, as a program without windows
// would make them. Generate's step is also set against the floor (FloorLines.h): the plain
// loop that makes ISO lines of the same job with integer arithmetic of its own.
#include "BenchSupport.h"
#include "FloorLines.h"

#include "engine/DateTime.h"
#include "engine/FormatChoices.h"
#include "engine/Generator.h"
#include "engine/Random.h"
#include "uDlgFormatting.h"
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

// The stamps NextStamp makes, for the baseline to render; made once, and every line of the
// two renderings compared so that both sides are known to do the same job.
const EngineInput &Input() {
    static const EngineInput input = [] {
        THoralog &window = MainWindow();
        if (DlgFormatting->TimePattern.Text() != QStringLiteral("hh:nn:ss") ||
            DlgFormatting->DatePattern.Text() != QStringLiteral("mm\"-\"dd\"-\"yy"))
            BenchFailure("the format dialog does not hold the default patterns");
        EngineInput in;
        in.start = DatePart(window.StartDateValue());
        in.texts = {DlgFormatting->eInFront->text().toStdString(), DlgFormatting->eBetween->text().toStdString(),
                    DlgFormatting->eAfter->text().toStdString()};
        in.stamps.reserve(kStamps);
        RestartStamps(window, in.start);
        for (int i = 0; i < kStamps; ++i) {
            const std::string ours = window.NextStamp(window.CurrentStamp).toStdString();
            in.stamps.push_back(window.CurrentStamp);
            const std::string theirs = StrftimeLine(window.CurrentStamp, in.texts);
            if (ours != theirs)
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

// The window's NextStamp makes the same stamps as the baseline renders, round by round;
// round(window) makes one round's stamps from the window's running stamp. The baseline is
// strftime rendering those stamps, or the floor.
template <class Round>
void TimeWindowStamps(benchmark::State &state, Round round, bool againstFloor = false) {
    THoralog &window = MainWindow();
    const EngineInput &in = Input();
    for (auto _ : state) {
        RestartStamps(window, in.start);
        if (againstFloor) {
            auto floor = std::make_unique<FloorRounds>();
            TimePaired(state, kRounds, kPerRound, [&](int) { round(window); }, *floor);
        } else {
            TimePaired(state, kRounds, kPerRound, [&](int) { round(window); }, StrftimeRound(in));
        }
        if (window.CurrentStamp != in.stamps.back())
            state.SkipWithError("the stamps differ from the baseline's");
    }
}

// Generate reads its inputs once per command (at most 100 stamps); here once per round of 1,000.
void GenerateStepRound(THoralog &window) {
    const GeneratorInputs inputs = window.Inputs();
    for (int i = 0; i < kPerRound; ++i) {
        QString line = window.NextStamp(window.CurrentStamp, inputs);
        benchmark::DoNotOptimize(line);
    }
}

void BM_EngineNextStamp(benchmark::State &state) { TimeWindowStamps(state, GenerateStepRound); }

// The same step against the floor's line.
void BM_EngineNextStampVsFloor(benchmark::State &state) { TimeWindowStamps(state, GenerateStepRound, true); }

// NextStamp called on its own reads the inputs from the controls on every call (as the figure
// above did before Generate took one snapshot per command).
void BM_EngineNextStampReadingControls(benchmark::State &state) {
    TimeWindowStamps(state, [](THoralog &window) {
        for (int i = 0; i < kPerRound; ++i) {
            QString line = window.NextStamp(window.CurrentStamp);
            benchmark::DoNotOptimize(line);
        }
    });
}

// The line alone, from the same stamps: the formatter's part of the figure above, like for
// like with the baseline.
void BM_EngineFormatStamp(benchmark::State &state) {
    const EngineInput &in = Input();
    for (auto _ : state) {
        TimePaired(
            state, kRounds, kPerRound,
            [&in](int round) {
                const std::size_t first = static_cast<std::size_t>(round) * kPerRound;
                for (std::size_t i = first; i < first + kPerRound; ++i) {
                    QString line = DlgFormatting->FormatStamp(in.stamps[i]);
                    benchmark::DoNotOptimize(line);
                }
            },
            StrftimeRound(in));
    }
}

// horalog::NextStamp and StampFormat::Line on the inputs and choices the windows hold, with
// a random source of its own: no control is read while the stamps are made.
void BM_EngineAlone(benchmark::State &state) {
    THoralog &window = MainWindow();
    const EngineInput &in = Input();
    const GeneratorInputs inputs = window.Inputs();
    const StampFormat format = StampFormatOf(DlgFormatting->Choices());
    RandomSource random;
    TDateTime stamp = 0;
    for (auto _ : state) {
        random.SetSeed(kSeed);
        stamp = in.start;
        TimePaired(
            state, kRounds, kPerRound,
            [&](int) {
                for (int i = 0; i < kPerRound; ++i) {
                    NextStamp(inputs, stamp, random);
                    QString line = format.Line(stamp);
                    benchmark::DoNotOptimize(line);
                }
            },
            StrftimeRound(in));
        if (stamp != in.stamps.back())
            state.SkipWithError("the stamps differ from the baseline's");
    }
    // The same lines as the window's: the first thousand compared.
    random.SetSeed(kSeed);
    stamp = in.start;
    for (int i = 0; i < kPerRound; ++i) {
        NextStamp(inputs, stamp, random);
        if (format.Line(stamp).toStdString() != StrftimeLine(in.stamps[i], in.texts))
            state.SkipWithError("a line differs from the baseline's");
    }
}

// One iteration goes through the whole million stamps on each side.
BENCHMARK(BM_EngineNextStamp)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineNextStampVsFloor)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineNextStampReadingControls)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineFormatStamp)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_EngineAlone)->Iterations(1)->Repetitions(3)->ReportAggregatesOnly(true);

[[maybe_unused]] const int registered =
    RegisterComparison({"engine: NextStamp+FormatStamp vs strftime", "BM_EngineNextStamp/ours",
                        "BM_EngineNextStamp/baseline", 0, 1.0, 1e9, "ns/stamp"});
[[maybe_unused]] const int registeredFloor =
    RegisterComparison({"Generate's step vs the floor", "BM_EngineNextStampVsFloor/ours",
                        "BM_EngineNextStampVsFloor/baseline", 0, 4.0, 1e9, "ns/stamp"});
[[maybe_unused]] const int registeredReading =
    RegisterComparison({"  NextStamp reading the controls each call", "BM_EngineNextStampReadingControls/ours",
                        "BM_EngineNextStampReadingControls/baseline", 0, 0, 1e9, "ns/stamp"});
[[maybe_unused]] const int registeredFormat =
    RegisterComparison({"  of which FormatStamp alone vs strftime", "BM_EngineFormatStamp/ours",
                        "BM_EngineFormatStamp/baseline", 0, 0, 1e9, "ns/stamp"});
[[maybe_unused]] const int registeredAlone =
    RegisterComparison({"engine alone, no window, vs strftime", "BM_EngineAlone/ours", "BM_EngineAlone/baseline", 0, 0,
                        1e9, "ns/stamp"});

} // namespace
