// SPDX-License-Identifier: Apache-2.0
#pragma once
// The arguments of the command-line baselines (reference_strftime, floor_iso), which take the
// same job so that bench/cli_bench gives them one list:
//
//   SEED COUNT MIN MAX START_HOUR END_HOUR [FIRST_DATE]
//   SEED COUNT MIN MAX --no-window [FIRST_DATE]
//
// Each program reads FIRST_DATE (yyyy-mm-dd, default 2050-01-01) by its own calendar.
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace bench_job {

struct JobArguments {
    std::uint32_t seed = 0;
    std::uint64_t count = 0;
    int minGap = 30; // minutes
    int maxGap = 120;
    bool window = true;
    int startHour = 22;
    int endHour = 4;
    const char *firstDate = "2050-01-01";
};

// A whole number of at most max, digits only.
inline bool ParseNumber(const char *text, std::uint64_t max, std::uint64_t &out) {
    if (*text < '0' || *text > '9')
        return false;
    errno = 0;
    char *end = nullptr;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (errno != 0 || *end != '\0' || value > max)
        return false;
    out = value;
    return true;
}

// Reads argv[1..argc-1]; false when they do not make a job (the gaps out of order included).
inline bool ReadJobArguments(int argc, char **argv, JobArguments &job) {
    if (argc < 6)
        return false;
    std::uint64_t seed = 0, count = 0, minGap = 0, maxGap = 0, startHour = 0, endHour = 0;
    int next = 6;
    if (!ParseNumber(argv[1], UINT32_MAX, seed) || !ParseNumber(argv[2], INT64_MAX, count) ||
        !ParseNumber(argv[3], INT16_MAX, minGap) || !ParseNumber(argv[4], INT16_MAX, maxGap) || minGap > maxGap)
        return false;
    if (std::strcmp(argv[5], "--no-window") == 0) {
        job.window = false;
    } else {
        if (argc < 7 || !ParseNumber(argv[5], 23, startHour) || !ParseNumber(argv[6], 23, endHour))
            return false;
        next = 7;
    }
    if (next + 1 < argc)
        return false;
    if (next < argc)
        job.firstDate = argv[next];
    job.seed = static_cast<std::uint32_t>(seed);
    job.count = count;
    job.minGap = static_cast<int>(minGap);
    job.maxGap = static_cast<int>(maxGap);
    job.startHour = static_cast<int>(startHour);
    job.endHour = static_cast<int>(endHour);
    return true;
}

} // namespace bench_job
