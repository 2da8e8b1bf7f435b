// SPDX-License-Identifier: Apache-2.0
// Entry point of the in-process benchmarks: a headless application with the program's real
// windows, Google Benchmark's own table, then each registered figure as a ratio against its
// baseline (medians of the repetitions).
#include "BenchSupport.h"

#include "Application.h"
#include "engine/format/FormatSettings.h"
#include "engine/io/ProgramPaths.h"
#include "uHoralog.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <map>
#include <vector>

namespace {

// Keeps Google Benchmark's console table and notes the median of every benchmark's real
// time per iteration, in seconds, and of each of its counters (the single run's values when
// it has no repetitions).
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    RecordingReporter() : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run> &runs) override {
        benchmark::ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            if (run.error_occurred || !(median || single))
                continue;
            const std::string &name = run.run_name.function_name;
            medians_[name] = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            for (const auto &[counter, value] : run.counters)
                medians_[name + "/" + counter] = value.value;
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
    // The repetitions of all benchmarks run shuffled together, so that a change in the
    // machine's load during the run falls on a figure and its baseline alike. Flags given on
    // the command line come later and win.
    std::vector<char *> args(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, interleave);
    int argCount = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&argCount, args.data());
    horalog::Application app(argCount, args.data());
    horalog::SetApplicationTitle(QString::fromUtf8(kApplicationTitle));
    // The lines compared with strftime's need the US separators, whatever the machine's locale.
    horalog::SetCurrentFormatSettings(horalog::FormatSettings::UsEnglish());
    horalog::SetMessageBoxHook(
        [](const QString &, const QString &text) { BenchFailure("unexpected error box: " + text.toStdString()); });
    horalog::SetBeepHook([] {});
    // An empty folder beside the benchmark as the program's home, on the disk where the
    // program would live: no settings file is read, and saves land there.
    QTemporaryDir programFolder(QCoreApplication::applicationDirPath() + QStringLiteral("/horalog-bench-XXXXXX"));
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
