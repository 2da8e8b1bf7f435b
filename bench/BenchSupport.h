// SPDX-License-Identifier: Apache-2.0
#pragma once
// What the in-process benchmarks share: the one set of real windows they measure, the
// paired timing of a figure and its baseline, and the table of comparisons that turns the
// measured times into ratios.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

class THoralog;

// The main window made by CreateHoralogWindows(), with its format dialog; it exists while
// the benchmarks run.
THoralog &MainWindow();

// One printed figure: a measured time against another of the same run, or against a fixed
// time budget when baseline is empty. A name is a benchmark's (its median real time per
// iteration) or "benchmark/counter" (the median of that counter, in seconds).
struct Comparison {
    std::string title;
    std::string ours;
    std::string baseline;
    double budgetSeconds = 0;
    double goalRatio = 0;    // the ratio to stay at or below; 0 when there is no goal
    double displayScale = 1; // seconds to the unit shown
    std::string displayUnit;
};

// Returns a dummy so that a file can register its figures at static initialisation.
int RegisterComparison(Comparison comparison);
const std::vector<Comparison> &Comparisons();

// Stops the run with a message: a benchmark that measures the wrong thing must not print a ratio.
[[noreturn]] void BenchFailure(const std::string &message);

// Times ours and the baseline in alternating rounds of perRound operations each (the order
// swapped every round), and stores the median seconds per operation of each side in the
// counters "ours" and "baseline". The machine is shared: a load that comes and goes then
// slows both sides alike instead of whichever happened to run at the time.
// ours(round) and baseline(round) each run one round's operations.
template <class Ours, class Baseline>
void TimePaired(benchmark::State &state, int rounds, int perRound, Ours &&ours, Baseline &&baseline) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> oursTimes;
    std::vector<double> baselineTimes;
    auto timed = [](auto &&body, int round) {
        const Clock::time_point start = Clock::now();
        body(round);
        return std::chrono::duration<double>(Clock::now() - start).count();
    };
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            oursTimes.push_back(timed(ours, round));
            baselineTimes.push_back(timed(baseline, round));
        } else {
            baselineTimes.push_back(timed(baseline, round));
            oursTimes.push_back(timed(ours, round));
        }
    }
    auto medianPerOperation = [perRound](std::vector<double> &times) {
        std::nth_element(times.begin(), times.begin() + times.size() / 2, times.end());
        return times[times.size() / 2] / perRound;
    };
    state.counters["ours"] = medianPerOperation(oursTimes);
    state.counters["baseline"] = medianPerOperation(baselineTimes);
}
