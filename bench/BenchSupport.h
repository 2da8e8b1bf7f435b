#pragma once
// What the in-process benchmarks share: the one set of real windows they measure, and the
// table of comparisons that turns the measured times into ratios against their baselines.
#include <string>
#include <vector>

class THoralog;

// The main window made by CreateHoralogWindows(), with its format dialog; it exists while
// the benchmarks run.
THoralog &MainWindow();

// One printed figure: a benchmark against another benchmark of the same run, or against a
// fixed time budget when baseline is empty.
struct Comparison {
    std::string title;
    std::string ours;     // benchmark names, as given to BENCHMARK()
    std::string baseline;
    double budgetSeconds = 0;
    double goalRatio = 0; // the ratio to stay at or below; 0 when there is no goal
    double displayScale = 1; // seconds to the unit shown
    std::string displayUnit;
};

// Returns a dummy so that a file can register its figures at static initialisation.
int RegisterComparison(Comparison comparison);
const std::vector<Comparison> &Comparisons();

// Stops the run with a message: a benchmark that measures the wrong thing must not print a ratio.
[[noreturn]] void BenchFailure(const std::string &message);
