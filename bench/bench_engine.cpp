// The engine: one stamp made by the main window's NextStamp (gap draw, valid-hours window,
// FormatStamp with the default line) against glibc's strftime rendering the same stamps in
// the same format, each from a struct tm filled by the same date arithmetic, into a
// std::string line.
#include "BenchSupport.h"

#include "platform/DateTime.h"
#include "platform/Random.h"
#include "uDlgFormatting.h"
#include "uHoralog.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

using namespace horalog;

namespace {

constexpr int kStamps = 1'000'000;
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

// Every repetition makes the same stamps from the picked start date.
void RestartStamps(THoralog &window) {
    SetRandSeed(kSeed);
    window.CurrentStamp = DatePart(window.StartDateValue());
}

struct EngineInput {
    std::vector<TDateTime> stamps;
    LineTexts texts;
};

// The stamps NextStamp makes, for the baseline to render; made once, and every line of the
// two renderings compared so that both sides are known to do the same job.
const EngineInput &Input() {
    static const EngineInput input = [] {
        THoralog &window = MainWindow();
        if (DlgFormatting->TimePattern != QStringLiteral("hh:nn:ss") ||
            DlgFormatting->DatePattern != QStringLiteral("mm\"-\"dd\"-\"yy"))
            BenchFailure("the format dialog does not hold the default patterns");
        EngineInput in;
        in.texts = {DlgFormatting->eInFront->text().toStdString(), DlgFormatting->eBetween->text().toStdString(),
                    DlgFormatting->eAfter->text().toStdString()};
        in.stamps.reserve(kStamps);
        RestartStamps(window);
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

void BM_NextStampFormatStamp(benchmark::State &state) {
    THoralog &window = MainWindow();
    Input();
    RestartStamps(window);
    for (auto _ : state) {
        QString line = window.NextStamp(window.CurrentStamp);
        benchmark::DoNotOptimize(line);
    }
    if (window.CurrentStamp != Input().stamps.back())
        state.SkipWithError("the stamps differ from the baseline's");
}

// The line alone, from the same stamps: the formatter's part of the figure above, like for
// like with the baseline.
void BM_FormatStamp(benchmark::State &state) {
    const EngineInput &in = Input();
    std::size_t i = 0;
    for (auto _ : state) {
        QString line = DlgFormatting->FormatStamp(in.stamps[i++]);
        benchmark::DoNotOptimize(line);
    }
}

void BM_StrftimeLine(benchmark::State &state) {
    const EngineInput &in = Input();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string line = StrftimeLine(in.stamps[i++], in.texts);
        benchmark::DoNotOptimize(line);
    }
}

// One iteration is one stamp: each repetition goes through the whole million.
BENCHMARK(BM_NextStampFormatStamp)->Iterations(kStamps)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_FormatStamp)->Iterations(kStamps)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_StrftimeLine)->Iterations(kStamps)->Repetitions(5)->ReportAggregatesOnly(true);

[[maybe_unused]] const int registered = RegisterComparison({"engine: NextStamp+FormatStamp vs strftime", "BM_NextStampFormatStamp",
                                           "BM_StrftimeLine", 0, 1.0, 1e9, "ns/stamp"});
[[maybe_unused]] const int registeredFormat = RegisterComparison(
    {"  of which FormatStamp alone vs strftime", "BM_FormatStamp", "BM_StrftimeLine", 0, 0, 1e9, "ns/stamp"});

} // namespace
