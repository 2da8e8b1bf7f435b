// Entry point of the in-process benchmarks: a headless application with the program's real
// windows, Google Benchmark's own table, then each registered figure as a ratio against its
// baseline (medians of the repetitions).
#include "BenchSupport.h"

#include "platform/Application.h"
#include "platform/FormatSettings.h"
#include "platform/ProgramPaths.h"
#include "uHoralog.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

namespace {

// Keeps Google Benchmark's console table and notes the median real time of every benchmark
// (the single run's time when it has no repetitions), in seconds per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.error_occurred)
                continue;
            const std::string &name = run.run_name.function_name;
            const double seconds = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                medians_[name] = seconds;
            else if (run.run_type == Run::RT_Iteration && run.repetitions <= 1)
                medians_.try_emplace(name, seconds);
        }
    }

    const double *Median(const std::string &name) const {
        const auto it = medians_.find(name);
        return it == medians_.end() ? nullptr : &it->second;
    }

private:
    std::map<std::string, double> medians_;
};

// Prints every figure whose benchmarks ran; returns false when one misses its goal.
bool PrintRatios(const RecordingReporter &reporter) {
    bool allMet = true;
    std::printf("\nRatios (ours / baseline, medians):\n");
    for (const Comparison &c : Comparisons()) {
        const double *ours = reporter.Median(c.ours);
        const double *baseline = c.baseline.empty() ? &c.budgetSeconds : reporter.Median(c.baseline);
        if (!ours || !baseline)
            continue; // filtered out of this run
        const double ratio = *ours / *baseline;
        const bool met = c.goalRatio <= 0 || ratio <= c.goalRatio;
        allMet = allMet && met;
        std::printf("  %-44s %10.3f %s vs %10.3f %s  ratio %7.3f", c.title.c_str(), *ours * c.displayScale,
                    c.displayUnit.c_str(), *baseline * c.displayScale, c.displayUnit.c_str(), ratio);
        if (c.goalRatio > 0)
            std::printf("  goal <= %.2f %s\n", c.goalRatio, met ? "met" : "MISSED");
        else
            std::printf("  (no goal)\n");
    }
    return allMet;
}

} // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    horalog::Application app(argc, argv);
    horalog::SetApplicationTitle(QString::fromUtf8(kApplicationTitle));
    // The lines compared with strftime's need the US separators, whatever the machine's locale.
    horalog::SetCurrentFormatSettings(horalog::FormatSettings::UsEnglish());
    horalog::SetMessageBoxHook([](const QString &, const QString &text) {
        BenchFailure("unexpected error box: " + text.toStdString());
    });
    horalog::SetBeepHook([] {});
    // An empty folder as the program's home: no settings file is read, and saves land there.
    QTemporaryDir programFolder;
    if (!programFolder.isValid())
        BenchFailure("cannot create a temporary folder");
    horalog::SetProgramFilePath(programFolder.filePath(QStringLiteral("horalog")));

    const std::unique_ptr<THoralog> windows = CreateHoralogWindows();
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    PrintRatios(reporter);
    return 0;
}
